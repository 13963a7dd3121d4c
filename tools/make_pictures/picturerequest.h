#pragma once

#include <QString>

// A picture the application will ask for, with what it is used as.
struct PictureRequest
{
    enum Role {
        Guess, // decided from the file name
        Family,
        Thumbnail,
        Large,
        Miniature,
        ProductBackground,
        Logo,
        HotPointIcon,
        Info,
        ServicePicture,
    };
    QString path; // "ressources/..."
    Role role = Guess;
};
