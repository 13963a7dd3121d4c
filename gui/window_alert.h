#pragma once

#include "pointerevent.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The configurator's alert: `cadre` holds the message `alert_text` and the button `alert_ok`,
// whose release hides the window. Nothing else hides it.
class window_alert : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WindowAlert)

public:
    explicit window_alert(QQuickItem *parent = nullptr);

    QQuickItem *cadre() const;
    QQuickItem *alert_text() const;
    QQuickItem *alert_ok() const;

    void onCancel(PointerEvent &event);

protected:
    void componentComplete() override;
};
