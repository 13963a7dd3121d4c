/*
 * Merges and compares partial formats value by value. An unset value in the other format leaves
 * the present one alone, so merging can replace a value but cannot unset it.
 */
#include "textformat.h"

void TextFormat::merge(const TextFormat &other)
{
    if (other.size)
        size = other.size;
    if (other.leading)
        leading = other.leading;
    if (other.align)
        align = other.align;
    if (other.bold)
        bold = other.bold;
    if (other.color)
        color = other.color;
    if (other.font)
        font = other.font;
}

bool TextFormat::operator==(const TextFormat &other) const
{
    // Unset equals only unset: a format without bold differs from one with bold given as false.
    return size == other.size && leading == other.leading && align == other.align && bold == other.bold
        && color == other.color && font == other.font;
}
