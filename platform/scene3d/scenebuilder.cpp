/*
 * Makes the Qt Quick 3D objects for a loaded scene by instantiating small QML texts from C++ and
 * setting their properties by name. The order matters: textures come first, since materials refer
 * to them, then materials, since models list them, then the node tree from the roots down.
 * References between these stages are plain indices into the SceneData vectors, so the lists built
 * here keep the same positions as their sources. A failure to make a material or node ends the
 * build with a reason, while a missing picture is logged and passed over.
 */
#include "scenebuilder.h"

#include "debuglog.h"
#include "meshgeometry.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QQuick3DObject>
#include <QQuick3DTextureData>
#include <cmath>

namespace {

// Qt Quick 3D's enumeration values, set through properties.
constexpr int BackFaceCulling = 1;
constexpr int NoCulling = 3;
constexpr int NoLighting = 0;
constexpr int FragmentLighting = 1;
constexpr int AlphaDefault = 0;
constexpr int AlphaMask = 1;
constexpr int AlphaBlend = 2;

const char NodeQml[] = "import QtQuick3D\nNode {}\n";
// We pick ourselves; Qt Quick 3D's picking stays off.
const char ModelQml[] = "import QtQuick3D\nModel { pickable: false }\n";
const char MaterialQml[] = "import QtQuick3D\nPrincipledMaterial {}\n";
const char TextureQml[] = "import QtQuick3D\nTexture { generateMipmaps: true; mipFilter: Texture.Linear }\n";

// glTF colours are linear; QColor values are sRGB.
float toSrgb(float linear)
{
    // Clamping comes first because std::pow of a negative base with a fractional exponent is NaN.
    // Near black the curve is a straight line: 0.002 gives about 0.026, while 0.5 takes the power
    // branch and gives about 0.735.
    linear = qBound(0.f, linear, 1.f);
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.f / 2.4f) - 0.055f;
}

// Holds one component per kind of object, so a QML text is set once and instantiated as often as
// needed. Check errors() before making anything. The objects outlive the factory, since they
// belong to the owner and not to the components.
class Factory
{
public:
    Factory(QQmlEngine *engine, QObject *owner)
        : m_owner(owner)
        , m_node(engine)
        , m_model(engine)
        , m_material(engine)
        , m_texture(engine)
    {
        m_node.setData(NodeQml, QUrl());
        m_model.setData(ModelQml, QUrl());
        m_material.setData(MaterialQml, QUrl());
        m_texture.setData(TextureQml, QUrl());
    }

    QString errors() const
    {
        for (const QQmlComponent *c : {&m_node, &m_model, &m_material, &m_texture}) {
            if (c->isError())
                return c->errorString().trimmed();
        }
        return QString();
    }

    QQuick3DObject *node() { return make(m_node); }
    QQuick3DObject *model() { return make(m_model); }
    QQuick3DObject *material() { return make(m_material); }
    QQuick3DObject *texture() { return make(m_texture); }

private:
    // Returns nullptr when creation fails or yields something that is not a 3D object; in the
    // second case the stray object is deleted here, as nobody else holds it.
    QQuick3DObject *make(QQmlComponent &component)
    {
        QObject *made = component.create();
        auto *object = qobject_cast<QQuick3DObject *>(made);
        if (!object) {
            delete made;
            return nullptr;
        }
        // This is QObject ownership and decides lifetime alone. It puts nothing in the scene;
        // buildNode does that with setParentItem.
        object->setParent(m_owner);
        return object;
    }

    QObject *m_owner;
    QQmlComponent m_node;
    QQmlComponent m_model;
    QQmlComponent m_material;
    QQmlComponent m_texture;
};

// Expects four bytes per pixel with alpha last, so pixel x = 2 has its alpha at byte 11. One pixel
// below 255 is enough to stop the scan.
bool hasTransparentPixel(const QImage &rgba)
{
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar *line = rgba.constScanLine(y);
        for (int x = 0; x < rgba.width(); ++x) {
            if (line[4 * x + 3] != 255)
                return true;
        }
    }
    return false;
}

