/*
 * Shared helpers for the drawings. They provide material presets returned by value (callers
 * register them with scene.addMaterial and pass the index), an HSV colour conversion, a speckle
 * pattern, and functions that place crystals on a Mound. Any rock.surface value below −1e299 is
 * read as "no surface here" and replaced by depth 0. addSpray draws all its randomness from an Rng
 * seeded with p.seed, so the same parameters always give the same spray.
 */
#include "kit.h"

#include <cmath>

namespace pictures {

double seatDepth(const Mound& rock, double x, double y, double size, double embed)
{
    // Samples the surface 0.9 half-sizes along +y from the centre, then lowers the result by
    // `embed` half-sizes.
    return surfaceDepth(rock, x, y + size * 0.9) - size * embed;
}

Vec3 hsv(double hue, double saturation, double value)
{
    // The hue wraps into 0..1 and is then spread over six sectors. For example, hue 1.25 wraps to
    // 0.25, so h = 1.5: sector 1 with f = 0.5. A hue of −0.25 wraps to 0.75.
    const double h = (hue - std::floor(hue)) * 6.0;
    const int sector = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    const double p = value * (1 - saturation), q = value * (1 - saturation * f),
                 t = value * (1 - saturation * (1 - f));
    switch (sector) {
    case 0: return {value, t, p};
    case 1: return {q, value, p};
    case 2: return {p, value, t};
    case 3: return {p, q, value};
    case 4: return {t, p, value};
    default: return {value, p, q};
    }
}

Vec3 speckled(const Vec3& point, const Vec3& base, double amount, double scale, std::uint32_t seed)
{
    const double n = fbm(point * scale, 4, seed);
    const Cells grain = cells(point * (scale * 5.0), seed + 5u);
    // The value depends only on the grain's cell id, so a whole grain shares one value.
    const double g = hashUnit(static_cast<int>(grain.id), 0, 0, seed);
    // Brightness scales by `amount` times a mix of smooth noise and a per-grain offset centred on
    // g = 0.5.
    Vec3 c = base * (1.0 + amount * (0.9 * n + 0.5 * (g - 0.5)));
    // Scattered light and dark crystals in the groundmass.
    if (g > 0.93)
        c = mix(c, Vec3{0.93, 0.92, 0.88}, amount * 1.0);
    else if (g < 0.05)
        c = c * (1.0 - amount * 0.8);
    return {clamp01(c.x), clamp01(c.y), clamp01(c.z)};
}

Vec3 surfaceNormal(const Mound& rock, double x, double y)
{
    Hit hit;
    return rock.intersect(x, y, hit) ? hit.normal : Vec3{0, 0, 1};
}

double surfaceDepth(const Mound& rock, double x, double y)
{
    const double z = rock.surface(x, y);
    // Values below −1e299 mean the point lies outside the mound, so depth 0 is returned there.
    return z < -1e299 ? 0.0 : z;
}

Material rockMaterial(const Vec3& color, double speckle, std::uint32_t seed)
{
    Material m;
    m.color = color;
    m.ambient = 0.34;
    m.diffuse = 0.78;
    m.specular = 0.05;
    m.shininess = 8.0;
    m.gloss = 0.02;
    m.outline = 0.35;
    // speckle and seed are captured by value, so the material keeps working after this call
    // returns. The pattern scale is fixed at 0.08.
    m.pattern = [speckle, seed](Hit& hit, const Vec3& base) {
        return speckled(hit.point, base, speckle, 0.08, seed);
    };
    return m;
}

Material quartzMaterial()
{
    Material m;
    m.color = rgb(0xf1f0ea);
    m.deep = rgb(0xb9bcc0);
    m.absorb = 0.015;
    m.ambient = 0.42;
    m.diffuse = 0.6;
    m.specular = 0.5;
    m.shininess = 40.0;
    m.gloss = 0.12;
    m.facetEdge = 0.25;
    m.outline = 0.3;
    return m;
}

Material metalMaterial(const Vec3& color, double shine)
{
    Material m;
    m.color = color;
    m.ambient = 0.25;
    m.diffuse = 0.55;
    m.metal = shine;
    m.specular = 0.9;
    m.shininess = 70.0;
    m.gloss = 0.0;
    m.facetEdge = 0.12;
    m.outline = 0.4;
    return m;
}

Material glassyMaterial(const Vec3& thin, const Vec3& thick, double absorb)
{
    Material m;
    m.color = thin;
    m.deep = thick;
    m.absorb = absorb;
    m.ambient = 0.35;
    m.diffuse = 0.7;
    m.specular = 0.7;
    m.shininess = 55.0;
    m.gloss = 0.16;
    m.glow = 0.25;
    m.facetEdge = 0.18;
    m.outline = 0.35;
    return m;
}

std::vector<Face> grainForm(Rng& rng)
{
    std::vector<Face> faces;
    for (int i = 0; i < 12; ++i) {
        // A uniform z in −1..1 and a uniform angle give normals spread evenly over the sphere.
        const double z = rng.range(-1, 1), a = rng.range(0, 2 * kPi), s = std::sqrt(1 - z * z);
        faces.push_back({{s * std::cos(a), s * std::sin(a), z}, rng.range(0.85, 1.1)});
    }
    for (const Face& f : cube(1.25)) // keeps the grain closed whatever the draw
        faces.push_back(f);
    return faces;
}

Polyhedron* addCrystal(Scene& scene, int material, const std::vector<Face>& form, const Vec3& centre,
                       const Mat3& rotation, double scale)
{
    return scene.add<Polyhedron>(material, form, centre, rotation, scale);
}

Polyhedron* growCrystal(Scene& scene, int material, const Mound& rock, const std::vector<Face>& form,
                        double x, double y, const Vec3& axis, double roll, double scale, double lowerEnd,
                        double sink)
{
    double base = rock.surface(x, y);
    // Outside the mound, the crystal's foot is placed at depth 0.
    if (base < -1e299)
        base = 0.0;
    const Vec3 foot{x, y, base - sink};
    const Vec3 dir = normalized(axis);
    // The centre sits lowerEnd · scale along the axis from the foot, so the form's lower end,
    // given in form units, lands at the foot.
    const Vec3 centre = foot + dir * (lowerEnd * scale);
    return addCrystal(scene, material, form, centre, Mat3::alongAxis(dir, roll), scale);
}

void addSpray(Scene& scene, int material, const SprayParams& p)
{
    Rng rng(p.seed);
    for (int i = 0; i < p.count; ++i) {
        // Needle directions are spread evenly from fromDeg to toDeg before jitter. A single needle
        // sits midway.
        const double t = p.count > 1 ? double(i) / (p.count - 1) : 0.5;
        const double clock = mix(p.fromDeg, p.toDeg, t) + rng.jitter(4.0);
        const double tilt = rng.range(-p.tiltDeg, p.tiltDeg);
        const double len = rng.range(p.minLength, p.maxLength);
        const double w = p.thickness * rng.range(0.7, 1.3);
        const Vec3 dir = screenDirection(clock, tilt);
        // Length is expressed in units of the half-width. For len 60 and w 2, top = bottom = 15,
        // and scaling by 2 gives a needle 60 pixels long.
        PrismForm f = needleForm(len / (2.0 * w), p.sides);
        f.tip = p.tip;
        // Flat blades replace the sides with four faces at 0, 90, 180 and 270 degrees, with
        // alternate faces pulled in to `flatness`.
        if (p.flatness < 1.0) {
            f.sides = {0, 90, 180, 270};
            f.widths = {1.0, p.flatness, 1.0, p.flatness};
        }
        // The needle runs from −len/2 to +len/2 about its centre, so a centre half a length out
        // makes it start at the origin.
        const Vec3 centre = p.origin + dir * (len * 0.5);
        addCrystal(scene, material, prism(f), centre, Mat3::alongAxis(dir, rng.range(0, 90)), w);
    }
}

} // namespace pictures
