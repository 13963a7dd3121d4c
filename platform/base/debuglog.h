#pragma once

#include <QLoggingCategory>
#include <QStringList>

// The application's debug log: diagnostic traces go here and are never shown on screen.
Q_DECLARE_LOGGING_CATEGORY(lcVantrel)

// Records the lines written to the debug log while it lives, so that tests can read them back.
// Messages are still passed on to the handler that was installed before.
class DebugLogCapture
{
public:
    DebugLogCapture();
    ~DebugLogCapture();
    DebugLogCapture(const DebugLogCapture &) = delete;
    DebugLogCapture &operator=(const DebugLogCapture &) = delete;

    QStringList lines() const;
    bool contains(const QString &text) const;
    void clear();
};
