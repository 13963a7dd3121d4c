/*
 * Splits a picture's base name at underscores into an engine family and model, and formats the two
 * for display.
 */
#include "enginename.h"

#include <QFileInfo>
#include <QStringList>

EngineName EngineName::fromFile(const QString &path)
{
    QStringList parts = QFileInfo(path).completeBaseName().toLower().split('_', Qt::SkipEmptyParts);
    const QStringList prefixes = {"maxi", "mini", "miniature", "bulle", "mark", "logo"};
    // Leading prefixes go however many there are, so "mini_logo_zelva_w" ends as family "zelva"
    // with an empty model.
    while (!parts.isEmpty() && prefixes.contains(parts.first()))
        parts.removeFirst();
    // A lone trailing "w" marks the white version of a logo, not a model.
    if (parts.size() > 1 && parts.last() == "w")
        parts.removeLast();
    EngineName name;
    if (parts.isEmpty())
        return name;
    name.family = parts.takeFirst();
    name.model = parts.join(' ').toUpper();
    return name;
}

QString EngineName::display() const
{
    QString f = family;
    if (!f.isEmpty())
        f[0] = f[0].toUpper();
    return model.isEmpty() ? f : f + ' ' + model;
}
