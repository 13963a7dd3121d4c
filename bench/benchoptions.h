#pragma once

#include <QSize>
#include <QString>
#include <chrono>

// What the driver hands each part of the benchmark.
struct BenchOptions
{
    QSize windowSize {1024, 768};
    int rounds = 20;
    // Where the application's part saves what the window shows at each stage; empty for nowhere.
    QString shotsDir;
    // When the driver started this process, on the steady clock that every process shares.
    std::chrono::steady_clock::time_point spawned = std::chrono::steady_clock::now();
};
