#pragma once

#include <QString>
#include <QStringList>

class QXmlStreamReader;

// A hot point of a page: position in the 1024 x 768 design space, icon, optional information picture and
// its media entries (picture paths or texts, in document order).
class HotPoint
{
public:
    HotPoint();

    // Reads the "HotPoint" element the reader stands on, up to its end.
    void ParseXML(QXmlStreamReader &xml);

    quint32 pos_x = 0;
    quint32 pos_y = 0;
    QString hotpoint;
    // The bare "ressources/" when there is no information picture.
    QString info_image;
    QStringList images;
};
