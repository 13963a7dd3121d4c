/*
 * Assembles the rotor menu as nodes, meshes, materials and textures in one GltfWriter, then has it
 * saved. The constructor registers the shared metals and the hub mesh and keeps their indices in
 * members, which the add methods later pass to the writer as plain integers. write() adds the
 * backdrop, the fixed parts, the floors from the table in floors() and the hint, in that order,
 * before the model goes to disk. Pictures come from the TexturePainter and shapes from
 * RotorGeometry, so what is decided here is names, placement and looks.
 */
#include "rotorscene.h"

#include "rotorgeometry.h"

namespace {

// The camera pivot sits halfway between the top and the bottom floors, so that the rotor is centred.
const QVector3D pivotPosition(0.f, 0.35f, 0.f);
// The height equals that of etage_2. A z of 5.9 lies 0.5 beyond the blade tips
// (RotorGeometry::bladeTip is 5.4), so the hint stays in front of the blades for a camera on +Z.
const QVector3D hintStart(-7.f, 1.3f, 5.9f);
const float bladePitch = 12.f;

// A quarter turn about X takes local +Z to world -Y and local +Y to world +Z. Turning a floor by
// -90 degrees about its own Z is thus +90 about world Y, which carries the blade at the front (+Z)
// to +X, the visitor's right.
QQuaternion floorTurn()
{
    return QQuaternion::fromAxisAndAngle(1, 0, 0, 90);
}

} // namespace

// Floors run from top to bottom. A phase of 0 points the first blade straight at +Z; half a blade
// step puts a gap there instead: 30 with six blades (step 60), 22.5 with eight (step 45). The
// strings in the first and third places and the blade names become node names in the model, so
// code that looks nodes up by name depends on them.
QVector<RotorScene::Floor> RotorScene::floors()
{
    return {
        {QStringLiteral("etage_1"),
         2.7f,
         QStringLiteral("menu_1"),
         QStringLiteral("COMPANY"),
         0.f,
         {{QStringLiteral("etage_1_pale_company_news"), QStringLiteral("NEWS")},
          {QStringLiteral("etage_1_pale_key_figures"), QStringLiteral("KEY FIGURES")},
          {QStringLiteral("etage_1_pale_history"), QStringLiteral("OUR STORY")},
          {QStringLiteral("etage_1_pale_values"), QStringLiteral("OUR VALUES")},
          {QStringLiteral("etage_1_pale_innovation"), QStringLiteral("INNOVATION")},
          {QStringLiteral("etage_1_pale_people"), QStringLiteral("OUR PEOPLE")}}},
        {QStringLiteral("etage_2"),
         1.3f,
         QStringLiteral("menu_2"),
         QStringLiteral("SERVICES"),
         30.f,
         {{QStringLiteral("etage_2_pale_services_1_network"), QStringLiteral("SERVICE NETWORK")},
          {QStringLiteral("etage_2_pale_services_2"), QStringLiteral("MAINTENANCE")},
          {QStringLiteral("etage_2_pale_services_3"), QStringLiteral("TRAINING")},
          {QStringLiteral("etage_2_pale_services_4"), QStringLiteral("PARTS & LOGISTICS")},
          {QStringLiteral("etage_2_pale_services_5"), QStringLiteral("SUPPORT 24/7")},
          {QStringLiteral("etage_2_pale_services_6"), QStringLiteral("ENGINE HEALTH")}}},
        {QStringLiteral("etage_3"),
         -0.5f,
         QStringLiteral("polymsh_detached1"),
         QStringLiteral("PRODUCTS"),
         0.f,
         {{QStringLiteral("etage_3_pale_range_light"), QStringLiteral("LIGHT RANGE")},
          {QStringLiteral("etage_3_pale_range_medium"), QStringLiteral("MEDIUM RANGE")},
          {QStringLiteral("etage_3_pale_range_heavy"), QStringLiteral("HEAVY RANGE")},
          {QStringLiteral("etage_3_pale_korr_w51"), QStringLiteral("KORR W51")},
          {QStringLiteral("etage_3_pale_dunet"), QStringLiteral("DUNET")},
          {QStringLiteral("etage_3_pale_pavik_w62"), QStringLiteral("PAVIK W62")}}},
        {QStringLiteral("etage_4"),
         -2.f,
         QStringLiteral("patch_titres_menu"),
         QStringLiteral("MISSIONS"),
         22.5f,
         {{QStringLiteral("etage_4_pale_army"), QStringLiteral("ARMY")},
          {QStringLiteral("etage_4_pale_ems"), QStringLiteral("EMS")},
          {QStringLiteral("etage_4_pale_offshore"), QStringLiteral("OFFSHORE")},
          {QStringLiteral("etage_4_pale_police"), QStringLiteral("POLICE")},
          {QStringLiteral("etage_4_pale_sar"), QStringLiteral("SAR")},
          {QStringLiteral("etage_4_pale_tourism"), QStringLiteral("TOURISM")},
          {QStringLiteral("etage_4_pale_utility"), QStringLiteral("UTILITY")},
          {QStringLiteral("etage_4_pale_vip"), QStringLiteral("VIP")}}},
    };
}

