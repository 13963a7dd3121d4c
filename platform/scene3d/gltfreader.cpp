#include "gltfreader.h"

#include "debuglog.h"
#include "gltfaccessors.h"

#include <QFile>
#include <QFileInfo>
#include <QQuaternion>

#include <tiny_gltf.h>

namespace {

// Images are decoded with Qt, which reads every format the file may embed; a picture that cannot be
// decoded leaves its material untextured instead of failing the whole file.
bool decodeImage(tinygltf::Image *image, const int index, std::string *, std::string *, int, int,
                 const unsigned char *bytes, int size, void *)
{
    QImage decoded;
    if (!decoded.loadFromData(bytes, size)) {
        qCDebug(lcScene3d) << "image" << index << "cannot be decoded";
        return true;
    }
    decoded = decoded.convertToFormat(QImage::Format_RGBA8888);
    image->width = decoded.width();
    image->height = decoded.height();
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    const auto *begin = decoded.constBits();
    image->image.assign(begin, begin + decoded.sizeInBytes());
    return true;
}

// Gives smooth normals to the vertices from firstVertex on: each triangle adds its cross product
// to its three corners, and the sums are then normalised. The indices must count from the start of
// the mesh, and mesh.normals must already have an entry for each position.
void computeNormals(SceneData::Mesh &mesh, int firstVertex, const QVector<quint32> &triangles)
{
    for (int i = firstVertex; i < mesh.positions.size(); ++i)
        mesh.normals[i] = QVector3D();
    for (int t = 0; t + 2 < triangles.size(); t += 3) {
        const QVector3D &a = mesh.positions[int(triangles[t])];
        const QVector3D &b = mesh.positions[int(triangles[t + 1])];
        const QVector3D &c = mesh.positions[int(triangles[t + 2])];
        // Left unnormalised on purpose of the sum: its length is twice the triangle's area, so
        // larger faces weigh more. Corners (0, 0, 0), (1, 0, 0) and (0, 1, 0) give (0, 0, 1),
        // towards a viewer who sees them counter-clockwise.
        const QVector3D n = QVector3D::crossProduct(b - a, c - a);
        for (int k = 0; k < 3; ++k)
            mesh.normals[int(triangles[t + k])] += n;
    }
    // A vertex that no triangle uses keeps a zero normal, since normalize leaves a null vector
    // alone.
    for (int i = firstVertex; i < mesh.normals.size(); ++i)
        mesh.normals[i].normalize();
}

// Appends one primitive to the mesh as a subset. Every check comes before the first append, so a
// refused primitive leaves the mesh as it was and the caller can go on with the next one.
bool convertPrimitive(const tinygltf::Model &model, const tinygltf::Primitive &primitive, SceneData::Mesh &mesh,
                      QString *why)
{
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end()) {
        *why = QStringLiteral("no positions");
        return false;
    }
    QVector<float> positions;
    if (!GltfAccessors::readFloats(model, position->second, 3, &positions)) {
        *why = QStringLiteral("positions out of range");
        return false;
    }
    const int vertexCount = positions.size() / 3;
    QVector<float> normals;
    const auto normal = primitive.attributes.find("NORMAL");
    // Normals that are absent, unreadable or not one per position all count as missing and are
    // computed further down. The size comparison also keeps the copy loop within the array.
    const bool hasNormals = normal != primitive.attributes.end()
        && GltfAccessors::readFloats(model, normal->second, 3, &normals) && normals.size() == positions.size();
    QVector<float> uvs;
    const auto uv = primitive.attributes.find("TEXCOORD_0");
    // Texture coordinates are optional in the same way; without them each vertex gets (0, 0).
    const bool hasUvs = uv != primitive.attributes.end() && GltfAccessors::readFloats(model, uv->second, 2, &uvs)
        && uvs.size() == vertexCount * 2;

