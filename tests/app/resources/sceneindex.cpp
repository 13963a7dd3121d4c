/*
 * Loads a binary glTF file and flattens its node tree into lists and maps keyed by node name.
 * Nodes sharing a name share one entry, where the later parent and rotation win. Nothing is
 * cleared between reads.
 */
#include "sceneindex.h"

#include <tiny_gltf.h>

namespace {

// Returning true reports each picture as loaded, so the file is accepted without decoding any.
bool skipImage(tinygltf::Image *, const int, std::string *, std::string *, int, int, const unsigned char *, int, void *)
{
    return true;
}

} // namespace

bool SceneIndex::read(const QString &path)
{
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&skipImage, nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!loader.LoadBinaryFromFile(&model, &error, &warning, path.toStdString())) {
        m_error = QString::fromStdString(error);
        return false;
    }
    for (const tinygltf::Material &material : model.materials)
        materials.append(QString::fromStdString(material.name));
    for (const tinygltf::Node &node : model.nodes) {
        const QString name = QString::fromStdString(node.name);
        nodes.append(name);
        // glTF stores a rotation as x, y, z, w, while QQuaternion takes the scalar first, hence
        // index 3 in front. A node without a rotation gets the identity.
        if (node.rotation.size() == 4)
            rotations.insert(name,
                             QQuaternion(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]),
                                         float(node.rotation[2])));
        else
            rotations.insert(name, QQuaternion());
        for (const int child : node.children)
            parents.insert(QString::fromStdString(model.nodes[size_t(child)].name), name);
        if (node.mesh >= 0) {
            for (const tinygltf::Primitive &primitive : model.meshes[size_t(node.mesh)].primitives) {
                // The first primitive that has a material decides; later ones are ignored.
                if (primitive.material >= 0 && !materialOfNode.contains(name))
                    materialOfNode.insert(name,
                                          QString::fromStdString(model.materials[size_t(primitive.material)].name));
            }
        }
    }
    return true;
}
