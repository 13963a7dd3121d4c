/*
 * Finds the nearest triangle under a window point by casting a ray from the camera through the
 * node tree. pick() maps the point into the view, rayThrough() turns it into a scene-space ray,
 * and intersect() walks the visible nodes with a single best hit that nearer ones replace. For a
 * mesh, the ray is taken into the node's local space, tested against the subsets' boxes and then
 * against their triangles. Distances remain comparable between nodes because the ray parameter
 * means the same in local and scene space.
 */
#include "scenepicker.h"

#include "meshgeometry.h"
#include "scene.h"

#include <QQuickItem>
#include <QtMath>
#include <optional>
#include <utility>

namespace {

// Used as an absolute limit on a direction component in the box test, and as a relative one,
// scaled by the lengths involved, in the triangle test.
constexpr float Epsilon = 1e-7f;

// Whether the ray o + t d (t > 0) passes through the box: lets a subset's triangles be skipped at once.
bool meetsBox(const QVector3D &o, const QVector3D &d, const QVector3D &lo, const QVector3D &hi)
{
    // Narrows the range of t for which the ray is between both planes of an axis, one axis after
    // another. From z = 5 looking along -Z, a box from z = -1 to 1 gives 6 and 4, swapped to the
    // range 4 to 6. Starting tMin at 0 rules out boxes behind the origin.
    float tMin = 0.f;
    float tMax = 1e30f;
    for (int k = 0; k < 3; ++k) {
        // Practically parallel to this pair of planes: dividing would blow up, so the origin must
        // already lie between them.
        if (qAbs(d[k]) < Epsilon) {
            if (o[k] < lo[k] || o[k] > hi[k])
                return false;
            continue;
        }
        float t0 = (lo[k] - o[k]) / d[k];
        float t1 = (hi[k] - o[k]) / d[k];
        if (t0 > t1)
            std::swap(t0, t1);
        tMin = qMax(tMin, t0);
        tMax = qMin(tMax, t1);
        if (tMin > tMax)
            return false;
    }
    return true;
}

// Where the ray o + t d meets the triangle abc (Moller-Trumbore), as t > 0; nothing when it misses, grazes
// the plane or meets a back face that `backVisible` does not allow. `mirrored` swaps front and back.
std::optional<float> meetsTriangle(const QVector3D &o, const QVector3D &d, const QVector3D &a, const QVector3D &b,
                                   const QVector3D &c, bool backVisible, bool mirrored)
{
    const QVector3D e1 = b - a;
    const QVector3D e2 = c - a;
    const QVector3D p = QVector3D::crossProduct(d, e2);
    const float det = QVector3D::dotProduct(e1, p);
    // A ray grazing the triangle's plane sees nothing of it, whatever the mesh's units.
    if (qAbs(det) <= Epsilon * QVector3D::crossProduct(e1, e2).length() * d.length())
        return std::nullopt;
    // det > 0: the ray meets the counter-clockwise (front) side.
    const bool front = (det > 0) != mirrored;
    if (!front && !backVisible)
        return std::nullopt;
    const float inv = 1.f / det;
    const QVector3D toOrigin = o - a;
    // u and v are the hit's weights towards b and c; it is inside when neither is negative and
    // their sum is at most 1. For a = (0,0,0), b = (1,0,0), c = (0,1,0) and a ray from (0.25,
    // 0.25, 1) along -Z, det is 1, u and v are 0.25 and t is 1.
    const float u = QVector3D::dotProduct(toOrigin, p) * inv;
    if (u < 0.f || u > 1.f)
        return std::nullopt;
    const QVector3D q = QVector3D::crossProduct(toOrigin, e1);
    const float v = QVector3D::dotProduct(d, q) * inv;
    if (v < 0.f || u + v > 1.f)
        return std::nullopt;
    const float t = QVector3D::dotProduct(e2, q) * inv;
    if (t <= 0.f)
        return std::nullopt;
    return t;
}

// Keeps in `best` the nearest hit of the ray on the node's own triangles within the camera's planes.
void intersectMesh(const SceneNode &node, const MeshGeometry &geometry, const ScenePicker::Ray &ray, PickHit *best)
{
    const QMatrix4x4 toScene = node.sceneTransform();
    bool invertible = false;
    // A node scaled to zero along an axis has no inverse and no volume to hit, so it is passed
    // over.
    const QMatrix4x4 toLocal = toScene.inverted(&invertible);
    if (!invertible)
        return;
    // A mirroring transform turns the faces round.
    const bool mirrored = toScene.determinant() < 0;
    // The local direction must not be normalized: its changed length is what keeps t equal in both
    // spaces. Under a scale of 2, a triangle 6 scene units away is 3 local units away, but the
    // local direction is 0.5 long, so t is still 6.
    const QVector3D o = toLocal.map(ray.origin);
    const QVector3D d = toLocal.mapVector(ray.direction);
    const SceneData::Mesh &mesh = geometry.mesh();
    for (int s = 0; s < mesh.subsets.size(); ++s) {
        const SceneData::Subset &subset = mesh.subsets[s];
        // A flat subset has an empty box along one axis: widen it a little.
        const QVector3D margin(1e-4f, 1e-4f, 1e-4f);
        if (!meetsBox(o, d, subset.boundsMin - margin, subset.boundsMax + margin))
            continue;
        const bool doubleSided = geometry.isSubsetDoubleSided(s);
        // `end` is one past the subset's last index. The loop takes whole triples: with firstIndex
        // 6 and indexCount 7 it tests those at 6 and 9 and ignores the index left over at 12. The
        // second condition also stops it at the end of the mesh's own list.
        const quint32 end = subset.firstIndex + subset.indexCount;
        for (quint32 i = subset.firstIndex; i + 2 < end && i + 2 < quint32(mesh.indices.size()); i += 3) {
            const QVector3D &a = mesh.positions[int(mesh.indices[int(i)])];
            const QVector3D &b = mesh.positions[int(mesh.indices[int(i + 1)])];
            const QVector3D &c = mesh.positions[int(mesh.indices[int(i + 2)])];
            const std::optional<float> t = meetsTriangle(o, d, a, b, c, doubleSided, mirrored);
            if (!t)
                continue;
            const QVector3D hitPoint = ray.origin + ray.direction * *t;
            // The planes are measured along the viewing direction, not along the ray. A hit 10
            // units away on a ray 60 degrees off the axis has depth 5. A triangle outside the
            // planes is skipped without hiding those behind it.
            const float depth = QVector3D::dotProduct(hitPoint - ray.origin, ray.forward);
            if (depth < ray.nearPlane || depth > ray.farPlane)
                continue;
            // The comparison is strict, so of two hits at the same distance the first one met
            // stays.
            if (!best->isValid() || *t < best->distance) {
                best->node = node;
                best->distance = *t;
                best->scenePosition = hitPoint;
                best->subset = s;
            }
        }
    }
}

void intersectNode(const SceneNode &node, const ScenePicker::Ray &ray, const ScenePicker::Filter &accept, PickHit *best)
{
    // A hidden node ends the walk for its whole subtree. Refusing the pointer or failing the
    // filter, by contrast, leaves out just the node's own triangles, and its children are still
    // visited.
    if (!node.isVisible())
        return;
    auto *geometry = qobject_cast<MeshGeometry *>(node.object()->property("geometry").value<QObject *>());
    if (geometry && node.takesPointer() && (!accept || accept(node)))
        intersectMesh(node, *geometry, ray, best);
    const QList<SceneNode> children = node.children();
    for (const SceneNode &child : children)
        intersectNode(child, ray, accept, best);
}

} // namespace