RotorScene::RotorScene()
{
    GltfWriter::MaterialSpec metal;
    metal.name = QStringLiteral("metal_brushed");
    metal.texture = m_writer.addTexture(QStringLiteral("brushed_metal"), m_painter.brushedMetal());
    metal.metallic = 0.65f;
    metal.roughness = 0.32f;
    // A little self-light keeps the metal readable however the viewer lights the scene.
    metal.emissive = QVector3D(0.10f, 0.11f, 0.13f);
    m_metal = m_writer.addMaterial(metal);

    // Copied after the texture index is set, so the edge shares the brushed picture, metalness and
    // self-light of the hub metal; only name, tint and roughness differ. glTF base colours are
    // linear, hence the conversion from the QColor.
    GltfWriter::MaterialSpec edge = metal;
    edge.name = QStringLiteral("metal_blade_edge");
    edge.baseColor = GltfWriter::linearColour(QColor(0xe6, 0xea, 0xf0));
    edge.roughness = 0.25f;
    m_bladeEdge = m_writer.addMaterial(edge);

    GltfWriter::MaterialSpec dark;
    dark.name = QStringLiteral("metal_deep_blue");
    dark.texture = m_writer.addTexture(QStringLiteral("deep_blue_metal"), m_painter.darkMetal());
    dark.metallic = 0.55f;
    dark.roughness = 0.4f;
    dark.emissive = QVector3D(0.03f, 0.06f, 0.12f);
    m_darkMetal = m_writer.addMaterial(dark);

    const MeshBuilder hub = RotorGeometry::hub();
    const MeshBuilder groove = RotorGeometry::hubGroove();
    const MeshBuilder vanes = RotorGeometry::hubVanes();
    // Stored once and referenced by a node on each floor, so the hub geometry is not duplicated
    // per floor.
    m_hubMesh = m_writer.addMesh(QStringLiteral("moyeu"),
                                 {hub.primitive(m_metal), groove.primitive(m_darkMetal), vanes.primitive(m_bladeEdge)});
}

void RotorScene::addBackdrop()
{
    GltfWriter::MaterialSpec look;
    look.name = QStringLiteral("backgroundMat");
    // Without repeat, the picture's edge colour fills the sphere where u and v leave [0, 1];
    // wrapping would show copies of the picture there.
    look.texture = m_writer.addTexture(QStringLiteral("backdrop"), m_painter.backdrop(), false);
    look.unlit = true;
    const int material = m_writer.addMaterial(look);
    // The centre is built into the vertices, so the node below needs no translation.
    const MeshBuilder sphere = RotorGeometry::backdrop(pivotPosition);
    m_writer.addNode(QStringLiteral("background"),
                     m_writer.addMesh(QStringLiteral("background"), {sphere.primitive(material)}));
}

