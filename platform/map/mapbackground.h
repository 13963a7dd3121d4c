#pragma once

#include <QColor>
#include <QQuickItem>

// The plain ground under a map view's tiles: it shows where no tile is drawn and takes the presses
// there, so that a drag can start anywhere on the view.
class MapBackground : public QQuickItem
{
    Q_OBJECT

public:
    explicit MapBackground(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QColor m_color = QColor(0x1d, 0x2b, 0x3a);
};