    QVector<quint32> indices;
    if (primitive.indices >= 0) {
        if (!GltfAccessors::readIndices(model, primitive.indices, &indices)) {
            *why = QStringLiteral("indices out of range");
            return false;
        }
    } else {
        // Without an index accessor the vertices are used in order, as if the indices were 0, 1, 2
        // and so on.
        indices.resize(vertexCount);
        for (int i = 0; i < vertexCount; ++i)
            indices[i] = quint32(i);
    }
    // The accessor check covers only where the indices are stored, not their values. A value past
    // the last vertex would make computeNormals read and write outside the mesh.
    for (quint32 index : qAsConst(indices)) {
        if (index >= quint32(vertexCount)) {
            *why = QStringLiteral("an index beyond its vertices");
            return false;
        }
    }
    QVector<quint32> triangles;
    if (!GltfAccessors::toTriangleList(primitive.mode, indices, &triangles)) {
        *why = QStringLiteral("no triangles (mode %1)").arg(primitive.mode);
        return false;
    }

    // Read before the appends, because it is the number of vertices from earlier primitives. With
    // 100 of them, this primitive's index 2 becomes 102.
    const quint32 base = quint32(mesh.positions.size());
    SceneData::Subset subset;
    subset.firstIndex = quint32(mesh.indices.size());
    subset.indexCount = quint32(triangles.size());
    subset.material = primitive.material;
    // The box starts inside out, so that the first vertex replaces both corners.
    QVector3D lo(1e30f, 1e30f, 1e30f);
    QVector3D hi(-1e30f, -1e30f, -1e30f);
    for (int i = 0; i < vertexCount; ++i) {
        const QVector3D p(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]);
        mesh.positions.append(p);
        mesh.normals.append(hasNormals ? QVector3D(normals[3 * i], normals[3 * i + 1], normals[3 * i + 2])
                                       : QVector3D());
        mesh.uvs.append(hasUvs ? QVector2D(uvs[2 * i], uvs[2 * i + 1]) : QVector2D());
        for (int k = 0; k < 3; ++k) {
            lo[k] = qMin(lo[k], p[k]);
            hi[k] = qMax(hi[k], p[k]);
        }
    }
    // Without vertices the inside-out start values would remain, so an empty primitive gets a zero
    // box.
    subset.boundsMin = vertexCount ? lo : QVector3D();
    subset.boundsMax = vertexCount ? hi : QVector3D();
    for (quint32 &index : triangles)
        index += base;
    // Must follow both the appends and the index shift, as it looks positions up by their place in
    // the whole mesh.
    if (!hasNormals)
        computeNormals(mesh, int(base), triangles);
    mesh.indices += triangles;
    mesh.subsets.append(subset);
    return true;
}

SceneData::Material convertMaterial(const tinygltf::Model &model, const tinygltf::Material &source)
{
    SceneData::Material material;
    material.name = QString::fromStdString(source.name);
    const tinygltf::PbrMetallicRoughness &pbr = source.pbrMetallicRoughness;
    // A factor with the wrong number of values is ignored, which leaves the default of
    // SceneData::Material.
    if (pbr.baseColorFactor.size() == 4) {
        material.baseColor = QVector4D(float(pbr.baseColorFactor[0]), float(pbr.baseColorFactor[1]),
                                       float(pbr.baseColorFactor[2]), float(pbr.baseColorFactor[3]));
    }
    material.metalness = float(pbr.metallicFactor);
    material.roughness = float(pbr.roughnessFactor);
    // A texture is only a link: its source is the image's index, which is the same in
    // scene->images. The source can be -1 when the texture names no image.
    if (pbr.baseColorTexture.index >= 0 && pbr.baseColorTexture.index < int(model.textures.size()))
        material.baseColorImage = model.textures[size_t(pbr.baseColorTexture.index)].source;
    if (source.emissiveFactor.size() == 3) {
        material.emissive = QVector3D(float(source.emissiveFactor[0]), float(source.emissiveFactor[1]),
                                      float(source.emissiveFactor[2]));
    }
    material.doubleSided = source.doubleSided;
    material.unlit = source.extensions.count("KHR_materials_unlit") > 0;
    // Any other mode, including glTF's default OPAQUE, leaves the field at its initial value.
    if (source.alphaMode == "MASK")
        material.alphaMode = SceneData::AlphaMode::Mask;
    else if (source.alphaMode == "BLEND")
        material.alphaMode = SceneData::AlphaMode::Blend;
    material.alphaCutoff = float(source.alphaCutoff);
    return material;
}

