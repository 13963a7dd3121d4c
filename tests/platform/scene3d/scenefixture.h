#pragma once

#include <QString>

// Writes the suites' small scene with the shared glTF writer. Seen from a camera on +Z looking down -Z:
//   "parent" at (0, 1.5, 0) holds "child_a" (red, at x -1) and "child_b" (textured, at x +1; the
//     picture's upper half green, lower half blue);
//   "multi" at (0, 0, 0), scaled (1, 2, 1): one mesh of two primitives, red at x -1 and "blue" at x +1;
//   "one_sided" (material "single", magenta) at (-1, -1.5, 0) and "two_sided" (material "double",
//     yellow, doubleSided) at (1, -1.5, 0), both turned half round about Y so that their back faces the
//     camera (the second through a matrix);
//   "backdrop" (material "grey", lit) at z -3, 20 x 20, facing the camera;
//   nodes without meshes for the search order: "groupA" > "inner" > "deep", "groupA" > "dup",
//     "groupB" > "deep", and "dup" at the top level after them.
// Every quad is 1 x 1 unless said otherwise; all but "grey" are unlit.
namespace SceneFixture {

bool write(const QString &filePath);
// Two quads, "broken" (an index beyond its four vertices) and "good".
bool writeBrokenMesh(const QString &filePath);

} // namespace SceneFixture
