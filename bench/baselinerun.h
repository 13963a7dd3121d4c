#pragma once

#include "benchoptions.h"

class BenchReport;

// The bare scene: the rotor file in a plain 3D view on a window of the same size, one floor turned by
// one of Qt's own animations, nothing else. Its figures are what the application is held against.
int runBaseline(const BenchOptions &options, BenchReport &report);
