#pragma once

#include <QColor>
#include <QQuickItem>

// A plain rectangle that fills its parent text item and is drawn behind it (negative z).
class TextBackground : public QQuickItem
{
    Q_OBJECT

public:
    explicit TextBackground(QQuickItem *text);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void follow();

    QColor m_color = Qt::white;
};
