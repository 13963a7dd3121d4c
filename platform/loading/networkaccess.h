#pragma once

class QNetworkAccessManager;

// The application's one network access manager: every HTTP request goes through it, so that they
// share connections, cookies and proxy settings.
namespace NetworkAccess {

// Created on first use in the GUI thread; lives as long as the application.
QNetworkAccessManager *manager();

} // namespace NetworkAccess
