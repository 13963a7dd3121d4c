/*
 * Builds two small glTF scenes for tests and writes them to a file. Each add call on the writer
 * returns an index that the next kind of object refers to, so textures come before the materials
 * that use them, materials before meshes, and meshes and parent nodes before the nodes that name
 * them. The first scene is a set of flat squares and empty named nodes, the second pairs a damaged
 * mesh with a sound one.
 */
#include "scenefixture.h"

#include "gltfwriter.h"

#include <QImage>

namespace {

// Unlit materials show their base colour unchanged by any light, so a test can expect exact
// pixels. A texture of -1 means none.
GltfWriter::MaterialSpec look(const char *name, const std::array<double, 4> &color, bool doubleSided, bool unlit,
                              int texture = -1)
{
    GltfWriter::MaterialSpec material;
    material.name = QLatin1String(name);
    material.baseColor = color;
    material.roughness = 0.8f;
    material.texture = texture;
    material.doubleSided = doubleSided;
    material.unlit = unlit;
    return material;
}

// Takes the centre, while QRectF wants a corner: quad(-1, 0, 1, 1) runs from -1.5 to -0.5 in x and
// from -0.5 to 0.5 in y.
GltfWriter::Primitive quad(float cx, float cy, float w, float h, int material)
{
    return GltfWriter::quad(QRectF(cx - w / 2, cy - h / 2, w, h), material);
}

// Image rows 0 to 3, the top half, are green and rows 4 to 7 blue, so a texture shown upside down
// is noticed.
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
    GltfWriter w;
    const int red = w.addMaterial(look("red", {{1, 0, 0, 1}}, false, true));
    const int picture = w.addTexture(QStringLiteral("picture"), twoHalves());
    const int textured = w.addMaterial(look("textured", {{1, 1, 1, 1}}, false, true, picture));
    const int blue = w.addMaterial(look("blue", {{0, 0, 1, 1}}, false, true));
    const int single = w.addMaterial(look("single", {{1, 0, 1, 1}}, false, true));
    const int doubleSided = w.addMaterial(look("double", {{1, 1, 0, 1}}, true, true));
    const int grey = w.addMaterial(look("grey", {{0.5, 0.5, 0.5, 1}}, false, false));

    const int quadRed = w.addMesh(QStringLiteral("quad_red"), {quad(0, 0, 1, 1, red)});
    const int quadTextured = w.addMesh(QStringLiteral("quad_textured"), {quad(0, 0, 1, 1, textured)});
    // One mesh with two materials; the squares leave a gap one unit wide between x -0.5 and 0.5.
    const int twoParts = w.addMesh(QStringLiteral("two_parts"), {quad(-1, 0, 1, 1, red), quad(1, 0, 1, 1, blue)});
    const int quadSingle = w.addMesh(QStringLiteral("quad_single"), {quad(0, 0, 1, 1, single)});
    const int quadDouble = w.addMesh(QStringLiteral("quad_double"), {quad(0, 0, 1, 1, doubleSided)});
    const int wall = w.addMesh(QStringLiteral("wall"), {quad(0, 0, 20, 20, grey)});

    // A mesh of -1 makes a node without geometry. Its offset adds to the children's, which end up
    // at (-1, 1.5) and (1, 1.5).
    const int parent = w.addNode(QStringLiteral("parent"), -1, {0, 1.5f, 0});
    w.addNode(QStringLiteral("child_a"), quadRed, {-1, 0, 0}, {}, parent);
    w.addNode(QStringLiteral("child_b"), quadTextured, {1, 0, 0}, {}, parent);
    // Scaling y by 2 stretches the squares to run from -1 to 1.
    w.setNodeScale(w.addNode(QStringLiteral("multi"), twoParts), {1, 2, 1});
    // Scalar 0 and y 1 is a turn of 180 degrees about the y axis. It shows the back of a square,
    // which only a double-sided material draws.
    const QQuaternion halfTurn(0, 0, 1, 0);
    w.addNode(QStringLiteral("one_sided"), quadSingle, {-1, -1.5f, 0}, halfTurn);
    // The same half turn, given as a matrix.
    w.setNodeMatrix(w.addNode(QStringLiteral("two_sided"), quadDouble),
                    QMatrix4x4(-1, 0, 0, 1, 0, 1, 0, -1.5f, 0, 0, -1, 0, 0, 0, 0, 1));
    // Three units behind the other squares, and the only mesh with a lit material.
    w.addNode(QStringLiteral("backdrop"), wall, {0, 0, -3});

    // Empty nodes with repeated names: "deep" lies under groupA/inner and under groupB, "dup"
    // under groupA and at the top level. A name alone does not identify them.
    const int groupA = w.addNode(QStringLiteral("groupA"), -1);
    const int inner = w.addNode(QStringLiteral("inner"), -1, {}, {}, groupA);
    w.addNode(QStringLiteral("deep"), -1, {}, {}, inner);
    w.addNode(QStringLiteral("dup"), -1, {}, {}, groupA);
    const int groupB = w.addNode(QStringLiteral("groupB"), -1);
    w.addNode(QStringLiteral("deep"), -1, {}, {}, groupB);
    w.addNode(QStringLiteral("dup"), -1);
    QString error;
    return w.write(filePath, &error);
}

bool SceneFixture::writeBrokenMesh(const QString &filePath)
{
    GltfWriter w;
    const int red = w.addMaterial(look("red", {{1, 0, 0, 1}}, false, true));
    GltfWriter::Primitive broken = quad(0, 0, 1, 1, red);
    // Far beyond the corners of a square, so this mesh refers to a vertex that does not exist.
    broken.indices.last() = 99;
    w.addNode(QStringLiteral("broken"), w.addMesh(QStringLiteral("broken"), {broken}));
    // Comes after the broken node, so a reader that gives up at the first bad mesh never reaches
    // it.
    w.addNode(QStringLiteral("good"), w.addMesh(QStringLiteral("good"), {quad(0, 0, 1, 1, red)}));
    QString error;
    return w.write(filePath, &error);
}
