/*
 * Builds a small glTF model in memory and writes it as one binary file. A private writer appends
 * materials, meshes and nodes to a tinygltf model and returns the index of each, which later calls
 * use as a reference. Whatever is referred to must therefore be added first: materials before
 * quads, quads before nodes, child nodes before their parents. All vertex and index data share one
 * buffer.
 */
#include "menuscenefixture.h"

#include <tiny_gltf.h>

#include <algorithm>

namespace {

class Writer
{
public:
    Writer()
    {
        m_model.asset.version = "2.0";
        m_model.asset.generator = "vantrel main test fixture";
        // The single buffer that view() appends to; it must exist before the first quad.
        m_model.buffers.emplace_back();
    }

    int material(const std::string &name, const std::vector<double> &color)
    {
        tinygltf::Material m;
        m.name = name;
        m.pbrMetallicRoughness.baseColorFactor = color;
        m.pbrMetallicRoughness.metallicFactor = 0.0;
        m.pbrMetallicRoughness.roughnessFactor = 0.8;
        m.doubleSided = true;
        m_model.materials.push_back(m);
        return int(m_model.materials.size()) - 1;
    }

    // A w x h quad in the XY plane centred at the origin, counter-clockwise seen from +Z.
    int quad(const std::string &name, float w, float h, int material)
    {
        // Half the size goes to each side of the origin: the 3 x 0.4 blade runs from -1.5 to 1.5
        // in x and from -0.2 to 0.2 in y.
        const float x0 = -w / 2, x1 = w / 2, y0 = -h / 2, y1 = h / 2;
        const float positions[] = {x0, y0, 0, x1, y0, 0, x1, y1, 0, x0, y1, 0};
        const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
        // Two triangles share the diagonal from corner 0 to corner 2.
        const quint32 indices[] = {0, 1, 2, 0, 2, 3};
        tinygltf::Primitive p;
        p.mode = TINYGLTF_MODE_TRIANGLES;
        p.material = material;
        // Only the positions ask for bounds, because glTF requires minimum and maximum values on
        // the POSITION accessor.
        p.attributes["POSITION"] = accessor(positions, sizeof(positions), TINYGLTF_TYPE_VEC3, true);
        p.attributes["NORMAL"] = accessor(normals, sizeof(normals), TINYGLTF_TYPE_VEC3, false);
        p.indices = indexAccessor(indices, 6);
        tinygltf::Mesh m;
        m.name = name;
        m.primitives = {p};
        m_model.meshes.push_back(m);
        return int(m_model.meshes.size()) - 1;
    }

    // A mesh of -1 is glTF's "no mesh", which leaves a bare transform such as CameraPivot.
    int node(const std::string &name, const std::vector<double> &translation, int mesh = -1,
             const std::vector<int> &children = {})
    {
        tinygltf::Node n;
        n.name = name;
        n.translation = translation;
        n.mesh = mesh;
        n.children = children;
        m_model.nodes.push_back(n);
        return int(m_model.nodes.size()) - 1;
    }

    bool save(const std::vector<int> &roots, const QString &filePath)
    {
        tinygltf::Scene scene;
        scene.nodes = roots;
        m_model.scenes.push_back(scene);
        m_model.defaultScene = 0;
        tinygltf::TinyGLTF io;
        // The flags embed images and buffers, turn pretty printing off and select the binary
        // container, so the scene is one self-contained file.
        return io.WriteGltfSceneToFile(&m_model, filePath.toStdString(), true, true, false, true);
    }

private:
    // Appends a block to the shared buffer and returns the index of its view. One quad takes 48
    // bytes of positions, 48 of normals and 24 of indices, so the second quad's views start at
    // 120, 168 and 216.
    int view(const void *data, size_t size, int target)
    {
        std::vector<unsigned char> &bytes = m_model.buffers[0].data;
        // Float and 32-bit index data must start on a multiple of 4, so padding goes in before the
        // offset is taken.
        while (bytes.size() % 4)
            bytes.push_back(0);
        tinygltf::BufferView v;
        v.buffer = 0;
        v.byteOffset = bytes.size();
        v.byteLength = size;
        v.target = target;
        const auto *begin = static_cast<const unsigned char *>(data);
        bytes.insert(bytes.end(), begin, begin + size);
        m_model.bufferViews.push_back(v);
        return int(m_model.bufferViews.size()) - 1;
    }

