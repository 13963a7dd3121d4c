#pragma once

#include <QImage>
#include <QString>

// Cuts an equirectangular world picture into spherical-Mercator tiles named by quadkey.
class MercatorTiler
{
public:
    static constexpr int TileSize = 256;

    explicit MercatorTiler(const QImage &equirectangular);

    bool isValid() const { return !m_source.isNull(); }

    QImage tile(int zoom, int row, int column) const;

    static QString quadKey(int zoom, int row, int column);

private:
    QRgb sample(double u, double v) const;

    QImage m_source;
};