// Fills the node's translation, rotation and scale from whichever form the file uses. A matrix
// takes precedence; otherwise each part that is absent keeps the node's default.
void convertTransform(const tinygltf::Node &source, SceneData::Node &node)
{
    if (source.matrix.size() == 16) {
        // A matrix stands for translation, rotation and scale (glTF forbids shear); columns come first.
        QVector3D columns[3];
        // Row r of column c is element 4 * c + r, which puts the translation at 12 to 14.
        for (int c = 0; c < 3; ++c) {
            columns[c] = QVector3D(float(source.matrix[size_t(4 * c)]), float(source.matrix[size_t(4 * c + 1)]),
                                   float(source.matrix[size_t(4 * c + 2)]));
        }
        node.translation = QVector3D(float(source.matrix[12]), float(source.matrix[13]), float(source.matrix[14]));
        node.scale = QVector3D(columns[0].length(), columns[1].length(), columns[2].length());
        // Lengths lose the sign, and a rotation cannot mirror. A negative triple product reveals a
        // mirrored matrix, and the flip is put on x. Columns (-1, 0, 0), (0, 1, 0), (0, 0, 1) give
        // scale (-1, 1, 1) and, after the division below, no rotation. A mirror along another axis
        // becomes the x flip plus a rotation.
        if (QVector3D::dotProduct(QVector3D::crossProduct(columns[0], columns[1]), columns[2]) < 0)
            node.scale.setX(-node.scale.x());
        float m[9];
        for (int c = 0; c < 3; ++c) {
            const float s = node.scale[c];
            // An axis scaled to zero has no direction to recover, and dividing by it would put NaN
            // into the rotation.
            const QVector3D axis = s != 0.f ? columns[c] / s : QVector3D();
            // QMatrix3x3 reads its values row by row, so the column is spread over the rows here.
            for (int r = 0; r < 3; ++r)
                m[r * 3 + c] = axis[r];
        }
        node.rotation = QQuaternion::fromRotationMatrix(QMatrix3x3(m)).normalized();
        return;
    }
    if (source.translation.size() == 3) {
        node.translation
            = QVector3D(float(source.translation[0]), float(source.translation[1]), float(source.translation[2]));
    }
    if (source.rotation.size() == 4) {
        // glTF stores x, y, z, w.
        node.rotation = QQuaternion(float(source.rotation[3]), float(source.rotation[0]), float(source.rotation[1]),
                                    float(source.rotation[2]))
                            .normalized();
    }
    if (source.scale.size() == 3)
        node.scale = QVector3D(float(source.scale[0]), float(source.scale[1]), float(source.scale[2]));
}

// A picture tinygltf could not hold as 8-bit RGBA stays in the list as an empty image, so that the
// materials' picture numbers still match.
void convertImages(const tinygltf::Model &model, SceneData *scene)
{
    for (const tinygltf::Image &image : model.images) {
        if (image.width > 0 && image.height > 0 && image.component == 4 && image.bits == 8
            && image.image.size() >= size_t(image.width) * size_t(image.height) * 4) {
            const QImage view(image.image.data(), image.width, image.height, image.width * 4, QImage::Format_RGBA8888);
            scene->images.append(view.copy());
        } else {
            scene->images.append(QImage());
        }
    }
}

// A primitive that cannot be read is left out of its mesh; the mesh itself always stays, so that the
// nodes' mesh numbers still match.
void convertMeshes(const tinygltf::Model &model, SceneData *scene)
{
    for (size_t m = 0; m < model.meshes.size(); ++m) {
        SceneData::Mesh mesh;
        for (size_t p = 0; p < model.meshes[m].primitives.size(); ++p) {
            QString why;
            if (!convertPrimitive(model, model.meshes[m].primitives[p], mesh, &why)) {
                qCDebug(lcScene3d).noquote() << QStringLiteral("mesh \"%1\" primitive %2 skipped: %3")
                                                    .arg(QString::fromStdString(model.meshes[m].name))
                                                    .arg(p)
                                                    .arg(why);
            }
        }
        scene->meshes.append(mesh);
    }
}

