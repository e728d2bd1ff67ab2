// Crusts, bands and opal: precious opal, malachite, pseudomalachite and annabergite.
#include "minerals.h"

#include "kit.h"

#include <cmath>

namespace pictures {

namespace {

// Botryoidal malachite sawn and polished across the front: a cluster of balls cut by
// the plane z = cut. The cut face shows the growth bands; beyond it the natural
// kidney-shaped surface shows.
class PolishedBotryoid : public Shape {
public:
    // `centres` and `radii` are parallel: entry i of each describes ball i. `inside` masks the
    // piece's 2D outline. The cut face uses the shape's `material`, and the exposed ball surfaces
    // use surfaceMaterial.
    PolishedBotryoid(std::vector<Vec3> centres, std::vector<double> radii, double cut,
                     std::function<bool(double, double)> inside, const Bounds& box, int surfaceMaterial)
        : m_centres(std::move(centres)), m_radii(std::move(radii)), m_cut(cut), m_inside(std::move(inside)),
          m_surfaceMaterial(surfaceMaterial)
    {
        m_bounds = box;
    }

    // Looks straight down z at (x, y) and keeps the largest z over all balls. A ball counts only
    // if its z beats what `hit` already holds, so a nearer shape drawn earlier still wins.
    bool intersect(double x, double y, Hit& hit) const override
    {
        if (!m_inside(x, y))
            return false;
        bool found = false;
        for (std::size_t i = 0; i < m_centres.size(); ++i) {
            const Vec3& c = m_centres[i];
            const double h = m_radii[i] * m_radii[i] - (x - c.x) * (x - c.x) - (y - c.y) * (y - c.y);
            // (x, y) lies outside this ball's disc.
            if (h < 0.0)
                continue;
            const double s = std::sqrt(h);
            double z = c.z + s;
            bool onCut = false;
            // If the ball's front rises past the cut, there are two cases. When even its back lies
            // beyond the cut, the whole chord is sawn away. Otherwise the hit lies on the cut
            // plane. For example, at the centre of ball (·, ·, −30, r 150), the front is 120 and
            // the back −180, so the hit lands on the cut at z = 6.
            if (z > m_cut) {
                if (c.z - s > m_cut)
                    continue;
                z = m_cut;
                onCut = true;
            }
            if (z <= hit.z)
                continue;
            hit.z = z;
            hit.point = {x, y, z};
            hit.normal = onCut ? Vec3{0, 0, 1} : normalized(hit.point - c);
            hit.thickness = 0.0;
            // Face 1 marks the polished cut and face 0 the natural surface. The value is passed on
            // in local.z.
            hit.face = onCut ? 1 : 0;
            hit.material = onCut ? material : m_surfaceMaterial;
            found = true;
        }
        if (found)
            hit.local = {depthInside(hit.point), 0.0, double(hit.face)};
        return found;
    }

private:
    // How far below the botryoidal surface a point lies: the growth band it belongs to.
    double depthInside(const Vec3& p) const
    {
        // r − distance is positive inside a ball and 0 on its surface. Taking the largest value
        // measures the depth below the outermost surface of the union of balls.
        double best = -1e9;
        for (std::size_t i = 0; i < m_centres.size(); ++i)
            best = std::max(best, m_radii[i] - length(p - m_centres[i]));
        return best;
    }

