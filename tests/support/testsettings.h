#pragma once

// Settings for the application's suites: every address the application may reach points at this
// machine (a port where nothing listens), so that no test ever talks to the outside network.
namespace TestSettings {
void installLoopback();
}
