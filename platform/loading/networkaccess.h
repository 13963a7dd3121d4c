#pragma once

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

// The application's one network access manager: every HTTP request goes through it, so that they
// share connections, cookies and proxy settings.
namespace NetworkAccess {

// Created on first use in the GUI thread; lives as long as the application.
QNetworkAccessManager *manager();

// Lets go of a reply that is no longer wanted, at any point of its life, also from inside its own
// signals: nothing more of it reaches `receiver`, and deleting it (later) stops a transfer still
// under way. It is never aborted: the failure of a refused or unknown host may already be on its
// way from Qt's network thread, and an abort before it arrives makes Qt warn of a reply failing
// twice.
void discard(QNetworkReply *reply, const QObject *receiver);

} // namespace NetworkAccess
