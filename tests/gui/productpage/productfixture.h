#pragma once

#include "fakesoundbackend.h"
#include "testwindow.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <list>
#include <memory>

class GUI_HotPoint;
class GUI_PageProduit;
class TextField;

// Display sizes go through float matrices: equal to within a thousandth of a pixel.
#define COMPARE_NEAR(actual, expected)                                                                                 \
    do {                                                                                                               \
        const qreal a_ = (actual);                                                                                     \
        const qreal e_ = (expected);                                                                                   \
        QVERIFY2(qAbs(a_ - e_) < 1e-3,                                                                                 \
                 qPrintable(QStringLiteral("%1 is %2, expected %3").arg(#actual).arg(a_).arg(e_)));                    \
    } while (false)

// The product page made from its real artwork in a window of its own, with the application's folder
// in a scratch directory (fixture pictures are written there) and sounds recorded. It plays the
// controller's part where a test needs one: hot point widgets made and placed as the controller does.
class ProductFixture
{
public:
    bool create(int width = 1024, int height = 768);
    void destroy();

    TestWindow *window() const { return m_window.get(); }
    GUI_PageProduit *page() const { return m_page; }
    QQuickItem *item(const char *name) const;
    int clicks() const;
    // The band's text field, and what the visitor sees of the band and the two views.
    TextField *band() const;
    bool arrowsAre(bool left, bool right) const;
    bool inProductView() const;
    // The information view before its picture has come (or when it cannot come).
    bool waitingForInfo() const;
    void resize(int width, int height);

    // Writes a picture of one colour under the application's folder and returns its path there.
    QString writePicture(const QString &relativePath, const QSize &size, const QColor &colour);

    // A widget filled as the controller fills it (icon, entries, information picture), added with
    // addHP and placed at the design position; it waits for its icon. The fixture owns it and
    // keeps its entries for as long as it lives.
    GUI_HotPoint *addHotPoint(const QStringList &entries, const QString &info = QStringLiteral("ressources/"),
                              const QPointF &design = QPointF(200, 100));
    // A widget filled alike but not added to the page (a hot point of the menu page).
    GUI_HotPoint *makeHotPoint(const QStringList &entries, const QString &info = QStringLiteral("ressources/"));
    // What the controller does before it adds a new product's hot points.
    void emptyHotPoints();

    // The centre of an item's box, in window coordinates.
    static QPointF centreOf(const QQuickItem *item);
    // Whether a visitor's pointer at the item's centre lands on it (or on something inside it).
    bool reachable(const QQuickItem *item) const;
    void click(const QQuickItem *item);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeSoundBackend> m_sounds;
    std::unique_ptr<TestWindow> m_window;
    GUI_PageProduit *m_page = nullptr;
    QString m_icon;
    std::list<QStringList> m_entries;
    std::list<std::unique_ptr<GUI_HotPoint>> m_hotPoints;
};