ScenePicker::ScenePicker(const Scene *scene, const SceneNode &root)
    : m_scene(const_cast<Scene *>(scene))
    , m_root(root)
{ }

SceneNode ScenePicker::root() const
{
    // A null root is resolved at the time of the call, so the pick uses the scene's root as it is
    // then.
    if (!m_root.isNull() || !m_scene)
        return m_root;
    return m_scene->root();
}

PickHit ScenePicker::pick(const QPointF &windowPos) const
{
    return pick(windowPos, Filter());
}

PickHit ScenePicker::pick(const QPointF &windowPos, const Filter &accept) const
{
    if (!m_scene || !m_scene->viewItem())
        return PickHit();
    QQuickItem *view = m_scene->viewItem();
    Ray ray;
    if (!rayThrough(m_scene->camera().sceneTransform(), m_scene->fieldOfView(), view->size(),
                    view->mapFromScene(windowPos), &ray))
        return PickHit();
    // rayThrough() fills in the origin and directions alone; without these two lines the ray would
    // keep its wide default planes.
    ray.nearPlane = m_scene->nearPlane();
    ray.farPlane = m_scene->farPlane();
    return intersect(root(), ray, accept);
}

bool ScenePicker::rayThrough(const QMatrix4x4 &cameraTransform, float horizontalFov, const QSizeF &viewSize,
                             const QPointF &viewPos, Ray *ray)
{
    const qreal w = viewSize.width();
    const qreal h = viewSize.height();
    if (w <= 0 || h <= 0 || viewPos.x() < 0 || viewPos.y() < 0 || viewPos.x() > w || viewPos.y() > h)
        return false;
    // On an 800 by 400 view with a 90 degree field, halfWidth is 1 and halfHeight 0.5. The point
    // (600, 100) becomes 0.5, 0.5 in normalized coordinates, so the local direction is (0.5, 0.25,
    // -1) before normalizing. View y grows downwards, hence the flipped sign in ndcY.
    const float halfWidth = float(qTan(qDegreesToRadians(qreal(horizontalFov)) / 2));
    const float halfHeight = halfWidth * float(h / w);
    const float ndcX = float(2 * viewPos.x() / w - 1);
    const float ndcY = float(1 - 2 * viewPos.y() / h);
    const QVector3D local(ndcX * halfWidth, ndcY * halfHeight, -1.f);
    // map() applies the camera's translation, which a position needs; mapVector() leaves it out,
    // as directions require.
    ray->origin = cameraTransform.map(QVector3D());
    ray->direction = cameraTransform.mapVector(local).normalized();
    ray->forward = cameraTransform.mapVector(QVector3D(0, 0, -1)).normalized();
    return !ray->direction.isNull();
}

PickHit ScenePicker::intersect(const SceneNode &root, const Ray &ray, const Filter &accept)
{
    PickHit best;
    // intersectNode() checks a node's own visibility on the way down, so hidden ancestors above
    // the starting root have to be ruled out here.
    if (!root.isNull() && root.isShownInScene())
        intersectNode(root, ray, accept, &best);
    return best;
}
