/*
 * Assembles a minimal rotor scene and writes it as glTF. Materials come first, then the meshes
 * that refer to them, then the nodes that refer to meshes and parents, because each step needs the
 * indices returned by the one before. Leaving out a node's name skips the node, while leaving out
 * the material's name only renames it.
 */
#include "menuscenefixture.h"

#include "gltfwriter.h"

namespace {

GltfWriter::MaterialSpec look(const QString &name, const std::array<double, 4> &color)
{
    GltfWriter::MaterialSpec material;
    material.name = name;
    material.baseColor = color;
    material.roughness = 0.8f;
    // A quad has one front face; double-sided keeps it visible when it is turned away.
    material.doubleSided = true;
    return material;
}

// A w x h quad in the XY plane centred at the origin, facing +Z.
int quad(GltfWriter &w, const QString &name, float width, float height, int material)
{
    // Half the size is subtracted to centre it: 3 x 0.4 spans x -1.5 to 1.5 and y -0.2 to 0.2.
    return w.addMesh(name, {GltfWriter::quad(QRectF(-width / 2, -height / 2, width, height), material)});
}

} // namespace

bool MenuSceneFixture::write(const QString &filePath, const QStringList &omit)
{
    GltfWriter w;
    const auto kept = [&omit](const char *name) {
        return !omit.contains(QLatin1String(name));
    };
    const int grey = w.addMaterial(look(QStringLiteral("backgroundMat"), {{0.3, 0.3, 0.35, 1}}));
    const int metal = w.addMaterial(look(QStringLiteral("metal"), {{0.7, 0.7, 0.75, 1}}));
    // Without "helperMat" the material is still written, as "otherMat", so "Helper" keeps a valid
    // material and only the lookup by name fails.
    const int blue = w.addMaterial(
        look(kept("helperMat") ? QStringLiteral("helperMat") : QStringLiteral("otherMat"), {{0.2, 0.4, 1, 1}}));
    const int wall = quad(w, QStringLiteral("wall"), 60, 60, grey);
    const int hub = quad(w, QStringLiteral("hub"), 2, 0.5, metal);
    const int blade = quad(w, QStringLiteral("blade"), 3, 0.4f, metal);
    const int hand = quad(w, QStringLiteral("hand"), 0.5, 0.5, blue);
    const int tip = quad(w, QStringLiteral("tip"), 0.5, 0.4f, metal);

    if (kept("background"))
        w.addNode(QStringLiteral("background"), wall, {0, 0, -10});
    // -1 means no mesh.
    if (kept("CameraPivot"))
        w.addNode(QStringLiteral("CameraPivot"), -1);
    const char *floors[] = {"etage_4", "etage_1", "etage_2", "etage_3"};
    // Paired with floors by index: "etage_4" is the lowest at -2 and "etage_1" the highest at 2.7.
    const float heights[] = {-2, 2.7f, 1.3f, -0.5f};
    for (int i = 0; i < 4; ++i) {
        if (!kept(floors[i]))
            continue;
        const QString floor = QLatin1String(floors[i]);
        const int node = w.addNode(floor, hub, {0, heights[i], 0});
        // Positions are relative to the parent. The hub reaches x 1 and the blade covers 1 to 4;
        // the tip, centred at 4.5 from the hub, covers 4.25 to 4.75, just past the blade's end.
        const int pale = w.addNode(floor + QStringLiteral("_pale_a"), blade, {2.5, 0, 0}, {}, node);
        // Index 1 is "etage_1", the one floor whose blade has a tip.
        if (i == 1 && kept("etage_1_pale_a_tip"))
            w.addNode(QStringLiteral("etage_1_pale_a_tip"), tip, {2, 0, 0}, {}, pale);
    }
    if (kept("loose_blade"))
        w.addNode(QStringLiteral("loose_blade"), blade, {6, 4, 0});
    if (kept("Helper"))
        w.addNode(QStringLiteral("Helper"), hand, {-7, 1.3f, 1});
    QString error;
    // Only success or failure is passed on; the error text is dropped.
    return w.write(filePath, &error);
}
