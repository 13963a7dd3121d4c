#pragma once

#include "mainsuite.h"
#include "shippedfolder.h"

#include <QSize>
#include <QStringList>
#include <memory>

class QQuickItem;

// The application on a copy of the shipped resources, driven as a visitor would: the intro ended,
// every blade's page opened in turn, whatever is open closed again by its close button.
class AppDriver : public MainSuite
{
protected:
    // Copies the shipped resources; a test then damages what it wants before start().
    bool prepare();
    // Starts the application and waits until its scene has loaded or been found unreadable.
    bool start(const QSize &size);
    bool sceneLoaded() const;
    // Ends the intro and lets its fade go.
    bool enterMenu();

    // The names of every blade that opens something, from the content that was read.
    QStringList bladeNames() const;
    // Opens the blade's page as a tap on it would, then lets its fade and loads run.
    void open(const QString &blade);
    // Presses and releases the close button of every open page, topmost first; returns how many.
    int closeOpenPages();
    QList<QQuickItem *> openPages() const;
    // No page open and the menu turning again.
    bool onRotor() const;
    // For failure messages: the visible children of the overlay and whether the menu turns.
    QString whatIsOpen() const;
    // Whether an event posted now is handled within a short while.
    bool responsive();
    // The page's close button: one of its children, or a child of one of them.
    static QQuickItem *closeButtonOf(QQuickItem *page);
    // Steps the clock by `ms` while letting loads on other threads come in.
    void settle(int ms);

    std::unique_ptr<ShippedFolder> m_shipped;
};
