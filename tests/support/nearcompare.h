#pragma once

#include <QTest>

// Display sizes go through float matrices: equal to within a thousandth of a pixel.
#define COMPARE_NEAR(actual, expected)                                                                                 \
    do {                                                                                                               \
        const qreal a_ = (actual);                                                                                     \
        const qreal e_ = (expected);                                                                                   \
        QVERIFY2(qAbs(a_ - e_) < 1e-3,                                                                                 \
                 qPrintable(QStringLiteral("%1 is %2, expected %3").arg(#actual).arg(a_).arg(e_)));                    \
    } while (false)
