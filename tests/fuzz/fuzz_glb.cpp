#include "fuzztarget.h"
#include "gltfreader.h"

#include <QTemporaryDir>

// A scene file's bytes; external buffers and pictures it names are looked for in an empty folder.
VANTREL_FUZZ_TARGET(bytes)
{
    static QTemporaryDir empty;
    SceneData scene;
    QString error;
    GltfReader::readBytes(bytes, empty.path(), QStringLiteral("fuzz.glb"), &scene, &error);
}
