#pragma once

#include "debuglogcapture.h"
#include "testclock.h"

#include <QGuiApplication>
#include <QTest>
#include <cstdio>

namespace TestEntry {

// Suites that render through a GPU scene graph report a skip (exit 77) when there is no display.
inline bool canRun(bool needsDisplay)
{
    if (needsDisplay && qEnvironmentVariableIsEmpty("DISPLAY")) {
        fprintf(stderr, "SKIP: no display for rendering (run the suites through scripts/test.sh)\n");
        return false;
    }
    return true;
}

} // namespace TestEntry

// Suites of the application link testsettings, which points the application's addresses at this
// machine before the test object exists; suites of the layers below have no application settings.
#ifdef VANTREL_TEST_APP_SETTINGS
#include "testsettings.h"
#define VANTREL_TEST_INSTALL_SETTINGS() TestSettings::installLoopback()
#else
#define VANTREL_TEST_INSTALL_SETTINGS()
#endif

// Test entry points: the stepped clock is installed before anything can create a window.
#define VANTREL_TEST_MAIN_WITH(TestObject, needsDisplay)                                                               \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        if (!TestEntry::canRun(needsDisplay))                                                                           \
            return 77;                                                                                                 \
        QGuiApplication app(argc, argv);                                                                               \
        TestClock::install();                                                                                          \
        VANTREL_TEST_INSTALL_SETTINGS();                                                                               \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#define VANTREL_TEST_MAIN(TestObject) VANTREL_TEST_MAIN_WITH(TestObject, false)
#define VANTREL_RENDER_TEST_MAIN(TestObject) VANTREL_TEST_MAIN_WITH(TestObject, true)
