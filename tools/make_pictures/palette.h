#pragma once

#include <QColor>

// The house colours: deep blue and white over brushed metal, with one warm accent.
namespace Palette {
inline const QColor Night(0x06, 0x16, 0x2E);
inline const QColor DeepBlue(0x0B, 0x2A, 0x55);
inline const QColor Blue(0x15, 0x4A, 0x8F);
inline const QColor BrightBlue(0x2E, 0x7B, 0xD6);
inline const QColor Sky(0xB9, 0xD6, 0xF2);
inline const QColor White(0xFF, 0xFF, 0xFF);
inline const QColor Silver(0xC9, 0xCF, 0xD6);
inline const QColor Steel(0x8A, 0x94, 0x9F);
inline const QColor Graphite(0x3A, 0x41, 0x4A);
inline const QColor Accent(0xF5, 0x9E, 0x1B);
} // namespace Palette
