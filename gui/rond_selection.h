#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// One selection dot of the menu page: the white dot `rond_blanc_instance` marks the active option,
// the grey dot `rond_gris_instance` the others.
class rond_selection : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RondSelectionRoot)

public:
    explicit rond_selection(QQuickItem *parent = nullptr);

    // Shows the white dot and hides the grey one when b is true, the reverse otherwise.
    void setActif(bool b);
    bool isActif() const { return m_actif; }

protected:
    void componentComplete() override;

private:
    // The page may be hidden: the state is kept here, not read back from the dots' visibility.
    bool m_actif = false;
};
