#pragma once

#include "ContentLists.h"

#include <QString>
#include <functional>

class QXmlStreamReader;

// Turns the text of Content.xml into the content records, binding each blade to the 3D scene as it goes.
class ContentReader
{
public:
    // Given the name of a blade's 3D object, attaches the blade to the scene; false when the scene has no
    // node of that name.
    using BindBlade = std::function<bool(const QString &name)>;

    static constexpr QLatin1String RESOURCE_PREFIX {"ressources/"};

    // Text sets, then image sets, then blades, each in document order. A document that does not parse
    // gives three empty lists and binds nothing.
    static ContentLists read(const QString &text, const BindBlade &bindBlade);

    // The shipped texts hold bare "&" inside attribute values: each "&" that does not begin a character
    // reference or a predefined entity becomes "&amp;".
    static QString withLiteralAmpersands(const QString &text);

    // Helpers for the records' ParseXML, used while the reader stands on an element's start.
    static QString attribute(const QXmlStreamReader &xml, const char *name);
    static QString resourcePath(const QString &value);
    // An unsigned 32-bit whole number: a fraction is cut off, wrapping modulo 2^32; empty or
    // non-numeric text gives 0.
    static quint32 wholeNumber(const QString &value);

private:
    static QList<PaleService> readServices(const QString &text);
    static QList<PaleServiceImage> readServiceImages(const QString &text);
    static QList<std::shared_ptr<Pale>> readBlades(const QString &text, const BindBlade &bindBlade);
    static PaleService readService(QXmlStreamReader &xml);
    static PaleServiceImage readServiceImage(QXmlStreamReader &xml);
};
