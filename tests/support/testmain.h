#pragma once

#include "app/app.h"

#include <QtTest>

// Installs a message handler that drops the offscreen plugin's harmless
// propagateSizeHints() warning, which would otherwise clutter every test log.
void installTestMessageFilter();

// Like QTEST_MAIN, with the program's own application object (which builds
// the menu bar but runs no start-up decision) and the message filter. QtTest
// installs its own message handler when it starts logging, so the filter goes
// in after that, wrapping it.
#define SILHODA_TEST_MAIN(TestClass)                       \
    int main(int argc, char** argv)                        \
    {                                                      \
        App app(argc, argv);                               \
        TestClass tc;                                      \
        QTEST_SET_MAIN_SOURCE_PATH                         \
        QTest::qInit(&tc, argc, argv);                     \
        installTestMessageFilter();                        \
        const int failures = QTest::qRun();                \
        QTest::qCleanup();                                 \
        return failures;                                   \
    }
