#pragma once

#include "pagefixture.h"

// One services page made from its real artwork, with the pictures of its sets under
// "ressources/services".
class ServicesFixture : public PageFixture
{
public:
    // `artwork` is the page's file name under the Vantrel.Gui module's artwork folder.
    bool create(const QString &artwork, int width = 1024, int height = 768)
    {
        return PageFixture::create(artwork, QStringLiteral("ressources/services"), width, height);
    }
};
