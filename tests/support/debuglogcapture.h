#pragma once

#include <QStringList>

// Records the lines written to the debug log (category `vantrel` and those below it) while it lives, so that tests can read them back.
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
    // Warnings and worse of any category, Qt's own included.
    QStringList warnings() const;
    void clear();
};
