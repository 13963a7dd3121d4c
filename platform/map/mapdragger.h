#pragma once

#include <QObject>
#include <QPointF>

class MapView;
class PointerEvent;

// Drag to pan for a map view: a press on the view follows the pointer through the stage's window
// listeners (the pointer may leave the view) until the release; the first move starts the pan.
class MapDragger : public QObject
{
    Q_OBJECT

public:
    explicit MapDragger(MapView *view);

    bool isDragging() const { return m_dragging; }

private:
    void onPress(PointerEvent &event);
    void onMove(PointerEvent &event);
    void onRelease(PointerEvent &event);

    MapView *m_view;
    QPointF m_last;
    bool m_pressed = false;
    bool m_dragging = false;
};
