/*
 * resolve() joins relative paths to the folder given to setAppDir() or, while that is empty, to
 * the executable's directory; setting an empty string restores this default.
 */
#include "apppaths.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString overriddenDir;
}

QString AppPaths::appDir()
{
    if (!overriddenDir.isEmpty())
        return overriddenDir;
    return QCoreApplication::applicationDirPath();
}

void AppPaths::setAppDir(const QString &dir)
{
    overriddenDir = dir;
}

QString AppPaths::resolve(const QString &relativePath)
{
    if (QDir::isAbsolutePath(relativePath))
        return relativePath;
    return QDir(appDir()).filePath(relativePath);
}
