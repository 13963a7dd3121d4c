#pragma once

#include "pointerevent.h"

#include <QQuickItem>

// A button of the artwork with one highlight child, lit while the pointer is over it.
class HighlightButton : public QQuickItem
{
    Q_OBJECT

public:
    HighlightButton(const QString &highlightName, QQuickItem *parent = nullptr);

    QQuickItem *highlight() const;

protected:
    void componentComplete() override;
    virtual void onRelease() { }

    void light(bool on);

private:
    void onOver();
    void onOut();

    QString m_highlightName;
};
