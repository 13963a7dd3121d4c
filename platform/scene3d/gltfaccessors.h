#pragma once

#include <QVector>

namespace tinygltf {
class Model;
}

// Reading a glTF file's typed arrays, with every reference and range checked against the data.
namespace GltfAccessors {

// The accessor's elements as floats, `components` per element; normalised integers are scaled to 0..1
// (or -1..1). False for a reference or range that lies outside the file's data.
bool readFloats(const tinygltf::Model &model, int accessorIndex, int components, QVector<float> *out);
// Vertex indices of any integer width, as 32-bit values.
bool readIndices(const tinygltf::Model &model, int accessorIndex, QVector<quint32> *out);
// Turns strips and fans into plain triangle lists; other modes (points, lines) carry no surface.
bool toTriangleList(int mode, const QVector<quint32> &in, QVector<quint32> *out);

} // namespace GltfAccessors