QQuick3DObject *makeTexture(Factory &factory, const QImage &image, QObject *owner)
{
    QQuick3DObject *texture = factory.texture();
    if (!texture)
        return nullptr;
    // The pixel data is an object of its own that the texture refers to through a property, so it
    // gets an owner too. The image's bytes are handed over as one block declared RGBA8, so the
    // image must already be in that layout.
    auto *data = new QQuick3DTextureData;
    data->setParent(owner);
    data->setSize(image.size());
    data->setFormat(QQuick3DTextureData::RGBA8);
    data->setHasTransparency(hasTransparentPixel(image));
    // Texture data rows go to the GPU as they are, so the picture's first row meets v = 0: glTF's own
    // convention, so the file's texture coordinates are used unchanged.
    data->setTextureData(QByteArray(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())));
    texture->setProperty("textureData", QVariant::fromValue(data));
    return texture;
}

// A null `texture` is allowed and leaves the material with its plain base colour; a null result
// means that the material object itself could not be made.
QQuick3DObject *makeMaterial(Factory &factory, const SceneData::Material &source, QQuick3DObject *texture)
{
    QQuick3DObject *material = factory.material();
    if (!material)
        return nullptr;
    material->setObjectName(source.name);
    // Red, green and blue go through the sRGB curve, but alpha is a coverage value and is merely
    // clamped.
    const QVector4D &c = source.baseColor;
    material->setProperty("baseColor",
                          QColor::fromRgbF(toSrgb(c.x()), toSrgb(c.y()), toSrgb(c.z()), qBound(0.f, c.w(), 1.f)));
    material->setProperty("metalness", qBound(0.f, source.metalness, 1.f));
    material->setProperty("roughness", qBound(0.f, source.roughness, 1.f));
    material->setProperty("emissiveFactor", source.emissive);
    material->setProperty("cullMode", source.doubleSided ? NoCulling : BackFaceCulling);
    material->setProperty("lighting", source.unlit ? NoLighting : FragmentLighting);
    switch (source.alphaMode) {
    case SceneData::AlphaMode::Mask:
        material->setProperty("alphaMode", AlphaMask);
        material->setProperty("alphaCutoff", source.alphaCutoff);
        break;
    case SceneData::AlphaMode::Blend:
        material->setProperty("alphaMode", AlphaBlend);
        break;
    case SceneData::AlphaMode::Opaque:
        // Default rather than Opaque, so that the fade value (opacity) still shows.
        material->setProperty("alphaMode", AlphaDefault);
        break;
    }
    // The map property has a specific texture type, while we hold a general object pointer.
    // QQmlProperty::write accepts a QObject pointer and matches it to the property's type.
    if (texture)
        QQmlProperty::write(material, QStringLiteral("baseColorMap"), QVariant::fromValue<QObject *>(texture));
    return material;
}

// What the whole recursion of buildNode shares. It holds references to the caller's data and to
// build()'s local factory, so it must not outlive that call.
struct Context
{
    const SceneData &data;
    Factory &factory;
    QObject *owner;
    const QList<QQuick3DObject *> &materials;
    QQuick3DObject *fallbackMaterial;
    // Same positions as SceneData::meshes. Shared pointers let several nodes that name one mesh
    // give their geometries the same mesh data.
    QVector<QSharedPointer<const SceneData::Mesh>> meshes;
};

