#pragma once

#include "fakesoundbackend.h"
#include "testwindow.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class PageScreen;

// Display sizes go through float matrices: equal to within a thousandth of a pixel.
#define COMPARE_NEAR(actual, expected)                                                                                 \
    do {                                                                                                               \
        const qreal a_ = (actual);                                                                                     \
        const qreal e_ = (expected);                                                                                   \
        QVERIFY2(qAbs(a_ - e_) < 1e-3,                                                                                 \
                 qPrintable(QStringLiteral("%1 is %2, expected %3").arg(#actual).arg(a_).arg(e_)));                    \
    } while (false)

// One services page made from its real artwork in a window of its own, with the application's
// folder in a scratch directory (fixture pictures are written there) and sounds recorded.
class ServicesFixture
{
public:
    // `artwork` is the page's file name under the Vantrel.Gui module's artwork folder.
    bool create(const QString &artwork, int width = 1024, int height = 768);
    void destroy();

    TestWindow *window() const { return m_window.get(); }
    PageScreen *page() const { return m_page; }
    FakeSoundBackend *sounds() const { return m_sounds.get(); }
    int clicks() const;
    void resize(int width, int height);

    // Writes a picture of one colour under the application's folder and returns its path there.
    QString writePicture(const QString &relativePath, const QSize &size, const QColor &colour);

    // The centre of an item's box, in window coordinates.
    static QPointF centreOf(const QQuickItem *item);
    // Whether a visitor's pointer at the item's centre lands on it (or on something inside it).
    bool reachable(const QQuickItem *item) const;
    void click(const QQuickItem *item);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeSoundBackend> m_sounds;
    std::unique_ptr<TestWindow> m_window;
    PageScreen *m_page = nullptr;
};
