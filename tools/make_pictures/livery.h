#pragma once

#include <QColor>
#include <QString>

// The paint scheme of a mission's helicopters.
struct Livery
{
    QColor base;
    QColor belly;
    QColor stripe;
    QColor accent;
    QColor text;
    QString marking;
    QString code;

    static Livery forMission(const QString &mission);
};
