#include "ContentReader.h"
#include "fuzztarget.h"

// Content.xml as the application reads it, with a scene that holds every other blade name.
VANTREL_FUZZ_TARGET(bytes)
{
    const QString text = QString::fromUtf8(bytes);
    ContentReader::read(text, [](const QString &name) { return name.size() % 2 == 0; });
}
