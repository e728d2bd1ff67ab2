/*
 * Intersects solids with rays running along -z at a given (x, y), returning the frontmost entry
 * point. Each intersect writes into hit only when its point has a larger z than hit already holds,
 * so one Hit can be passed through several shapes. Polyhedron is an intersection of half-spaces,
 * Sphere can tilt normals per noise cell, Capsule is a swept sphere, and Mound is a noisy height
 * field. Constructors fill m_bounds with the x-y extent used for quick rejection. Besides point
 * and normal, intersect also sets thickness, a face id and a material index.
 */
#include "shapes.h"

#include "noise.h"

#include <cmath>

namespace pictures {

namespace {
// Capsule rays start at z = kFar, and Polyhedron uses it as the initial, unbounded entry/exit
// interval.
constexpr double kFar = 1e5; // ray start, well in front of everything
}

// --- Polyhedron -------------------------------------------------------------------

Polyhedron::Polyhedron(const std::vector<Face>& faces, const Vec3& centre, const Mat3& rotation,
                       double scale)
    : m_centre(centre), m_inverse(rotation.transposed()), m_scale(scale)
{
    for (const Face& f : faces) {
        // Rotates each face into the scene, scaling and shifting its offset, so plane i keeps the
        // points p with dot(n, p) <= d.
        const Vec3 n = normalized(rotation * normalized(f.normal));
        m_planes.push_back({n, f.distance * scale + dot(n, centre)});
    }
    // Corners: every triple of planes whose meeting point lies inside all the others.
    const std::size_t count = m_planes.size();
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
            for (std::size_t k = j + 1; k < count; ++k) {
                const Vec3& a = m_planes[i].n;
                const Vec3& b = m_planes[j].n;
                const Vec3& c = m_planes[k].n;
                // Three planes meet in exactly one point only if their normals are independent; a
                // near-zero determinant means two of them are parallel, or all three share a
                // direction.
                const double det = dot(a, cross(b, c));
                if (std::abs(det) < 1e-9)
                    continue;
                // Solves the three plane equations by Cramer's rule in cross-product form.
                const Vec3 p = (cross(b, c) * m_planes[i].d + cross(c, a) * m_planes[j].d
                                + cross(a, b) * m_planes[k].d)
                               / det;
                bool inside = true;
                for (const Plane& q : m_planes)
                    if (dot(q.n, p) > q.d + 1e-6 * (1.0 + scale)) {
                        inside = false;
                        break;
                    }
                if (inside) {
                    m_vertices.push_back(p);
                    // The bounds cover the x-y projection of the corners only.
                    m_bounds.add(p.x, p.y);
                }
            }
}

bool Polyhedron::intersect(double x, double y, Hit& hit) const
{
    // Planes facing the viewer (n.z > 0) cap z from above, and the lowest cap is the entry. Planes
    // facing away bound z from below, and the highest bound is the exit.
    double zEnter = kFar, zExit = -kFar;
    int enterFace = -1;
    for (std::size_t i = 0; i < m_planes.size(); ++i) {
        const Plane& p = m_planes[i];
        const double rest = p.d - p.n.x * x - p.n.y * y;
        if (p.n.z > 1e-12) {
            const double z = rest / p.n.z;
            if (z < zEnter) {
                zEnter = z;
                enterFace = static_cast<int>(i);
            }
        } else if (p.n.z < -1e-12) {
            zExit = std::max(zExit, rest / p.n.z);
        } else if (rest < 0.0) {
            return false;
        }
        // Empty interval: the ray misses, so return without scanning further planes.
        if (zEnter < zExit)
            return false;
    }
    // With no front-facing plane there is no entry.
    if (enterFace < 0 || zEnter <= hit.z)
        return false;
    hit.z = zEnter;
    hit.point = {x, y, zEnter};
    hit.normal = m_planes[enterFace].n;
    // Undoes centre, rotation and scale, giving the point in the face list's own frame.
    hit.local = m_inverse * (hit.point - m_centre) / m_scale;
    hit.thickness = zEnter - zExit;
    hit.face = enterFace;
    hit.material = material;
    return true;
}

// --- Sphere -----------------------------------------------------------------------

Sphere::Sphere(const Vec3& centre, double radius) : m_centre(centre), m_radius(radius)
{
    m_bounds.add(centre.x - radius, centre.y - radius);
    m_bounds.add(centre.x + radius, centre.y + radius);
}

void Sphere::setFacets(double cell, double tilt, std::uint32_t seed)
{
    m_cell = cell;
    m_tilt = tilt;
    m_seed = seed;
}

bool Sphere::intersect(double x, double y, Hit& hit) const
{
    const double dx = x - m_centre.x, dy = y - m_centre.y;
    // h is the squared half-chord; a negative value means the ray passes beside the sphere.
    const double h = m_radius * m_radius - dx * dx - dy * dy;
    if (h < 0.0)
        return false;
    const double s = std::sqrt(h);
    const double z = m_centre.z + s;
    if (z <= hit.z)
        return false;
    hit.z = z;
    hit.point = {x, y, z};
    hit.normal = (hit.point - m_centre) / m_radius;
    hit.local = hit.normal;
    hit.thickness = 2.0 * s;
    hit.face = 0;
    // With a cell size set, each noise cell over the point tilts the normal by a hashed vector
    // whose components lie in [-m_tilt, m_tilt). The low 16 bits of the cell id become the face,
    // so the inking pass lights the borders between chips.
    if (m_cell > 0.0) {
        const Cells c = cells(hit.point / m_cell, m_seed);
        const Vec3 tilt{hashUnit(static_cast<int>(c.id), 1, 0, m_seed) - 0.5,
                        hashUnit(static_cast<int>(c.id), 2, 0, m_seed) - 0.5,
                        hashUnit(static_cast<int>(c.id), 3, 0, m_seed) - 0.5};
        hit.normal = normalized(hit.normal + tilt * (2.0 * m_tilt));
        // A normal tilted nearly or fully away from the viewer is nudged back towards +z.
        if (hit.normal.z < 0.05)
            hit.normal = normalized(hit.normal + Vec3{0, 0, 0.1});
        hit.face = static_cast<int>(c.id & 0xffff);
    }
    hit.material = material;
    return true;
}

// --- Capsule ----------------------------------------------------------------------

Capsule::Capsule(const Vec3& a, const Vec3& b, double radius) : m_a(a), m_b(b), m_radius(radius)
{
    m_bounds.add(std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius);
    m_bounds.add(std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius);
}

bool Capsule::intersect(double x, double y, Hit& hit) const
{
    // The ray starts at z = kFar and runs downward, so t measures from kFar and z = kFar - t.
    const Vec3 ro{x, y, kFar}, rd{0, 0, -1};
    const Vec3 ba = m_b - m_a, oa = ro - m_a;
    const double baba = dot(ba, ba), bard = dot(ba, rd), baoa = dot(ba, oa);
    const double rdoa = dot(rd, oa), oaoa = dot(oa, oa);
    // a is zero when the axis is parallel to the ray. The cylinder test is then skipped and only
    // the end caps count.
    const double a = baba - bard * bard;
    const double b = baba * rdoa - baoa * bard;
    const double c = baba * oaoa - baoa * baoa - m_radius * m_radius * baba;
    double t = -1.0;
    if (a > 1e-12) {
        const double h = b * b - a * c;
        if (h >= 0.0) {
            const double tb = (-b - std::sqrt(h)) / a;
            const double along = baoa + tb * bard;
            // A cylinder hit counts only if its foot on the axis lies between the ends (along runs
            // from 0 to baba).
            if (along > 0.0 && along < baba)
                t = tb;
        }
    }
    if (t < 0.0) {
        // The rounded ends.
        for (const Vec3& end : {m_a, m_b}) {
            const Vec3 oc = ro - end;
            const double bb = dot(rd, oc);
            const double cc = dot(oc, oc) - m_radius * m_radius;
            const double h = bb * bb - cc;
            if (h > 0.0) {
                const double te = -bb - std::sqrt(h);
                if (t < 0.0 || te < t)
                    t = te;
            }
        }
    }
    if (t < 0.0)
        return false;
    const double z = kFar - t;
    if (z <= hit.z)
        return false;
    const Vec3 p{x, y, z};
    // Clamping along to 0..1 makes the normal point away from the nearest axis point, including on
    // the caps.
    const double along = std::clamp(dot(p - m_a, ba) / baba, 0.0, 1.0);
    hit.z = z;
    hit.point = p;
    hit.normal = normalized(p - (m_a + ba * along));
    hit.local = {along, 0.0, 0.0};
    // Thickness is the full diameter here, not the chord actually crossed.
    hit.thickness = 2.0 * m_radius;
    hit.face = 0;
    hit.material = material;
    return true;
}

// --- Mound ------------------------------------------------------------------------

Mound::Mound(MoundParams params) : m_p(std::move(params))
{
    // The rim can sit beyond the base ellipse by wobble times the fbm value; 1.2 allows slack
    // above the nominal 1.
    const double reach = 1.0 + m_p.wobble * 1.2;
    m_bounds.add(m_p.centre.x - m_p.rx * reach, m_p.centre.y - m_p.ry * reach);
    m_bounds.add(m_p.centre.x + m_p.rx * reach, m_p.centre.y + m_p.ry * reach);
}

// Broken-rock relief: every cell of a cellular pattern carries a tilted plane and the
// surface follows the lowest of them, softly, so neighbouring chips meet in blunt ridges.
double Mound::brokenFaces(double sx, double sy) const
{
    // Soft minimum: -log(sum exp(-k v))/k stays just below the smallest plane value. Values 0 and
    // 0.1 with k = 10 give about -0.031.
    const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
    constexpr double sharpness = 10.0;
    double sum = 0.0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = ix + dx, cy = iy + dy;
            const double fx = cx + hashUnit(cx, cy, 0, m_p.seed + 11u);
            const double fy = cy + hashUnit(cx, cy, 1, m_p.seed + 11u);
            const double gx = hashUnit(cx, cy, 2, m_p.seed + 11u) - 0.5;
            const double gy = hashUnit(cx, cy, 3, m_p.seed + 11u) - 0.5;
            const double d2 = (sx - fx) * (sx - fx) + (sy - fy) * (sy - fy);
            // Adding 0.8*d2 makes each cell's plane rise away from its own feature point, so it
            // cannot win far from its cell.
            const double plane = gx * (sx - fx) + gy * (sy - fy) + 0.8 * d2;
            sum += std::exp(-sharpness * plane);
        }
    return sum > 0.0 ? -std::log(sum) / sharpness : 0.0;
}

