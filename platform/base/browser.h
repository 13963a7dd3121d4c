#pragma once

#include <QString>

// Opens links in the system browser. Only http and https addresses are ever handed over.
class Browser
{
public:
    virtual ~Browser() = default;
    // Returns whether the address was handed to the browser.
    bool open(const QString &address);

    // The browser every caller uses: the desktop's unless a test installed a fake; nullptr puts it back.
    static Browser *instance();
    static void setInstance(Browser *browser);

protected:
    virtual bool launch(const QString &address) = 0;
};

class DesktopBrowser : public Browser
{
protected:
    bool launch(const QString &address) override;
};
