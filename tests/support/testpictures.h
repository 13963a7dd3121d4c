#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

class QQuickWindow;

// A plain picture of one colour, as the PNG file a loader reads.
QByteArray pngBytes(const QSize &size, const QColor &colour);
// The colour the window shows at (x, y) once drawn.
QColor pixel(QQuickWindow &window, int x, int y);