double Mound::height(double x, double y, double* coat) const
{
    // Normalized radius: 1 on the unwobbled ellipse.
    const double qx = (x - m_p.centre.x) / m_p.rx, qy = (y - m_p.centre.y) / m_p.ry;
    const double q = std::sqrt(qx * qx + qy * qy);
    const double angle = std::atan2(qy, qx);
    // The rim radius depends only on angle: fbm sampled around a circle of radius wobbleFreq
    // closes without a seam at ±pi.
    const double edge = 1.0
                        + m_p.wobble
                              * fbm({std::cos(angle) * m_p.wobbleFreq, std::sin(angle) * m_p.wobbleFreq,
                                     0.5},
                                    4, m_p.seed);
    const double r = q / edge;
    // Outside the rim, -1e300 serves as the miss value that surface and intersect test for.
    if (r >= 1.0)
        return -1e300;
    // Dome profile: with profile 1, r = 0.5 gives 0.75 of the full height.
    const double dome = std::pow(1.0 - r * r, m_p.profile);
    double h = m_p.centre.z + m_p.height * dome;
    // inner ramps from 0 at the rim to 1 for r <= 0.75, so roughness and facets do not lift the
    // outline.
    const double inner = smoothstep(0.0, 0.25, 1.0 - r);
    h += m_p.rough * fbm({x * m_p.roughScale, y * m_p.roughScale, 3.1}, 4, m_p.seed + 7u) * inner;
    if (m_p.facets > 0.0)
        h += m_p.facets / m_p.facetScale * brokenFaces(x * m_p.facetScale, y * m_p.facetScale) * inner;
    double thick = 0.0;
    if (m_p.coat)
        thick = m_p.coat(x, y) * smoothstep(0.0, 0.12, 1.0 - r);
    if (coat)
        *coat = thick;
    return h + thick;
}

