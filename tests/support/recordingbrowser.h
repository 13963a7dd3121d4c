#pragma once

#include "browser.h"
#include "installedbackend.h"

#include <QStringList>

// Stands in for the system browser while it lives: records the addresses handed over.
class RecordingBrowser : public Browser
{
public:
    QStringList opened;

protected:
    bool launch(const QString &address) override
    {
        opened.append(address);
        return true;
    }

private:
    InstalledBackend<Browser> m_installed {this};
};