bool convertNodes(const tinygltf::Model &model, SceneData *scene, QString *errorText)
{
    const int nodeCount = int(model.nodes.size());
    for (const tinygltf::Node &source : model.nodes) {
        SceneData::Node node;
        node.name = QString::fromStdString(source.name);
        convertTransform(source, node);
        node.mesh = source.mesh >= 0 && source.mesh < int(model.meshes.size()) ? source.mesh : -1;
        for (int child : source.children) {
            if (child < 0 || child >= nodeCount) {
                *errorText = QStringLiteral("node \"%1\" has a child that does not exist").arg(node.name);
                return false;
            }
            node.children.append(child);
        }
        scene->nodes.append(node);
    }
    return true;
}

// A node reached twice (a cycle, or two parents) would be built twice: refuse the file.
bool findParents(const SceneData &scene, QVector<int> *parents, QString *errorText)
{
    const int nodeCount = scene.nodes.size();
    parents->fill(-1, nodeCount);
    for (int n = 0; n < nodeCount; ++n) {
        for (int child : qAsConst(scene.nodes[n].children)) {
            if ((*parents)[child] != -1 || child == n) {
                *errorText = QStringLiteral("node %1 has more than one parent").arg(child);
                return false;
            }
            (*parents)[child] = n;
        }
    }
    return true;
}

// The roots of the file's default scene, or every parentless node of a file without scenes.
QVector<int> findRoots(const tinygltf::Model &model, const QVector<int> &parents)
{
    const int nodeCount = parents.size();
    QVector<int> roots;
    if (!model.scenes.empty()) {
        const int sceneIndex
            = model.defaultScene >= 0 && model.defaultScene < int(model.scenes.size()) ? model.defaultScene : 0;
        for (int n : model.scenes[size_t(sceneIndex)].nodes) {
            if (n >= 0 && n < nodeCount && parents[n] == -1 && !roots.contains(n))
                roots.append(n);
        }
    } else {
        for (int n = 0; n < nodeCount; ++n) {
            if (parents[n] == -1)
                roots.append(n);
        }
    }
    return roots;
}

bool convert(const tinygltf::Model &model, SceneData *scene, QString *errorText)
{
    convertImages(model, scene);
    for (const tinygltf::Material &material : model.materials)
        scene->materials.append(convertMaterial(model, material));
    convertMeshes(model, scene);
    if (!convertNodes(model, scene, errorText))
        return false;
    QVector<int> parents;
    if (!findParents(*scene, &parents, errorText))
        return false;
    // Every node reached from a root has exactly one parent, so a cycle would be unreachable: nothing loops.
    scene->roots = findRoots(model, parents);
    return true;
}

} // namespace

bool GltfReader::read(const QString &filePath, SceneData *scene, QString *errorText)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        *errorText = QStringLiteral("cannot open %1: %2").arg(filePath, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        *errorText = QStringLiteral("%1 is empty").arg(filePath);
        return false;
    }
    return readBytes(bytes, QFileInfo(filePath).absolutePath(), filePath, scene, errorText);
}

bool GltfReader::readBytes(const QByteArray &bytes, const QString &baseDir, const QString &name, SceneData *scene,
                           QString *errorText)
{
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&decodeImage, nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    const bool ok = bytes.startsWith("glTF")
        ? loader.LoadBinaryFromMemory(&model, &error, &warning,
                                      reinterpret_cast<const unsigned char *>(bytes.constData()),
                                      unsigned(bytes.size()), baseDir.toStdString())
        : loader.LoadASCIIFromString(&model, &error, &warning, bytes.constData(), unsigned(bytes.size()),
                                     baseDir.toStdString());
    if (!warning.empty())
        qCDebug(lcScene3d).noquote() << "glTF file:" << QString::fromStdString(warning).trimmed();
    if (!ok) {
        *errorText = QStringLiteral("%1 is not a readable glTF file: %2")
                         .arg(name, QString::fromStdString(error).trimmed());
        return false;
    }
    *scene = SceneData();
    if (!convert(model, scene, errorText)) {
        *errorText = QStringLiteral("%1: %2").arg(name, *errorText);
        return false;
    }
    return true;
}
