#include "gltfwriter.h"

#include <QBuffer>
#include <QFile>

#include <cmath>

#include <algorithm>

namespace {

double linear(double srgb)
{
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

} // namespace

GltfWriter::Primitive GltfWriter::quad(const QRectF &rect, int material)
{
    const float x0 = float(rect.left()), x1 = float(rect.right()), y0 = float(rect.top()), y1 = float(rect.bottom());
    Primitive quad;
    quad.positions = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    quad.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    // glTF texture coordinates start at the picture's top-left corner, and y grows upwards here.
    quad.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    quad.material = material;
    return quad;
}

std::array<double, 4> GltfWriter::linearColour(const QColor &srgb, double opacity)
{
    return {{linear(srgb.redF()), linear(srgb.greenF()), linear(srgb.blueF()), opacity}};
}

GltfWriter::GltfWriter()
{
    m_model.asset.version = "2.0";
    m_model.asset.generator = "Vantrel glTF writer";
    m_model.buffers.resize(1);
    m_model.scenes.resize(1);
    m_model.defaultScene = 0;
    for (const int wrapS : {TINYGLTF_TEXTURE_WRAP_REPEAT, TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE}) {
        tinygltf::Sampler sampler;
        sampler.magFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
        sampler.minFilter = TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR;
        sampler.wrapS = wrapS;
        sampler.wrapT = TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        m_model.samplers.push_back(sampler);
    }
}

int GltfWriter::addBufferView(const QByteArray &bytes, int target)
{
    std::vector<unsigned char> &data = m_model.buffers[0].data;
    while (data.size() % 4)
        data.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = size_t(bytes.size());
    view.target = target;
    data.insert(data.end(), bytes.begin(), bytes.end());
    m_model.bufferViews.push_back(view);
    return int(m_model.bufferViews.size() - 1);
}

int GltfWriter::addAccessor(int bufferView, int componentType, int type, size_t count)
{
    tinygltf::Accessor accessor;
    accessor.bufferView = bufferView;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    m_model.accessors.push_back(accessor);
    return int(m_model.accessors.size() - 1);
}

int GltfWriter::addTexture(const QString &name, const QImage &image, bool repeat)
{
    QByteArray png;
    QBuffer device(&png);
    device.open(QIODevice::WriteOnly);
    image.save(&device, "PNG");

    tinygltf::Image gltfImage;
    gltfImage.name = name.toStdString();
    gltfImage.mimeType = "image/png";
    gltfImage.bufferView = addBufferView(png, 0);
    m_model.images.push_back(gltfImage);

    tinygltf::Texture texture;
    texture.name = name.toStdString();
    texture.source = int(m_model.images.size() - 1);
    texture.sampler = repeat ? 0 : 1;
    m_model.textures.push_back(texture);
    return int(m_model.textures.size() - 1);
}

int GltfWriter::addMaterial(const MaterialSpec &look)
{
    tinygltf::Material material;
    material.name = look.name.toStdString();
    tinygltf::PbrMetallicRoughness &pbr = material.pbrMetallicRoughness;
    pbr.baseColorFactor = {look.baseColor.begin(), look.baseColor.end()};
    pbr.baseColorTexture.index = look.texture;
    pbr.metallicFactor = look.metallic;
    pbr.roughnessFactor = look.roughness;
    material.emissiveFactor = {look.emissive.x(), look.emissive.y(), look.emissive.z()};
    material.alphaMode = look.blend ? "BLEND" : "OPAQUE";
    material.doubleSided = look.doubleSided;
    if (look.unlit) {
        material.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object());
        if (std::find(m_model.extensionsUsed.begin(), m_model.extensionsUsed.end(), "KHR_materials_unlit")
            == m_model.extensionsUsed.end())
            m_model.extensionsUsed.push_back("KHR_materials_unlit");
    }
    m_model.materials.push_back(material);
    return int(m_model.materials.size() - 1);
}

