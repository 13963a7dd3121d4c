#pragma once

#include <QImage>
#include <QQuickItem>
#include <QStringList>

// One tile picture of a map view, stretched over the rectangle the view gives it. It fades from
// transparent to opaque when its picture arrives later; its fade is bound to the tile itself, so
// cancelling the view's animations leaves it running.
class MapTile : public QQuickItem
{
    Q_OBJECT

public:
    enum State { Loading, Shown, Failed, Empty };
    Q_ENUM(State)

    static constexpr double FadeSeconds = 0.25;

    MapTile(int level, int row, int column, QQuickItem *parent = nullptr);

    int level() const { return m_level; }
    int row() const { return m_row; }
    int column() const { return m_column; }
    // The addresses of the picture; empty for a tile without one.
    QStringList urls() const { return m_urls; }
    void setUrls(const QStringList &urls) { m_urls = urls; }

    State state() const { return m_state; }
    QImage image() const { return m_image; }
    // Shows the picture; faded in over FadeSeconds, or opaque at once.
    void show(const QImage &image, bool fade);
    // No picture will come: the tile stays empty and is marked failed.
    void fail();
    // No picture exists for this tile.
    void markEmpty();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    int m_level;
    int m_row;
    int m_column;
    QStringList m_urls;
    State m_state = Loading;
    QImage m_image;
    bool m_textureDirty = false;
};
