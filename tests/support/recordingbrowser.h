#pragma once

#include "browser.h"

#include <QStringList>

// Stands in for the system browser while it lives: records the addresses handed over.
class RecordingBrowser : public Browser
{
public:
    RecordingBrowser() { Browser::setInstance(this); }
    ~RecordingBrowser() override { Browser::setInstance(nullptr); }

    QStringList opened;

protected:
    bool launch(const QString &address) override
    {
        opened.append(address);
        return true;
    }
};
