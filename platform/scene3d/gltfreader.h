#pragma once

#include "scenedata.h"

#include <QByteArray>
#include <QString>

// Reads a glTF 2.0 file (binary .glb, or JSON whose buffers are embedded or lie beside it) into plain
// values. It touches no GUI object, so it can run on a worker thread.
class GltfReader
{
public:
    // Returns false with a readable reason for a missing, unreadable or corrupt file.
    static bool read(const QString &filePath, SceneData *scene, QString *errorText);
    // The same from the file's bytes; external buffers and pictures are looked for in `baseDir`, and
    // `name` stands for the file in the reasons.
    static bool readBytes(const QByteArray &bytes, const QString &baseDir, const QString &name, SceneData *scene,
                          QString *errorText);
};
