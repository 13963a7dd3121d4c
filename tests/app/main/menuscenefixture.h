#pragma once

#include <QString>
#include <QStringList>

// Writes a small rotor menu scene with the shared glTF writer: "background" (a wall at z -10), "CameraPivot"
// (no mesh), the floors "etage_4", "etage_1", "etage_2" and "etage_3" (one hub quad each, stacked along y,
// each carrying a blade "<floor>_pale_a"; "etage_1_pale_a" carries a part "etage_1_pale_a_tip" beyond its
// end), a blade "loose_blade" under no floor, and "Helper" drawn with the material "helperMat".
// Names listed in `omit` are left out of the file (a floor goes with its blade).
namespace MenuSceneFixture {

bool write(const QString &filePath, const QStringList &omit = {});

} // namespace MenuSceneFixture
