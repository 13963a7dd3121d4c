#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The start-up logo screen: the logo picture `image` (drawn for a 2048 x 1536 window) over the
// white square `carreblanc`.
class logo : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Logo)

public:
    explicit logo(QQuickItem *parent = nullptr);

    // The picture fills the window's height at 4:3, centred; the white square fills the window.
    Q_INVOKABLE void onWindowResize();

signals:
    // The screen has just been laid out.
    void laidOut();
};
