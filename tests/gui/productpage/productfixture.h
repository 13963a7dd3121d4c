#pragma once

#include "pagefixture.h"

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

// The product page made from its real artwork in a window of its own, with the application's folder
// in a scratch directory (fixture pictures are written there) and sounds recorded. It plays the
// controller's part where a test needs one: hot point widgets made and placed as the controller does.
class ProductFixture : public PageFixture
{
public:
    bool create(int width = 1024, int height = 768);
    void destroy();

    GUI_PageProduit *page() const;
    // The band's text field, and what the visitor sees of the band and the two views.
    TextField *band() const;
    bool arrowsAre(bool left, bool right) const;
    bool inProductView() const;
    // The information view before its picture has come (or when it cannot come).
    bool waitingForInfo() const;

    // A widget filled as the controller fills it (icon, entries, information picture), added with
    // addHP and placed at the design position; it waits for its icon. The fixture owns it and
    // keeps its entries for as long as it lives.
    GUI_HotPoint *addHotPoint(const QStringList &entries, const QString &info = QStringLiteral("ressources/"),
                              const QPointF &design = QPointF(200, 100));
    // A widget filled alike but not added to the page (a hot point of the menu page).
    GUI_HotPoint *makeHotPoint(const QStringList &entries, const QString &info = QStringLiteral("ressources/"));
    // What the controller does before it adds a new product's hot points.
    void emptyHotPoints();

private:
    QString m_icon;
    std::list<QStringList> m_entries;
    std::list<std::unique_ptr<GUI_HotPoint>> m_hotPoints;
};
