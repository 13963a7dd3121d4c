#pragma once

#include "PaleService.h"
#include "PaleServiceImage.h"
#include "Pale_Menu.h"
#include "Pale_Produit.h"

#include <QList>
#include <memory>

// The records of Content.xml, each list in document order. Blades of both kinds share one list; the
// shared pointer deletes each through its real kind.
struct ContentLists
{
    QList<PaleService> Pale_Services_Array;
    QList<PaleServiceImage> Pale_Services_Image_Array;
    QList<std::shared_ptr<Pale>> Pale_Array;

    bool isEmpty() const
    {
        return Pale_Services_Array.isEmpty() && Pale_Services_Image_Array.isEmpty() && Pale_Array.isEmpty();
    }
};
