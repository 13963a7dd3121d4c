#pragma once

#include <QColor>
#include <QString>
#include <optional>

// A text format in the manner of a text field's: each value is either given or left as it is.
struct TextFormat
{
    std::optional<qreal> size; // font size in pixels
    std::optional<qreal> leading; // extra pixels between lines (may be negative)
    std::optional<Qt::Alignment> align;
    std::optional<bool> bold;
    std::optional<QColor> color;
    std::optional<QString> font; // font family

    // Takes every value that `other` gives.
    void merge(const TextFormat &other);

    bool operator==(const TextFormat &other) const;
    bool operator!=(const TextFormat &other) const { return !(*this == other); }
};