double Mound::surface(double x, double y) const
{
    double coat = 0.0;
    const double h = height(x, y, &coat);
    // Subtracts the coat to give the ground beneath it; the miss value passes through unchanged.
    return h < -1e299 ? h : h - coat;
}

bool Mound::intersect(double x, double y, Hit& hit) const
{
    double coat = 0.0;
    const double h = height(x, y, &coat);
    if (h < -1e299 || h <= hit.z)
        return false;
    // Central differences over ±0.4 give the slope. Samples off the mound use a fixed height below
    // the centre, so the rim slopes down steeply instead of towards -1e300.
    constexpr double e = 0.4;
    auto at = [&](double px, double py) {
        const double v = height(px, py, nullptr);
        return v < -1e299 ? m_p.centre.z - 0.3 * m_p.height : v;
    };
    const double dx = (at(x + e, y) - at(x - e, y)) / (2 * e);
    const double dy = (at(x, y + e) - at(x, y - e)) / (2 * e);
    hit.z = h;
    hit.point = {x, y, h};
    hit.normal = normalized({-dx, -dy, 1.0});
    hit.local = hit.point;
    // Thickness is the height above the mound's base plane.
    hit.thickness = h - m_p.centre.z;
    hit.face = 0;
    // The coat material applies only where the coat is thicker than 0.02 and a coat material index
    // is set.
    hit.material = (coat > 0.02 && m_p.coatMaterial >= 0) ? m_p.coatMaterial : material;
    return true;
}

} // namespace pictures
