/*
 * Builds crystal shapes as lists of bounding planes, each a Face with a unit normal and a distance
 * from the crystal's centre. Simple forms come from fixed normal sets. Combined forms append more
 * faces, so the added planes cut off corners or edges. prism turns a PrismForm into side faces
 * plus either sloping terminations or flat ends. quartzForm and needleForm only fill in a
 * PrismForm for prism.
 */
#include "crystals.h"

#include <cmath>

namespace pictures {

std::vector<Face> cube(double half)
{
    return {{{1, 0, 0}, half}, {{-1, 0, 0}, half}, {{0, 1, 0}, half},
            {{0, -1, 0}, half}, {{0, 0, 1}, half}, {{0, 0, -1}, half}};
}

std::vector<Face> octahedron(double distance)
{
    std::vector<Face> faces;
    // The eight sign choices give the normals (±1, ±1, ±1)/√3, all at the same distance.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            for (int sz : {-1, 1})
                faces.push_back({normalized({double(sx), double(sy), double(sz)}), distance});
    return faces;
}

std::vector<Face> cubeWithOctahedron(double cornerCut)
{
    // An octahedron plane at distance √3 ≈ 1.73 just touches a cube corner, since (1, 1, 1)·(1, 1,
    // 1)/√3 = √3. Smaller cornerCut values cut each corner deeper.
    std::vector<Face> faces = cube(1.0);
    for (const Face& f : octahedron(cornerCut))
        faces.push_back(f);
    return faces;
}

std::vector<Face> tetrahedron(double distance, double negativeCut, double edgeCut)
{
    // These four normals point to alternate cube corners. Their negatives give the opposite
    // tetrahedron.
    const Vec3 positive[4] = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
    std::vector<Face> faces;
    for (const Vec3& n : positive)
        faces.push_back({normalized(n), distance});
    if (negativeCut > 0.0)
        for (const Vec3& n : positive)
            faces.push_back({normalized(-n), negativeCut});
    if (edgeCut > 0.0)
        for (const Face& f : cube(edgeCut))
            faces.push_back(f);
    return faces;
}

std::vector<Face> rhombohedron(double lean, double pinacoid)
{
    std::vector<Face> faces;
    // Three directions, 120° apart from 90°, each add a face and its opposite: six faces at
    // distance 1, leaning `lean` degrees from z.
    const double s = std::sin(radians(lean)), c = std::cos(radians(lean));
    for (int k = 0; k < 3; ++k) {
        const double a = radians(90.0 + 120.0 * k);
        const Vec3 n{s * std::cos(a), s * std::sin(a), c};
        faces.push_back({n, 1.0});
        faces.push_back({-n, 1.0});
    }
    if (pinacoid > 0.0) {
        faces.push_back({{0, 0, 1}, pinacoid});
        faces.push_back({{0, 0, -1}, pinacoid});
    }
    return faces;
}

std::vector<Face> prism(const PrismForm& form)
{
    std::vector<Face> faces;
    const double t = radians(form.tip);
    for (std::size_t i = 0; i < form.sides.size(); ++i) {
        const double a = radians(form.sides[i]);
        // If `widths` is shorter than `sides`, the missing sides get width 1. `tipScale` is
        // handled the same way below.
        const double w = i < form.widths.size() ? form.widths[i] : 1.0;
        faces.push_back({{std::cos(a), std::sin(a), 0.0}, w});
        if (form.tip > 0.0) {
            const double scale = i < form.tipScale.size() ? form.tipScale[i] : 1.0;
            const Vec3 n{std::sin(t) * std::cos(a), std::sin(t) * std::sin(a), std::cos(t)};
            // The distance top · cos(t) makes each termination plane pass through (0, 0, top). For
            // quartz, with tip 51.8 and top 2, that distance is 2 · cos 51.8° ≈ 1.24 before
            // tipScale.
            faces.push_back({n, form.top * std::cos(t) * scale});
            if (form.pointedBottom)
                faces.push_back({{n.x, n.y, -n.z}, form.bottom * std::cos(t) * scale});
        }
    }
    // A tip of 0 or less gives flat ends at ±top/bottom. The bottom plane is skipped only when the
    // lower end is pointed and a tip exists.
    if (form.tip <= 0.0)
        faces.push_back({{0, 0, 1}, form.top});
    if (!form.pointedBottom || form.tip <= 0.0)
        faces.push_back({{0, 0, -1}, form.bottom});
    return faces;
}

PrismForm quartzForm(double length)
{
    PrismForm f;
    f.sides = {0, 60, 120, 180, 240, 300};
    f.top = length;
    f.tip = 51.8; // the rhombohedron faces meet the prism at 38.2 degrees
    // Alternate cap faces are set back to 0.93, so three cap faces come out larger than the other
    // three.
    f.tipScale = {1.0, 0.93, 1.0, 0.93, 1.0, 0.93};
    f.bottom = length;
    return f;
}

PrismForm needleForm(double length, int sides)
{
    PrismForm f;
    for (int i = 0; i < sides; ++i)
        f.sides.push_back(360.0 * i / sides + 45.0);
    f.top = length;
    f.tip = 70.0;
    f.bottom = length;
    return f;
}

} // namespace pictures
