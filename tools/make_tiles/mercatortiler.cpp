/*
 * Works backwards from each output pixel to a place in the source picture, so no tile pixel is
 * left unfilled. tile() undoes the Mercator projection per row and scales longitude per column,
 * then sample() blends the four nearest source pixels.
 */
#include "mercatortiler.h"

#include <QtMath>

#include <cmath>

// RGB32 stores each pixel as one QRgb, which the scan line casts in sample() rely on.
MercatorTiler::MercatorTiler(const QImage &equirectangular)
    : m_source(equirectangular.convertToFormat(QImage::Format_RGB32))
{ }

QImage MercatorTiler::tile(int zoom, int row, int column) const
{
    QImage result(TileSize, TileSize, QImage::Format_RGB32);
    const double worldPixels = TileSize * std::pow(2.0, zoom);
    for (int py = 0; py < TileSize; ++py) {
        // Pixel centres, so that neighbouring tiles sample the world without a seam.
        const double y = row * TileSize + py + 0.5;
        // Inverse Mercator: the top edge, y = 0, gives about 85.05 degrees north, and the middle
        // of the world gives 0.
        const double latitude = std::atan(std::sinh(M_PI * (1.0 - 2.0 * y / worldPixels)));
        const double v = (0.5 - latitude / M_PI) * m_source.height() - 0.5;
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(py));
        for (int px = 0; px < TileSize; ++px) {
            const double x = column * TileSize + px + 0.5;
            const double u = x / worldPixels * m_source.width() - 0.5;
            line[px] = sample(u, v);
        }
    }
    return result;
}

QString MercatorTiler::quadKey(int zoom, int row, int column)
{
    QString key;
    // Highest bit first, so a key starts with its parent tile's key: zoom 3, row 5, column 3 gives
    // "213".
    for (int i = zoom - 1; i >= 0; --i) {
        const int digit = 2 * ((row >> i) & 1) + ((column >> i) & 1);
        key.append(QChar('0' + digit));
    }
    return key;
}

QRgb MercatorTiler::sample(double u, double v) const
{
    const int w = m_source.width();
    const int h = m_source.height();
    v = qBound(0.0, v, double(h - 1));
    // Floor, not truncation, since u can dip below 0: u = -0.25 gives x0 = -1 and fx = 0.75,
    // blending a quarter of the last column with three quarters of the first.
    const int x0 = int(std::floor(u));
    const int y0 = int(std::floor(v));
    const double fx = u - x0;
    const double fy = v - y0;
    // Longitude wraps around the date line; latitude is clamped at the poles.
    const int xa = ((x0 % w) + w) % w;
    const int xb = (xa + 1) % w;
    const int ya = y0;
    const int yb = qMin(y0 + 1, h - 1);
    const auto *la = reinterpret_cast<const QRgb *>(m_source.constScanLine(ya));
    const auto *lb = reinterpret_cast<const QRgb *>(m_source.constScanLine(yb));
    auto mix = [&](auto channel) {
        const double top = channel(la[xa]) * (1 - fx) + channel(la[xb]) * fx;
        const double bottom = channel(lb[xa]) * (1 - fx) + channel(lb[xb]) * fx;
        return qBound(0, int(std::lround(top * (1 - fy) + bottom * fy)), 255);
    };
    return qRgb(mix([](QRgb c) { return qRed(c); }), mix([](QRgb c) { return qGreen(c); }),
                mix([](QRgb c) { return qBlue(c); }));
}
