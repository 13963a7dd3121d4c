#pragma once

#include "scenedata.h"

#include <QString>

// Reads a glTF 2.0 file (binary .glb, or JSON whose buffers are embedded or lie beside it) into plain
// values. It touches no GUI object, so it can run on a worker thread.
class GltfReader
{
public:
    // Returns false with a readable reason for a missing, unreadable or corrupt file.
    static bool read(const QString &filePath, SceneData *scene, QString *errorText);
};
