#pragma once

#include <QString>

#include <cmath>

// What the configurator's rule files share: the names of its windows and how a text reads as a number.
namespace ConfigParts {

inline constexpr char Bandeau[] = "bandeau";
inline constexpr char FenetrePax[] = "fenetre_pax";
inline constexpr char FenetrePower[] = "fenetre_power";
inline constexpr char FenetreWeight[] = "fenetre_weight";

// A text read as a number, cut toward zero; a text that is no number reads 0.
inline qint64 readNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? qint64(std::trunc(value)) : 0;
}

// Nearest whole number, halves upward.
inline qint64 nearest(double value)
{
    return qint64(std::floor(value + 0.5));
}

} // namespace ConfigParts