    // Describes four three-component vertices, the corners of one quad; the size is in bytes and
    // serves only the view.
    int accessor(const float *data, size_t size, int type, bool bounds)
    {
        tinygltf::Accessor a;
        a.bufferView = view(data, size, TINYGLTF_TARGET_ARRAY_BUFFER);
        a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        a.count = 4;
        a.type = type;
        if (bounds) {
            // The limits start inverted so that the first vertex replaces them. The blade ends
            // with a minimum of (-1.5, -0.2, 0) and a maximum of (1.5, 0.2, 0).
            a.minValues = {1e30, 1e30, 1e30};
            a.maxValues = {-1e30, -1e30, -1e30};
            for (size_t i = 0; i < 4; ++i) {
                for (size_t k = 0; k < 3; ++k) {
                    a.minValues[k] = std::min(a.minValues[k], double(data[3 * i + k]));
                    a.maxValues[k] = std::max(a.maxValues[k], double(data[3 * i + k]));
                }
            }
        }
        m_model.accessors.push_back(a);
        return int(m_model.accessors.size()) - 1;
    }

    int indexAccessor(const quint32 *data, int count)
    {
        tinygltf::Accessor a;
        a.bufferView = view(data, sizeof(quint32) * size_t(count), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        a.count = size_t(count);
        a.type = TINYGLTF_TYPE_SCALAR;
        m_model.accessors.push_back(a);
        return int(m_model.accessors.size()) - 1;
    }

    tinygltf::Model m_model;
};

} // namespace

bool MenuSceneFixture::write(const QString &filePath, const QStringList &omit)
{
    Writer w;
    const auto kept = [&omit](const char *name) {
        return !omit.contains(QLatin1String(name));
    };
    const int grey = w.material("backgroundMat", {0.3, 0.3, 0.35, 1});
    const int metal = w.material("metal", {0.7, 0.7, 0.75, 1});
    // Omitting the material only changes its name: Helper is still drawn, but a search for
    // helperMat finds nothing.
    const int blue = w.material(kept("helperMat") ? "helperMat" : "otherMat", {0.2, 0.4, 1, 1});
    const int wall = w.quad("wall", 60, 60, grey);
    const int hub = w.quad("hub", 2, 0.5, metal);
    const int blade = w.quad("blade", 3, 0.4, metal);
    const int hand = w.quad("hand", 0.5, 0.5, blue);

    std::vector<int> roots;
    if (kept("background"))
        roots.push_back(w.node("background", {0, 0, -10}, wall));
    if (kept("CameraPivot"))
        roots.push_back(w.node("CameraPivot", {0, 0, 0}));
    const char *floors[] = {"etage_4", "etage_1", "etage_2", "etage_3"};
    // The heights pair with the names by index. From bottom to top the floors are etage_4,
    // etage_3, etage_2, etage_1, which is not the order of the array.
    const double heights[] = {-2, 2.7, 1.3, -0.5};
    for (int i = 0; i < 4; ++i) {
        if (!kept(floors[i]))
            continue;
        // The blade is reached through its floor's child list and is not a root; its 2.5 offset
        // along x is relative to the floor.
        const int pale = w.node(std::string(floors[i]) + "_pale_a", {2.5, 0, 0}, blade);
        roots.push_back(w.node(floors[i], {0, heights[i], 0}, hub, {pale}));
    }
    if (kept("loose_blade"))
        roots.push_back(w.node("loose_blade", {6, 4, 0}, blade));
    if (kept("Helper"))
        roots.push_back(w.node("Helper", {-7, 1.3, 1}, hand));
    return w.save(roots, filePath);
}
