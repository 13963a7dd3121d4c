/*
 * Turns a mission name into one complete set of colours and lettering, by lower-casing the name
 * and returning at the first match. Each brace list is positional and follows the field order
 * base, belly, stripe, accent, text, marking, code. Reordering the struct's colours would
 * therefore still compile but paint parts in the wrong colour.
 */
#include "livery.h"

#include "palette.h"

Livery Livery::forMission(const QString &mission)
{
    const QColor paper(0xF3, 0xF5, 0xF7);
    const QString m = mission.toLower();
    if (m == "army")
        return {QColor(0x55, 0x5E, 0x2B),
                QColor(0x3E, 0x45, 0x1F),
                QColor(0x33, 0x38, 0x1A),
                QColor(0x22, 0x26, 0x12),
                QColor(0x1C, 0x1E, 0x14),
                "ARMY",
                "V-AR21"};
    if (m == "ems")
        return {paper,
                QColor(0xC8, 0x10, 0x2E),
                QColor(0xC8, 0x10, 0x2E),
                QColor(0xFF, 0xC7, 0x2C),
                QColor(0xC8, 0x10, 0x2E),
                "EMS",
                "V-EM04"};
    if (m == "offshore")
        return {paper,      Palette::DeepBlue, QColor(0xF2, 0x6A, 0x1B), QColor(0xF2, 0x6A, 0x1B), Palette::DeepBlue,
                "OFFSHORE", "V-OF33"};
    if (m == "police")
        return {Palette::DeepBlue, QColor(0x06, 0x17, 0x30), paper, QColor(0xF5, 0xC4, 0x00), paper, "POLICE",
                "V-PL11"};
    if (m == "sar")
        return {QColor(0xD4, 0x2A, 0x1E), paper, paper, QColor(0xF5, 0xC4, 0x00), paper, "RESCUE", "V-SR07"};
    if (m == "tourism")
        return {paper,           QColor(0x14, 0x9C, 0xC2), QColor(0x14, 0x9C, 0xC2),
                Palette::Accent, QColor(0x10, 0x7E, 0x9E), "SKY TOURS",
                "V-TR52"};
    if (m == "utility")
        return {QColor(0xF2, 0xBE, 0x22),
                QColor(0x2B, 0x2B, 0x2B),
                QColor(0x2B, 0x2B, 0x2B),
                QColor(0x2B, 0x2B, 0x2B),
                QColor(0x2B, 0x2B, 0x2B),
                "UTILITY",
                "V-UT18"};
    // "vip" has no test of its own. It lands here together with an empty or misspelt mission name,
    // so an unknown mission gets the VIP scheme and no error is raised.
    return {QColor(0x12, 0x2C, 0x52), Palette::Silver, Palette::Silver, QColor(0xC2, 0xA0, 0x62),
            Palette::Silver,          "VANTREL VIP",   "V-VIP1"};
}
