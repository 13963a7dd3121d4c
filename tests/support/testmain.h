#pragma once

#include "debuglog.h"
#include "testclock.h"
#include "testsettings.h"

#include <QGuiApplication>
#include <QTest>
#include <cstdlib>

// Test entry points: the stepped clock is installed before anything can create a window.
#define VANTREL_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QGuiApplication app(argc, argv);                                                                               \
        TestClock::install();                                                                                          \
        TestSettings::installLoopback();                                                                               \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

// For suites that render through a GPU scene graph: without a display they report a skip (exit 77).
#define VANTREL_RENDER_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {                                                                  \
            fprintf(stderr, "SKIP: no display for rendering (run the suites through scripts/test.sh)\n");              \
            return 77;                                                                                                 \
        }                                                                                                              \
        QGuiApplication app(argc, argv);                                                                               \
        TestClock::install();                                                                                          \
        TestSettings::installLoopback();                                                                               \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
