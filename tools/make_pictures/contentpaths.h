#pragma once

#include "picturerequest.h"

#include <QList>
#include <QString>

// Lists every picture path that Content.xml names, with its role taken from where it is named.
class ContentPaths
{
public:
    static QList<PictureRequest> read(const QString &contentFile, QString *error = nullptr);
    // Content.xml holds bare "&" in attribute values; make them entities so that XML can be parsed.
    static QString escapeBareAmpersands(const QString &text);
};
