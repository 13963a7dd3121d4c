/*
 * Builds small glTF models in memory and writes each to one binary file for the suites to load. A
 * Writer gathers everything in a single tinygltf model; its adders append an item and return its
 * index, and later calls refer to earlier items by that index. So textures come before materials,
 * materials before quads, quads before meshes, and meshes and children before the nodes that hold
 * them. Vertex data, indices and the PNG picture all pass through view() into one shared buffer.
 * save() comes last, since it adds the scene that lists the root nodes.
 */
#include "scenefixture.h"

#include <QBuffer>
#include <QImage>

#include <tiny_gltf.h>

#include <cstring>

namespace {

class Writer
{
public:
    // The one buffer must exist before anything is added, because view() writes to buffers[0]
    // without checking.
    Writer()
    {
        m_model.asset.version = "2.0";
        m_model.asset.generator = "vantrel scene3d test fixture";
        m_model.buffers.emplace_back();
    }

    int material(const std::string &name, const std::vector<double> &color, bool doubleSided, bool unlit,
                 int texture = -1)
    {
        tinygltf::Material m;
        m.name = name;
        m.pbrMetallicRoughness.baseColorFactor = color;
        m.pbrMetallicRoughness.metallicFactor = 0.0;
        m.pbrMetallicRoughness.roughnessFactor = 0.8;
        m.pbrMetallicRoughness.baseColorTexture.index = texture;
        m.doubleSided = doubleSided;
        // An empty object is enough: the presence of the extension marks the material as unlit.
        if (unlit)
            m.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object());
        m_model.materials.push_back(m);
        return int(m_model.materials.size()) - 1;
    }

    // Encodes the picture as PNG in memory and stores the bytes in the shared buffer. The result
    // is the index of the texture, which is what a material refers to, and not that of the image
    // behind it.
    int texture(const QImage &picture)
    {
        QByteArray png;
        QBuffer device(&png);
        device.open(QIODevice::WriteOnly);
        picture.save(&device, "PNG");
        tinygltf::Image image;
        image.name = "picture";
        image.mimeType = "image/png";
        // Target -1 leaves the view's target unset, as these bytes are neither vertices nor
        // indices.
        image.bufferView = view(png.constData(), size_t(png.size()), -1);
        m_model.images.push_back(image);
        tinygltf::Texture texture;
        texture.source = int(m_model.images.size()) - 1;
        m_model.textures.push_back(texture);
        return int(m_model.textures.size()) - 1;
    }

    // A w x h quad in the XY plane centred at (cx, cy), counter-clockwise seen from +Z.
    tinygltf::Primitive quad(float cx, float cy, float w, float h, int material, quint32 lastIndex = 3)
    {
        // A centre of (-1, 0) and a size of 1 x 1 give x from -1.5 to -0.5 and y from -0.5 to 0.5.
        const float x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2, y1 = cy + h / 2;
        const float positions[] = {x0, y0, 0, x1, y0, 0, x1, y1, 0, x0, y1, 0};
        const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
        // glTF texture coordinates start at the picture's top-left corner.
        const float uvs[] = {0, 1, 1, 1, 1, 0, 0, 0};
        // Triangles 0-1-2 and 0-2-3 share a diagonal. Another lastIndex, such as 99, spoils the
        // second triangle and leaves the first intact.
        const quint32 indices[] = {0, 1, 2, 0, 2, lastIndex};
        tinygltf::Primitive p;
        p.mode = TINYGLTF_MODE_TRIANGLES;
        p.material = material;
        // glTF requires minimum and maximum values for positions, so bounds are asked for here and
        // not for the other two attributes.
        p.attributes["POSITION"] = accessor(positions, sizeof(positions), 4, TINYGLTF_TYPE_VEC3, true);
        p.attributes["NORMAL"] = accessor(normals, sizeof(normals), 4, TINYGLTF_TYPE_VEC3, false);
        p.attributes["TEXCOORD_0"] = accessor(uvs, sizeof(uvs), 4, TINYGLTF_TYPE_VEC2, false);
        p.indices = indexAccessor(indices, 6);
        return p;
    }

