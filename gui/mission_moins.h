#pragma once

#include "highlightbutton.h"
#include "tweenhandle.h"

#include <QtQml/qqmlregistration.h>

// A step button: `instance_on` lit while the pointer is over it, and for 0.2 s after a release,
// even when the pointer stays over it.
class mission_moins : public HighlightButton
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MissionMoins)

public:
    explicit mission_moins(QQuickItem *parent = nullptr);

protected:
    void onRelease() override;

private:
    TweenHandle m_unlight;
};