    std::vector<Vec3> m_centres;
    std::vector<double> m_radii;
    double m_cut;
    std::function<bool(double, double)> m_inside;
    int m_surfaceMaterial;
};

// Rounded bumps of a botryoidal crust, 0 .. 1, from a cellular pattern of size `cell`.
double kidneys(double x, double y, double cell, std::uint32_t seed)
{
    // A dome profile per cell: 1 where f1 is 0, falling to 0 at f1 = r. r is 0.55 plus 0.3 times a
    // per-cell hash, so bump sizes vary, and max keeps the root real beyond r.
    const Cells c = cells({x / cell, y / cell, 0.5}, seed);
    const double r = 0.55 + 0.3 * hashUnit(static_cast<int>(c.id), 9, 0, seed);
    return std::sqrt(std::max(0.0, 1.0 - (c.f1 / r) * (c.f1 / r)));
}

} // namespace

void preciousOpal(Scene& scene)
{
    // Fixed seeds throughout make each drawing come out the same on every run.
    const int rock = scene.addMaterial(rockMaterial(rgb(0x77736c), 0.35, 1001));
    Material o;
    o.color = rgb(0xeaf0f3);
    o.ambient = 0.45;
    o.diffuse = 0.55;
    o.specular = 0.9;
    o.shininess = 90.0;
    o.gloss = 0.22;
    o.outline = 0.25;
    o.pattern = [](Hit& hit, const Vec3& base) {
        // Play of colour: patches that each flash one spectral colour; which colour
        // depends a little on how the surface faces the viewer.
        const Vec3 p = hit.point;
        // Dividing x by 10 and y by 7 stretches the patches wider than they are tall.
        const Cells c = cells({p.x / 10.0, p.y / 7.0, 0.3}, 1002u);
        const auto id = static_cast<int>(c.id);
        // Each patch is either fully lit or dimmed to 0.15.
        const double lit = hashUnit(id, 2, 0, 1003u) > 0.45 ? 1.0 : 0.15;
        const double patch = 0.45 + 0.55 * smoothstep(-0.25, 0.3, fbm({p.x * 0.03, p.y * 0.03, 0.7}, 3, 1004u));
        // smoothstep on f2 − f1 fades the fire to nothing along patch borders, where the two
        // nearest distances meet.
        const double fire = lit * patch * smoothstep(0.0, 0.12, c.f2 - c.f1) * (0.6 + 0.4 * (1.0 - smoothstep(0.0, 0.8, c.f1)));
        double hue = hashUnit(id, 1, 0, 1003u) + 0.35 * hit.normal.x + 0.25 * fbm({p.x * 0.02, p.y * 0.02, 2.0}, 2, 1006u);
        // The hue wraps into 0..1 and is then squeezed into 0.04–0.62, so the fire keeps to that
        // part of the hue circle.
        hue = 0.04 + 0.58 * (hue - std::floor(hue));
        const Vec3 milky = mix(base, rgb(0xbccbdc), 0.5 + 0.5 * fbm(p * 0.05, 3, 1005u));
        return mix(milky, hsv(hue, 0.85, 1.0), 0.85 * fire);
    };
    const int opal = scene.addMaterial(o);

    MoundParams mp;
    mp.centre = {185, 100, 0};
    mp.rx = 165;
    mp.ry = 76;
    mp.height = 46;
    mp.profile = 0.4;
    mp.facets = 0.7;
    mp.seed = 1006;
    // Returns the opal thickness at (x, y): 0 where there is none, 2.5 to 6.5 elsewhere.
    mp.coat = [](double x, double y) {
        // Two nodules of opal and a vein between them.
        const double a = 1.0 - std::hypot((x - 150) / 62.0, (y - 96) / 34.0);
        const double b = 1.0 - std::hypot((x - 250) / 40.0, (y - 112) / 24.0);
        // Equals 1 on the sinuous line y = 70 + 0.25(x − 150) + 8 sin(0.05x) and drops to 0 at 7
        // pixels from it.
        const double vein = 1.0 - std::abs((y - 70) - 0.25 * (x - 150) - 8 * std::sin(x * 0.05)) / 7.0;
        // Restricts the vein to x between 60 and 300, fading in over 60–90 and out over 270–300.
        // Outside that range, mix gives −1, below the cutoff.
        const double reach = smoothstep(60, 90, x) * (1.0 - smoothstep(270, 300, x));
        const double core = std::max({a, b, mix(-1.0, vein, reach)});
        // Points far from both nodules and the vein skip the noise.
        if (core < -0.2)
            return 0.0;
        const double shape = core + 0.15 * fbm({x * 0.04, y * 0.04, 9.0}, 3, 1007u);
        return shape > 0.0 ? 2.5 + 4.0 * std::sqrt(smoothstep(0.0, 0.5, shape)) : 0.0;
    };
    mp.coatMaterial = opal;
    scene.add<Mound>(rock, mp);
}

void malachite(Scene& scene)
{
    Material m;
    m.color = rgb(0x1f8a52);
    m.ambient = 0.42;
    m.diffuse = 0.62;
    m.specular = 0.7;
    m.shininess = 70.0;
    m.gloss = 0.12;
    m.outline = 0.35;
    m.pattern = [](Hit& hit, const Vec3&) {
        // Growth bands follow the kidney surface; their widths wander.
        const double depth = hit.local.x + 0.9 * fbm(hit.point * 0.06, 3, 1101u);
        // At 0.14 per unit, one band spans about 7 units of depth, with its spacing warped by
        // noise.
        const double phase = depth * 0.14 + 0.8 * valueNoise({depth * 0.05, 0.5, 0.5}, 1104u);
        const double f = phase - std::floor(phase);
        // The band index sets each band's own lightness.
        const double shade = hashUnit(static_cast<int>(std::floor(phase)), 0, 0, 1105u);
        const Vec3 pale = mix(rgb(0x46b87a), rgb(0x86e0ae), shade);
        const Vec3 dark = mix(rgb(0x0a3f23), rgb(0x17683c), shade);
        // Within a band, f below 0.30 is pale, 0.40–0.88 is dark, and the band turns pale again by
        // 0.98.
        Vec3 c = mix(pale, dark, smoothstep(0.30, 0.40, f) - smoothstep(0.88, 0.98, f));
        // Fine dark hairlines inside the pale bands.
        const double hair = std::sin(depth * 1.3);
        // Hairlines darken to 72% and appear only where f is below about 0.3–0.4, the pale part of
        // a band.
        return mix(c, c * 0.72, smoothstep(0.85, 0.98, hair) * (1.0 - smoothstep(0.3, 0.4, f)));
    };
    const int mal = scene.addMaterial(m);
    // The copy keeps the colour and lighting of the banded material and changes only the shine and
    // the pattern.
    Material natural = m;
    natural.specular = 0.3;
    natural.shininess = 18.0;
    natural.pattern = [](Hit& hit, const Vec3&) {
        // The natural kidney surface: dark and silky.
        return mix(rgb(0x0e4a2a), rgb(0x2a8250), 0.5 + 0.5 * fbm(hit.point * 0.35, 2, 1102u));
    };
    const int kidney = scene.addMaterial(natural);

    std::vector<Vec3> centres;
    std::vector<double> radii;
    auto ball = [&](double x, double y, double z, double r) {
        centres.push_back({x, y, z});
        radii.push_back(r);
    };
    // The piece was broken from a crust that grew upwards: wide domes deep down, a row of
    // kidneys along the top. The front is polished flat; the kidneys above it keep their
    // natural surface.
    ball(70, 240, -30, 150);
    // These domes sit below the picture with z −30. With the cut at 6, only their polished face
    // shows.
    ball(200, 250, -30, 165);
    ball(305, 235, -30, 140);
    Rng rng(1103);
    for (int i = 0; i < 6; ++i) {
        const double r = rng.range(30, 40);
        // Middle row: with z = −0.45r, the front is at 0.55r. For r = 35 the front is 19.25 and
        // the back −50.75, so these balls are sawn flat at 6.
        ball(50 + i * 52 + rng.jitter(8), 110 + rng.jitter(8), -0.45 * r, r);
    }
    for (int i = 0; i < 14; ++i) {
        const double r = rng.range(16, 24);
        const double x = 34 + i * 22 + rng.jitter(5);
        // Top row: with z = −r + 4, every front lies at 4, below the cut at 6, so these keep their
        // natural kidney surface. The two end kidneys are set 14 lower.
        ball(x, 80 + 8 * std::sin(i * 1.1) + rng.jitter(5) + (i == 0 || i == 13 ? 14 : 0), -r + 4, r);
    }
    // The piece's broken outline; its upper edge is the row of kidneys.
    auto piece = [](double x, double y) {
        // An ellipse centred at (182, 108) with radii 166 by 70. Its edge wobbles by noise sampled
        // on a circle by angle, so the outline closes without a seam.
        const double qx = (x - 182) / 166, qy = (y - 108) / 70;
        const double a = std::atan2(qy, qx);
        return qx * qx + qy * qy < 1.0 + 0.18 * fbm({std::cos(a) * 2.5, std::sin(a) * 2.5, 0.5}, 4, 1106u);
    };
    // The sawing plane is z = 6. Pixels outside `piece` show nothing.
    scene.add<PolishedBotryoid>(mal, centres, radii, 6.0, piece, Bounds{15, 40, 350, 176}, kidney);
}

void pseudomalachite(Scene& scene)
{
    Material host = rockMaterial(rgb(0x8a7a66), 0.35, 1201);
    // Replaces rockMaterial's pattern: brown staining from noise first, then the same 0.08-scale
    // speckle.
    host.pattern = [](Hit& hit, const Vec3& base) {
        const double stain = smoothstep(0.0, 0.5, fbm(hit.point * 0.04, 4, 1202u));
        return speckled(hit.point, mix(base, rgb(0x7a5430), 0.5 * stain), 0.3, 0.08, 1203u);
    };
    const int rock = scene.addMaterial(host);
    Material p;
    p.color = rgb(0x0f6a3c);
    p.ambient = 0.32;
    p.diffuse = 0.7;
    p.specular = 0.75;
    p.shininess = 45.0;
    p.gloss = 0.18;
    p.outline = 0.3;
    p.pattern = [](Hit& hit, const Vec3& base) {
        return mix(base * 0.7, rgb(0x1c8a55), 0.5 + 0.5 * fbm(hit.point * 0.08, 3, 1204u));
    };
    const int pse = scene.addMaterial(p);

    MoundParams mp;
    mp.centre = {185, 116, 0};
    mp.rx = 168;
    mp.ry = 62;
    mp.height = 42;
    mp.facets = 0.6;
    mp.seed = 1205;
    mp.coat = [](double x, double y) {
        // Positive inside a noisy ellipse around (175, 100). The coat is 1.5 thick, plus up to 7
        // from large kidneys faded in over region 0–0.25, plus up to 1.2 from fine ones.
        const double region = 1.0 - std::hypot((x - 175) / 135.0, (y - 100) / 48.0)
                              + 0.35 * fbm({x * 0.03, y * 0.03, 3.0}, 3, 1206u);
        if (region <= 0.0)
            return 0.0;
        return 1.5 + 7.0 * kidneys(x, y, 13.0, 1207u) * smoothstep(0.0, 0.25, region)
               + 1.2 * kidneys(x, y, 4.0, 1208u);
    };
    mp.coatMaterial = pse;
    scene.add<Mound>(rock, mp);
}

void annabergite(Scene& scene)
{
    Material host = rockMaterial(rgb(0x5a5855), 0.3, 1301);
    host.pattern = [](Hit& hit, const Vec3& base) {
        // Grains of grey nickel ore glinting in the dark rock.
        const Cells c = cells(hit.point * 0.18, 1302u);
        // Cells whose hash exceeds 0.8 are drawn as ore grains, mixed 70% towards grey.
        const double ore = hashUnit(static_cast<int>(c.id), 0, 0, 1302u) > 0.8 ? 1.0 : 0.0;
        return mix(speckled(hit.point, base, 0.3, 0.08, 1303u), rgb(0xa9a59a), 0.7 * ore);
    };
    const int rock = scene.addMaterial(host);
    Material a = rockMaterial(rgb(0x9ed46f), 0.18, 1304);
    a.pattern = [](Hit& hit, const Vec3& base) {
        const double tone = fbm(hit.point * 0.06, 3, 1309u);
        return speckled(hit.point, mix(base, rgb(0xc4e6a0), 0.5 + 0.5 * tone), 0.12, 0.2, 1304u);
    };
    // Set after rockMaterial, these make the crust lighter and less shiny than that preset.
    a.ambient = 0.42;
    a.specular = 0.08;
    const int ann = scene.addMaterial(a);

    MoundParams mp;
    mp.centre = {185, 112, 0};
    mp.rx = 168;
    mp.ry = 64;
    mp.height = 44;
    mp.facets = 0.8;
    mp.seed = 1305;
    mp.coat = [](double x, double y) {
        // Falls off with distance from the ellipse centre, gains patches from the first noise, and
        // loses holes where the second noise is high. Where it is positive, the coat is 0.8 thick
        // plus fine kidneys and a ramp with the region.
        const double region = 0.45 - 0.6 * std::hypot((x - 175) / 150.0, (y - 100) / 60.0)
                              + 0.5 * fbm({x * 0.045, y * 0.06, 4.0}, 5, 1306u)
                              - 0.35 * smoothstep(0.2, 0.6, fbm({x * 0.09, y * 0.09, 7.0}, 3, 1308u));
        if (region <= 0.0)
            return 0.0;
        return 0.8 + 1.4 * kidneys(x, y, 2.2, 1307u) + 1.8 * smoothstep(0.0, 0.3, region);
    };
    mp.coatMaterial = ann;
    scene.add<Mound>(rock, mp);
}

} // namespace pictures
