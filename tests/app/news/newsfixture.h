#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The feeds the news suites serve from the loopback server, at the path of the maker's feed.
inline const QString FeedPath = QStringLiteral("/press-releases/feed");

inline QByteArray newsFixture(const QString &name)
{
    QFile file(QStringLiteral(VANTREL_FIXTURES_DIR "/news/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qWarning("fixture %s missing", qPrintable(name));
    return file.readAll();
}