    // Keeps the order of the primitives; the picking suite checks the subset of a hit against it.
    int mesh(const std::string &name, const std::vector<tinygltf::Primitive> &primitives)
    {
        tinygltf::Mesh m;
        m.name = name;
        m.primitives = primitives;
        m_model.meshes.push_back(m);
        return int(m_model.meshes.size()) - 1;
    }

    // A mesh of -1 means a plain group node. Empty rotation and scale vectors leave those
    // properties at the glTF defaults. Children are given by index, so they have to be added
    // first.
    int node(const std::string &name, const std::vector<double> &translation, int mesh = -1,
             const std::vector<int> &children = {}, const std::vector<double> &rotation = {},
             const std::vector<double> &scale = {})
    {
        tinygltf::Node n;
        n.name = name;
        n.translation = translation;
        n.rotation = rotation;
        n.scale = scale;
        n.mesh = mesh;
        n.children = children;
        m_model.nodes.push_back(n);
        return int(m_model.nodes.size()) - 1;
    }

    // The matrix form leaves translation, rotation and scale empty, because a glTF node may carry
    // either a matrix or those three, not both. Here the mesh comes before the vector, which is
    // what tells the two overloads apart.
    int node(const std::string &name, int mesh, const std::vector<double> &matrix)
    {
        tinygltf::Node n;
        n.name = name;
        n.mesh = mesh;
        n.matrix = matrix;
        m_model.nodes.push_back(n);
        return int(m_model.nodes.size()) - 1;
    }

    // Call it once per Writer: a second call would append another scene and list the extension
    // twice. False means that the file could not be written.
    bool save(const std::vector<int> &roots, const QString &filePath)
    {
        tinygltf::Scene scene;
        scene.nodes = roots;
        m_model.scenes.push_back(scene);
        m_model.defaultScene = 0;
        m_model.extensionsUsed.push_back("KHR_materials_unlit");
        tinygltf::TinyGLTF io;
        // The flags embed the images and buffers, leave out pretty printing and choose the binary
        // format, so the result is one self-contained file.
        return io.WriteGltfSceneToFile(&m_model, filePath.toStdString(), true, true, false, true);
    }

private:
    int view(const void *data, size_t size, int target)
    {
        std::vector<unsigned char> &bytes = m_model.buffers[0].data;
        // Padding comes before the offset is taken, so that floats and indices start on a multiple
        // of four, as glTF asks. After 75 bytes of PNG, one zero is added and the next view starts
        // at 76. The padding counts towards no view's length.
        while (bytes.size() % 4)
            bytes.push_back(0);
        tinygltf::BufferView v;
        v.buffer = 0;
        v.byteOffset = bytes.size();
        v.byteLength = size;
        if (target >= 0)
            v.target = target;
        const auto *begin = static_cast<const unsigned char *>(data);
        bytes.insert(bytes.end(), begin, begin + size);
        m_model.bufferViews.push_back(v);
        return int(m_model.bufferViews.size()) - 1;
    }