// Makes one node and then its descendants, depth first. `index`, and a `mesh` index that is not
// negative, must be within their vectors, as they are used unchecked; material indices are checked
// below. False means that an object could not be made, and it passes straight up to build().
bool buildNode(Context &context, int index, QQuick3DObject *parent, int depth)
{
    const SceneData::Node &source = context.data.nodes[index];
    const SceneData::Mesh *mesh = source.mesh >= 0 ? context.meshes[source.mesh].data() : nullptr;
    // A mesh without subsets has nothing to draw, so it becomes a plain Node, which still carries
    // its transform and children.
    const bool drawn = mesh && !mesh->subsets.isEmpty();
    QQuick3DObject *node = drawn ? context.factory.model() : context.factory.node();
    if (!node)
        return false;
    node->setObjectName(source.name);
    node->setProperty("position", source.translation);
    node->setProperty("rotation", source.rotation);
    node->setProperty("scale", source.scale);
    if (drawn) {
        QVector<bool> doubleSided;
        // One material is appended per subset, in subset order, and `doubleSided` grows in step
        // with it. Leaving an entry out would pair later subsets with the wrong material or flag.
        QQmlListReference list(node, "materials");
        for (const SceneData::Subset &subset : mesh->subsets) {
            QQuick3DObject *material = subset.material >= 0 && subset.material < context.materials.size()
                ? context.materials[subset.material]
                : context.fallbackMaterial;
            // An index out of range yields false, which agrees with the one-sided fallback
            // material chosen above, so picking and drawing treat the back faces alike.
            doubleSided.append(subset.material >= 0 && subset.material < context.data.materials.size()
                               && context.data.materials[subset.material].doubleSided);
            list.append(material);
        }
        auto *geometry = new MeshGeometry(context.meshes[source.mesh], doubleSided);
        geometry->setParent(context.owner);
        node->setProperty("geometry", QVariant::fromValue<QQuick3DGeometry *>(geometry));
    }
    node->setParentItem(parent);
    // Limits the recursion. A node at depth 513 is still made and placed, but its children are
    // left out, and returning true lets the rest of the scene be built.
    if (depth > 512) {
        qCDebug(lcScene3d) << "nodes nested too deep under" << source.name;
        return true;
    }
    for (int child : source.children) {
        if (!buildNode(context, child, node, depth + 1))
            return false;
    }
    return true;
}

} // namespace

SceneBuilder::SceneBuilder(QQmlEngine *engine)
    : m_engine(engine)
{ }

bool SceneBuilder::build(const SceneData &data, QQuick3DObject *parent, QObject *owner,
                         QList<QQuick3DObject *> *materials, QString *errorText)
{
    Factory factory(m_engine, owner);
    const QString problem = factory.errors();
    if (!problem.isEmpty()) {
        *errorText = QStringLiteral("Qt Quick 3D objects cannot be made: %1").arg(problem);
        return false;
    }

    // Keeps one slot per image, null where the image is null or its texture fails, so that
    // baseColorImage can index it directly.
    QVector<QQuick3DObject *> textures(data.images.size(), nullptr);
    for (int i = 0; i < data.images.size(); ++i) {
        if (!data.images[i].isNull())
            textures[i] = makeTexture(factory, data.images[i], owner);
    }
    materials->clear();
    for (const SceneData::Material &source : data.materials) {
        // value() returns a null pointer for an index past the end, so a bad picture reference
        // costs the material its picture and not the whole build.
        QQuick3DObject *texture = source.baseColorImage >= 0 ? textures.value(source.baseColorImage) : nullptr;
        if (source.baseColorImage >= 0 && !texture)
            qCDebug(lcScene3d) << "material" << source.name << "keeps no picture";
        QQuick3DObject *material = makeMaterial(factory, source, texture);
        // Skipping a failed material would shift those after it and break the indices that subsets
        // use, so the build stops. Objects made so far stay with `owner`.
        if (!material) {
            *errorText = QStringLiteral("material \"%1\" cannot be made").arg(source.name);
            return false;
        }
        materials->append(material);
    }
    // glTF's default material: plain white, one-sided.
    QQuick3DObject *fallback = makeMaterial(factory, SceneData::Material(), nullptr);

    // The fallback travels in the context and is not appended to `materials`, so the caller's list
    // matches the file's materials one for one.
    Context context {data, factory, owner, *materials, fallback, {}};
    for (const SceneData::Mesh &mesh : data.meshes)
        context.meshes.append(QSharedPointer<const SceneData::Mesh>::create(mesh));
    for (int root : data.roots) {
        if (!buildNode(context, root, parent, 0)) {
            *errorText = QStringLiteral("node \"%1\" cannot be made").arg(data.nodes[root].name);
            return false;
        }
    }
    return true;
}