void RotorScene::addStaticParts()
{
    // Mesh -1 makes an empty node: it only marks a position.
    m_writer.addNode(QStringLiteral("CameraPivot"), -1, pivotPosition);
    const MeshBuilder shaft = RotorGeometry::shaft();
    m_writer.addNode(QStringLiteral("arbre"), m_writer.addMesh(QStringLiteral("arbre"), {shaft.primitive(m_metal)}));
    const MeshBuilder pedestal = RotorGeometry::pedestal();
    m_writer.addNode(QStringLiteral("socle"),
                     m_writer.addMesh(QStringLiteral("socle"), {pedestal.primitive(m_darkMetal)}));
}

// The floor node holds no mesh itself. Hub, title band and blades are its children without any
// transform of their own, so turning or moving that one node carries the whole floor along, and
// their geometry has to be in the floor's turned frame already.
void RotorScene::addFloor(const Floor &floor)
{
    const int node = m_writer.addNode(floor.node, -1, QVector3D(0.f, floor.height, 0.f), floorTurn());
    m_writer.addNode(floor.node + QStringLiteral("_moyeu"), m_hubMesh, {}, {}, node);

    GltfWriter::MaterialSpec band;
    band.name = floor.titleNode + QStringLiteral("_mat");
    // The theme is drawn four times into a single picture, so it can be read from several sides as
    // the floor turns.
    band.texture = m_writer.addTexture(floor.titleNode, m_painter.titleBand(floor.theme, 4));
    band.unlit = true;
    const MeshBuilder collar = RotorGeometry::collar();
    m_writer.addNode(floor.titleNode, m_writer.addMesh(floor.titleNode, {collar.primitive(m_writer.addMaterial(band))}),
                     {}, {}, node);

    // Blades are spread evenly whatever their number: etage_2 gets 30, 90, 150 up to 330 degrees.
    // With no blades the loop is skipped and the step goes unused.
    const float step = 360.f / float(floor.blades.size());
    for (int i = 0; i < floor.blades.size(); ++i) {
        const Blade &blade = floor.blades[i];
        MeshBuilder faces;
        MeshBuilder edges;
        RotorGeometry::blade(floor.phaseDegrees + step * float(i), bladePitch, &faces, &edges);
        GltfWriter::MaterialSpec label;
        label.name = blade.name + QStringLiteral("_mat");
        // Each label is a separate picture and so needs its own material, while the rim reuses the
        // shared edge metal.
        label.texture = m_writer.addTexture(blade.name, m_painter.bladeLabel(blade.label), false);
        label.unlit = true;
        const int labelMaterial = m_writer.addMaterial(label);
        m_writer.addNode(blade.name,
                         m_writer.addMesh(blade.name, {faces.primitive(labelMaterial), edges.primitive(m_bladeEdge)}),
                         {}, {}, node);
    }
}

void RotorScene::addHelper()
{
    GltfWriter::MaterialSpec look;
    look.name = QStringLiteral("helperMat");
    look.texture = m_writer.addTexture(QStringLiteral("helper"), m_painter.hintPointer(), false);
    look.unlit = true;
    look.blend = true;
    const int material = m_writer.addMaterial(look);
    // The hint rests outside the view (x -7) until its first run, which fades it in from hidden. Its panel
    // hangs below the floor's blades, so that the hint, once still, covers the gap between floors rather
    // than a blade.
    const MeshBuilder panel = RotorGeometry::hintPanel(0.6f, -0.4f);
    // No parent is given, so the hint stays put while the floors turn.
    const int node = m_writer.addNode(
        QStringLiteral("Helper"), m_writer.addMesh(QStringLiteral("Helper"), {panel.primitive(material)}), hintStart);
    m_writer.setNodeExtra(node, QStringLiteral("pickable"), false);
}

// Call once per object: the add methods append to m_writer, and a second call would add the whole
// scene again. The result and the error text come from the writer.
bool RotorScene::write(const QString &path, QString *error)
{
    addBackdrop();
    addStaticParts();
    for (const Floor &floor : floors())
        addFloor(floor);
    addHelper();
    return m_writer.write(path, error);
}
