#pragma once

#include <QImage>
#include <QSize>

// The intro film, frame by frame: a turbine silhouette in the dark, the maker's mark turning in,
// the claim word by word, then the engine itself under the logo.
class IntroStoryboard
{
public:
    explicit IntroStoryboard(const QSize &size = QSize(1024, 768));

    static constexpr qreal Duration = 8.0;

    QImage frame(qreal seconds) const;

private:
    void drawBackdrop(QPainter &painter, qreal t) const;
    void drawClaim(QPainter &painter, qreal t) const;

    QSize m_size;
    QImage m_engine;
    QImage m_ghost;
};