    // Here size is in bytes and vertexCount in elements: four positions of three floats make 48
    // bytes. With bounds set, the data is read as three floats per vertex, so ask for them with
    // VEC3 data.
    int accessor(const float *data, size_t size, int vertexCount, int type, bool bounds)
    {
        tinygltf::Accessor a;
        a.bufferView = view(data, size, TINYGLTF_TARGET_ARRAY_BUFFER);
        a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        a.count = size_t(vertexCount);
        a.type = type;
        if (bounds) {
            // Starting from an inverted range lets the first vertex replace both ends. A 1 x 1
            // quad at the origin ends with (-0.5, -0.5, 0) and (0.5, 0.5, 0).
            a.minValues = {1e30, 1e30, 1e30};
            a.maxValues = {-1e30, -1e30, -1e30};
            for (int i = 0; i < vertexCount; ++i) {
                for (int k = 0; k < 3; ++k) {
                    a.minValues[size_t(k)] = std::min(a.minValues[size_t(k)], double(data[3 * i + k]));
                    a.maxValues[size_t(k)] = std::max(a.maxValues[size_t(k)], double(data[3 * i + k]));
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

// QImage counts rows from the top, so rows 0 to 3, the green ones, form the upper half.
QImage twoHalves()
{
    QImage picture(8, 8, QImage::Format_RGBA8888);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            picture.setPixelColor(x, y, y < 4 ? QColor(0, 255, 0) : QColor(0, 0, 255));
    }
    return picture;
}

} // namespace

bool SceneFixture::write(const QString &filePath)
{
    Writer w;
    const int red = w.material("red", {1, 0, 0, 1}, false, true);
    // A white base colour leaves the picture's colours unchanged, since glTF multiplies the two.
    const int textured = w.material("textured", {1, 1, 1, 1}, false, true, w.texture(twoHalves()));
    const int blue = w.material("blue", {0, 0, 1, 1}, false, true);
    const int single = w.material("single", {1, 0, 1, 1}, false, true);
    const int doubleSided = w.material("double", {1, 1, 0, 1}, true, true);
    const int grey = w.material("grey", {0.5, 0.5, 0.5, 1}, false, false);

    const int quadRed = w.mesh("quad_red", {w.quad(0, 0, 1, 1, red)});
    const int quadTextured = w.mesh("quad_textured", {w.quad(0, 0, 1, 1, textured)});
    // Both quads belong to one mesh, so a hit on the blue one differs from a hit on the red one by
    // subset and not by node.
    const int twoParts = w.mesh("two_parts", {w.quad(-1, 0, 1, 1, red), w.quad(1, 0, 1, 1, blue)});
    const int quadSingle = w.mesh("quad_single", {w.quad(0, 0, 1, 1, single)});
    const int quadDouble = w.mesh("quad_double", {w.quad(0, 0, 1, 1, doubleSided)});
    const int wall = w.mesh("wall", {w.quad(0, 0, 20, 20, grey)});

    // Half a turn about Y: x, y, z, w.
    const std::vector<double> halfTurn = {0, 1, 0, 0};
    const int childA = w.node("child_a", {-1, 0, 0}, quadRed);
    const int childB = w.node("child_b", {1, 0, 0}, quadTextured);
    // The children's positions are relative to this node: child_a ends up at (-1, 1.5, 0) in the
    // scene.
    const int parent = w.node("parent", {0, 1.5, 0}, -1, {childA, childB});
    // The scale doubles the height, so each of the two quads reaches from y -1 to y 1.
    const int multi = w.node("multi", {0, 0, 0}, twoParts, {}, {}, {1, 2, 1});
    const int oneSided = w.node("one_sided", {-1, -1.5, 0}, quadSingle, {}, halfTurn);
    // The same half turn, given as a column-major matrix.
    const int twoSided = w.node("two_sided", quadDouble, {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 1, -1.5, 0, 1});
    const int backdrop = w.node("backdrop", {0, 0, -3}, wall);

    // These nodes repeat the names "deep" and "dup" at different depths. Their place in the tree
    // and the order of the roots decide which one a search by name meets first.
    const int deepA = w.node("deep", {0, 0, 0});
    const int inner = w.node("inner", {0, 0, 0}, -1, {deepA});
    const int dupInA = w.node("dup", {0, 0, 0});
    const int groupA = w.node("groupA", {0, 0, 0}, -1, {inner, dupInA});
    const int deepB = w.node("deep", {0, 0, 0});
    const int groupB = w.node("groupB", {0, 0, 0}, -1, {deepB});
    const int dupTop = w.node("dup", {0, 0, 0});
    return w.save({parent, multi, oneSided, twoSided, backdrop, groupA, groupB, dupTop}, filePath);
}

bool SceneFixture::writeBrokenMesh(const QString &filePath)
{
    Writer w;
    const int red = w.material("red", {1, 0, 0, 1}, false, true);
    // Index 99 lies beyond the quad's four vertices; the file itself is still well-formed glTF.
    const int broken = w.mesh("broken", {w.quad(0, 0, 1, 1, red, 99)});
    const int good = w.mesh("good", {w.quad(0, 0, 1, 1, red)});
    return w.save({w.node("broken", {0, 0, 0}, broken), w.node("good", {0, 0, 0}, good)}, filePath);
}
