#pragma once

#include <QString>

// What a picture file name tells about the engine it shows:
// "maxi_zelva_v8_t2" is family "zelva", model "V8 T2".
struct EngineName
{
    QString family;
    QString model;

    static EngineName fromFile(const QString &path);

    QString display() const;
    QString key() const { return family + ' ' + model; }
};
