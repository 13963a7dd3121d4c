/*
 * Keeps a list of items with their map locations and positions each through the projection given
 * at construction. put(), remove() and removeAll() change the list and the parent links, while
 * relayout() moves the layer and then its markers. The entries are guarded pointers, so a marker
 * deleted by its owner leaves a null entry that the other methods pass over.
 */
#include "mapmarkerlayer.h"

#include <algorithm>

MapMarkerLayer::MapMarkerLayer(Projection projection, QQuickItem *parent)
    : QQuickItem(parent)
    , m_projection(std::move(projection))
{ }

void MapMarkerLayer::put(QQuickItem *marker, const MapLocation &location)
{
    if (!marker)
        return;
    // Sweeps out the entries of markers deleted since.
    m_markers.erase(std::remove_if(m_markers.begin(), m_markers.end(), [](const Marker &m) { return !m.item; }),
                    m_markers.end());
    for (Marker &entry : m_markers) {
        if (entry.item == marker) {
            entry.location = location;
            place(entry);
            return;
        }
    }
    m_markers.append({marker, location});
    marker->setParentItem(this);
    place(m_markers.constLast());
}

void MapMarkerLayer::remove(QQuickItem *marker)
{
    for (int i = 0; i < m_markers.size(); ++i) {
        if (m_markers[i].item == marker) {
            m_markers.removeAt(i);
            // The owner may have given the marker another parent meanwhile; that one is left
            // alone.
            if (marker && marker->parentItem() == this)
                marker->setParentItem(nullptr);
            return;
        }
    }
}

void MapMarkerLayer::removeAll()
{
    // Works on a copy with the list already empty, so a handler of a parent change can call back
    // into the layer.
    const QList<Marker> markers = m_markers;
    m_markers.clear();
    for (const Marker &entry : markers) {
        if (entry.item && entry.item->parentItem() == this)
            entry.item->setParentItem(nullptr);
    }
}

QList<QQuickItem *> MapMarkerLayer::markers() const
{
    QList<QQuickItem *> items;
    for (const Marker &entry : m_markers) {
        if (entry.item)
            items.append(entry.item);
    }
    return items;
}

bool MapMarkerLayer::contains(const QQuickItem *marker) const
{
    return marker && std::any_of(m_markers.cbegin(), m_markers.cend(), [marker](const Marker &m) {
        return m.item == marker;
    });
}

void MapMarkerLayer::relayout(const QPointF &viewCentre)
{
    // Comes first, because place() subtracts the layer's position.
    setPosition(viewCentre);
    for (const Marker &entry : std::as_const(m_markers))
        place(entry);
}

void MapMarkerLayer::place(const Marker &marker) const
{
    // The projection gives view points: with the layer at (200, 150), the point (230, 140) becomes
    // (30, -10).
    if (marker.item)
        marker.item->setPosition(m_projection(marker.location) - position());
}
