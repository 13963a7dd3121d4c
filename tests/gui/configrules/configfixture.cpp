/*
 * Narrows PageFixture to the configuration page and reaches its controls in two steps, first a
 * named window and then a named child inside it.
 */
#include "configfixture.h"

#include "GUI_PageConfig.h"
#include "displaylist.h"
#include "textfield.h"

bool ConfigFixture::create(int width, int height)
{
    return PageFixture::create(QStringLiteral("PageConfig.qml"), QStringLiteral("ressources"), width, height);
}

GUI_PageConfig *ConfigFixture::page() const
{
    // The cast is unchecked and relies on create loading PageConfig.qml.
    return static_cast<GUI_PageConfig *>(PageFixture::page());
}

// A null name asks for the window itself.
QQuickItem *ConfigFixture::item(const char *window, const char *name) const
{
    QQuickItem *holder = PageFixture::item(window);
    if (!name || !holder)
        return holder;
    return DisplayList::child(holder, QLatin1String(name));
}

QString ConfigFixture::text(const char *window, const char *name) const
{
    QQuickItem *field = item(window, name);
    // The marker makes a comparison fail readably when the field does not exist.
    return field ? TextField::of(field)->text() : QStringLiteral("<missing>");
}

void ConfigFixture::setText(const char *window, const char *name, const QString &text)
{
    if (QQuickItem *field = item(window, name))
        TextField::of(field)->setText(text);
}

// Sends no click and returns false when something else covers the target's centre.
bool ConfigFixture::click(const QQuickItem *target)
{
    if (!reachable(target))
        return false;
    PageFixture::click(target);
    return true;
}