template<typename T> int GltfWriter::addVertexAccessor(const QVector<T> &values, int type)
{
    const QByteArray bytes(reinterpret_cast<const char *>(values.constData()), qsizetype(values.size() * sizeof(T)));
    return addAccessor(addBufferView(bytes, TINYGLTF_TARGET_ARRAY_BUFFER), TINYGLTF_COMPONENT_TYPE_FLOAT, type,
                       size_t(values.size()));
}

int GltfWriter::addMesh(const QString &name, const QVector<Primitive> &primitives)
{
    tinygltf::Mesh mesh;
    mesh.name = name.toStdString();
    for (const Primitive &source : primitives) {
        const int positionAccessor = addVertexAccessor(source.positions, TINYGLTF_TYPE_VEC3);
        QVector3D lo = source.positions.value(0);
        QVector3D hi = lo;
        for (const QVector3D &p : source.positions) {
            lo = QVector3D(qMin(lo.x(), p.x()), qMin(lo.y(), p.y()), qMin(lo.z(), p.z()));
            hi = QVector3D(qMax(hi.x(), p.x()), qMax(hi.y(), p.y()), qMax(hi.z(), p.z()));
        }
        m_model.accessors[size_t(positionAccessor)].minValues = {lo.x(), lo.y(), lo.z()};
        m_model.accessors[size_t(positionAccessor)].maxValues = {hi.x(), hi.y(), hi.z()};

        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = source.material;
        primitive.attributes["POSITION"] = positionAccessor;
        primitive.attributes["NORMAL"] = addVertexAccessor(source.normals, TINYGLTF_TYPE_VEC3);
        if (!source.uvs.isEmpty())
            primitive.attributes["TEXCOORD_0"] = addVertexAccessor(source.uvs, TINYGLTF_TYPE_VEC2);
        const QByteArray indices(reinterpret_cast<const char *>(source.indices.constData()),
                                 qsizetype(source.indices.size() * 4));
        primitive.indices
            = addAccessor(addBufferView(indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
                          TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, size_t(source.indices.size()));
        mesh.primitives.push_back(primitive);
    }
    m_model.meshes.push_back(mesh);
    return int(m_model.meshes.size() - 1);
}

int GltfWriter::addNode(const QString &name, int mesh, const QVector3D &translation, const QQuaternion &rotation,
                        int parent)
{
    tinygltf::Node node;
    node.name = name.toStdString();
    node.mesh = mesh;
    if (!translation.isNull())
        node.translation = {translation.x(), translation.y(), translation.z()};
    if (!rotation.isIdentity())
        node.rotation = {rotation.x(), rotation.y(), rotation.z(), rotation.scalar()};
    m_model.nodes.push_back(node);
    const int index = int(m_model.nodes.size() - 1);
    if (parent >= 0)
        m_model.nodes[size_t(parent)].children.push_back(index);
    else
        m_model.scenes[0].nodes.push_back(index);
    return index;
}

void GltfWriter::setNodeScale(int node, const QVector3D &scale)
{
    m_model.nodes[size_t(node)].scale = {scale.x(), scale.y(), scale.z()};
}

void GltfWriter::setNodeMatrix(int node, const QMatrix4x4 &matrix)
{
    tinygltf::Node &target = m_model.nodes[size_t(node)];
    target.translation.clear();
    target.rotation.clear();
    target.matrix.assign(matrix.constData(), matrix.constData() + 16);
}

void GltfWriter::setNodeExtra(int node, const QString &key, bool value)
{
    tinygltf::Value::Object extras;
    if (m_model.nodes[size_t(node)].extras.IsObject())
        extras = m_model.nodes[size_t(node)].extras.Get<tinygltf::Value::Object>();
    extras[key.toStdString()] = tinygltf::Value(value);
    m_model.nodes[size_t(node)].extras = tinygltf::Value(extras);
}

bool GltfWriter::write(const QString &path, QString *error) const
{
    tinygltf::TinyGLTF writer;
    if (!writer.WriteGltfSceneToFile(&m_model, path.toStdString(), true, true, false, true)) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}
