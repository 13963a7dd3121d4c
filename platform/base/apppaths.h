#pragma once

#include <QString>

// Resource paths ("ressources/...") are relative to the application's folder: the executable's
// directory by default. Tests point it elsewhere to read fixtures.
namespace AppPaths {

QString appDir();
void setAppDir(const QString &dir);
// Absolute path of a path relative to the application's folder; absolute paths pass unchanged.
QString resolve(const QString &relativePath);

} // namespace AppPaths
