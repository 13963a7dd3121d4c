#pragma once

#include <QString>

class QNetworkAccessManager;

// The network access of map tiles: its own manager, so that online tiles go through Qt's HTTP disk
// cache under the application's cache folder without putting every other request there.
namespace TileNetwork {

// Created on first use in the GUI thread; lives as long as the application.
QNetworkAccessManager *manager();
// The folder of the disk cache.
QString cacheDirectory();

} // namespace TileNetwork
