#pragma once

#include <QString>
#include <QStringList>

// What a piece of simple HTML would make a text field load: its pictures, backgrounds and style
// sheets, found by the same parser the text field uses, so that markup split over lines or cut
// short is read the way the field would read it. Only pictures under "ressources/" may be loaded.
namespace HtmlResources {

// Every address the HTML names, in the order the parser meets them, duplicates dropped.
QStringList referenced(const QString &html);
// A relative path that stays inside "ressources/"; no scheme, no host, no way up.
bool isAllowed(const QString &address);
// The addresses that the HTML names and may not be loaded.
QStringList refused(const QString &html);
// The text the HTML shows, without its pictures; nothing is loaded to find it.
QString plainText(const QString &html);

} // namespace HtmlResources
