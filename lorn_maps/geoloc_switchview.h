#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The map page's view switch: a button with the lit-state child `on_instance`, lit while the pointer
// is over it and for a moment after a release.
class geoloc_switchview : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GeolocSwitchView)

public:
    explicit geoloc_switchview(QQuickItem *parent = nullptr);

    void onOver();
    void onOut();
    void onClic();
    void CompleteClic();
    bool isLit() const;

protected:
    void componentComplete() override;

private:
    void light(bool on);
};
