#pragma once

#include "helicopterartist.h"
#include "picturerequest.h"

#include <QImage>
#include <QList>

// Draws the picture for a resource path, in the style its role (or, failing that, its folder and
// file name) calls for, at the size the screens show it.
class PictureFactory
{
public:
    static QImage render(const PictureRequest &request);
    static PictureRequest::Role guessRole(const QString &path);

    // The pictures the application asks for by fixed path, beside those named in Content.xml.
    static QList<PictureRequest> fixedRequests();

private:
    static QImage missionPicture(const QString &path);
    static QImage vantrelLogo(const QString &path);
    static QImage rotorOverlay(const QString &path);
    static HelicopterArtist::WeightClass weightClassOf(const QString &file);
    static QImage pinPicture(const QString &path);
};
