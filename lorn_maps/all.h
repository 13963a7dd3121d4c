#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A filter icon of the map page's banner: a button with the lit-state child `icone_on`, unlit at first.
class all : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GeolocFilterIcon)

public:
    explicit all(QQuickItem *parent = nullptr);

    void enable();
    void disable();
    bool isLit() const;

protected:
    void componentComplete() override;
};
