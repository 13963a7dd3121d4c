#pragma once

#include "highlightbutton.h"

#include <QtQml/qqmlregistration.h>

// An arrow: `fleche_on` lit while the pointer is over it, put out by a release.
class fleche : public HighlightButton
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Fleche)

public:
    explicit fleche(QQuickItem *parent = nullptr);

protected:
    void onRelease() override;
};
