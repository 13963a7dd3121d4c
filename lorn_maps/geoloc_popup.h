#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The station's information popup: the text field `textField1` and the button `close_instance`, which
// hides it. Shared by every pin of one station map.
class geoloc_popup : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GeolocPopupClip)

public:
    explicit geoloc_popup(QQuickItem *parent = nullptr);

    // Plain text, set with lines drawn 5 pixels closer than the font's own spacing.
    void setText(const QString &s);
    QString text() const;
    void onButtonClose();

protected:
    void componentComplete() override;
};
