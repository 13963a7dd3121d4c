#pragma once

#include <QString>

// The four settings of a run, read from "vantrel.ini" beside the executable. Every key is optional:
// a missing or bad value falls back to the built-in default (a bad one with a line in the debug log).
struct Settings
{
    // Placeholders of a reserved domain: a run without vantrel.ini reaches no outside service (the news
    // list stays empty and the map falls back to its local tiles at once).
    QString pressFeedAddress = QStringLiteral("https://www.example.com/press-releases/feed");
    QString channelAddress = QStringLiteral("https://video.example.com/vantrel");
    QString tileHost = QStringLiteral("tiles.example.com");
    double mapCentreLatitude = 46.0;
    double mapCentreLongitude = 2.0;

    static QString defaultFilePath();
    static Settings load(const QString &iniPath);

    // The settings every caller reads; loaded from the default file on first use.
    static const Settings &current();
    static void setCurrent(const Settings &settings);
};
