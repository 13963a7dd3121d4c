#pragma once

#include "maplocation.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <functional>

// The marker overlay of a map view: its origin lies on the view centre, and each marker's origin on
// the view point of its location. Markers are the owner's: taking one out leaves it to its owner.
class MapMarkerLayer : public QQuickItem
{
    Q_OBJECT

public:
    // The view point of a location.
    using Projection = std::function<QPointF(const MapLocation &)>;

    explicit MapMarkerLayer(Projection projection, QQuickItem *parent = nullptr);

    // A marker put again moves to its new location and stays once.
    void put(QQuickItem *marker, const MapLocation &location);
    void remove(QQuickItem *marker);
    void removeAll();
    QList<QQuickItem *> markers() const;
    bool contains(const QQuickItem *marker) const;

    // Follows the view: its centre and where locations now lie.
    void relayout(const QPointF &viewCentre);

private:
    struct Marker
    {
        QPointer<QQuickItem> item;
        MapLocation location;
    };

    void place(const Marker &marker) const;

    Projection m_projection;
    QList<Marker> m_markers;
};
