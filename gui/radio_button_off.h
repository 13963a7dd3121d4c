#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// An engine radio of the configurator: a button whose child `on_instance` is the lit mark.
class radio_button_off : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RadioButtonOff)

public:
    explicit radio_button_off(QQuickItem *parent = nullptr);

    // Shows the lit mark when `on`, hides it otherwise.
    void activate(bool on);
    bool isActive() const;

protected:
    void componentComplete() override;
};
