// Minerals with a metallic lustre: galena, gold, stibnite, tetrahedrite, kermesite on
// stibnite, skutterudite and hodrushite.
#include "minerals.h"

#include "kit.h"

#include <cmath>
#include <memory>

namespace pictures {

namespace {

// Stibnite's lengthwise striation: streaks across the prism faces.
Vec3 striated(const Hit& hit, const Vec3& base)
{
    // (0.8, 0.6) is a unit vector, since 0.64 + 0.36 = 1, so across is the position along one
    // direction in the local xy plane. Streaks therefore run along local z, across the prism
    // faces.
    const double across = hit.local.x * 0.8 + hit.local.y * 0.6;
    // The sine's period is 2π/6, about 1.05 units of across. Noise bends its phase so the streaks
    // waver instead of repeating exactly.
    const double streak = std::sin(across * 6.0 + 2.0 * valueNoise({across * 2.0, hit.local.z * 0.05, 0.0}, 41u));
    // Only brightness changes: the base is scaled by 1 plus 12% of the streak plus 6% of a finer
    // noise.
    return base * (1.0 + 0.12 * streak + 0.06 * valueNoise({across * 5.0, hit.local.z * 0.3, 1.0}, 43u));
}

} // namespace

// The metal base plus a higher shininess and a facet-edge value.
Material galenaMaterial()
{
    Material m = metalMaterial(rgb(0xc4c8ce), 0.8);
    m.shininess = 90.0;
    m.facetEdge = 0.22;
    return m;
}

// Shared by the stibnite and kermesite pictures, so both get the same striation pattern.
Material stibniteMaterial()
{
    Material m = metalMaterial(rgb(0x8d939c), 0.7);
    m.shininess = 60.0;
    m.pattern = [](Hit& hit, const Vec3& base) { return striated(hit, base); };
    return m;
}

void galena(Scene& scene)
{
    const int rock = scene.addMaterial(rockMaterial(rgb(0x8a8176), 0.3, 11));
    const int quartz = scene.addMaterial(quartzMaterial());
    const int gal = scene.addMaterial(galenaMaterial());

    MoundParams mp;
    mp.centre = {185, 136, 0};
    mp.rx = 168;
    mp.ry = 44;
    mp.height = 34;
    mp.facets = 0.45;
    mp.seed = 3;
    const Mound* m = scene.add<Mound>(rock, mp);

    struct Cube {
        double x, y, size, turn, tip, cut;
    };
    // Each entry gives x, y, size, turn, tip and the cut value passed to cubeWithOctahedron.
    const Cube cubes[] = {
        {182, 70, 36, 0, 0, 1.6},   {118, 86, 29, -12, 6, 1.5},  {248, 92, 26, 14, -4, 1.35},
        {70, 108, 17, 20, 3, 1.7},  {300, 112, 17, -8, 8, 1.6},  {150, 118, 13, 30, -6, 1.5},
        {222, 124, 12, -20, 4, 1.7}, {92, 126, 10, 10, 10, 1.6}, {272, 130, 9, 25, 0, 1.6},
    };
    // One shared view turn, so every cube is seen from about the same corner. Each cube's own turn
    // and tip are applied inside it.
    const Mat3 view = Mat3::rotX(-24) * Mat3::rotY(32);
    for (const Cube& c : cubes) {
        const Mat3 r = view * Mat3::rotY(c.turn) * Mat3::rotX(c.tip);
        // Cubes are seated with a factor of 0.7.
        addCrystal(scene, gal, cubeWithOctahedron(c.cut), {c.x, c.y, seatDepth(*m, c.x, c.y, c.size, 0.7)}, r, c.size);
    }
    // A few small milky quartz crystals between the cubes.
    Rng rng(17);
    // The quartz is added after the cubes and uses its own Rng seed, so changing the cube list
    // does not move it.
    for (int i = 0; i < 26; ++i) {
        const double x = rng.range(30, 340), y = rng.range(100, 132);
        const Vec3 axis = normalized(screenDirection(rng.range(-35, 35), rng.range(10, 40)));
        growCrystal(scene, quartz, *m, prism(quartzForm(2.4)), x, y, axis, rng.range(0, 60), rng.range(3, 5), 1.6);
    }
}

void gold(Scene& scene)
{
    Material q = quartzMaterial();
    // Absorption is zeroed on this copy of the quartz material.
    q.absorb = 0.0;
    q.pattern = [](Hit& hit, const Vec3& base) {
        // Rusty limonite stains in the vein quartz.
        const double stain = smoothstep(0.15, 0.45, fbm(hit.point * 0.03, 4, 71u));
        return mix(base, rgb(0xb98a55), 0.55 * stain);
    };
    q.specular = 0.35;
    const int quartz = scene.addMaterial(q);
    Material g = metalMaterial(rgb(0xffc640), 0.7);
    g.shininess = 50.0;
    g.ambient = 0.35;
    g.pattern = [](Hit& hit, const Vec3& base) {
        // Gold brightness varies between 0.92 and 1.08 of the base for noise values from 0 to 1.
        return base * (0.92 + 0.16 * valueNoise(hit.point * 0.6, 72u));
    };
    const int gold = scene.addMaterial(g);

    MoundParams mp;
    mp.centre = {180, 122, 0};
    mp.rx = 150;
    mp.ry = 58;
    mp.height = 50;
    mp.wobbleFreq = 1.6;
    mp.facets = 0.5;
    mp.facetScale = 0.03;
    mp.rough = 1.5;
    mp.seed = 21;
    const Mound* m = scene.add<Mound>(quartz, mp);

    // Leaves of gold pressed onto the quartz.
    struct Leaf {
        double x, y, rx, ry;
    };
    // Each leaf gives a centre and radii, and becomes a separate thin mound of height 5.
    const Leaf leaves[] = {{150, 118, 36, 19}, {228, 134, 24, 13}, {98, 142, 18, 10}, {262, 104, 15, 9}, {195, 96, 12, 8}};
    // Each leaf takes the next seed, from 30 up.
    std::uint32_t seed = 30;
    for (const Leaf& l : leaves) {
        MoundParams lp;
        // The leaf is centred 0.5 above the quartz surface depth at its centre.
        lp.centre = {l.x, l.y, surfaceDepth(*m, l.x, l.y) + 0.5};
        lp.rx = l.rx;
        lp.ry = l.ry;
        lp.height = 5.0;
        lp.profile = 0.25;
        lp.wobble = 0.4;
        lp.wobbleFreq = 3.0;
        lp.rough = 1.6;
        lp.roughScale = 0.16;
        lp.seed = seed++;
        scene.add<Mound>(gold, lp);
    }
    // Wire gold: a few thick strands rising from the leaves, bent like hooks.
    Rng rng(5);
    // The z values here are unused, because each strand's depth is taken from the quartz surface.
    const Vec3 roots[] = {{140, 106, 0}, {165, 112, 0}, {222, 126, 0}, {258, 100, 0}, {120, 118, 0}};
    for (const Vec3& root : roots) {
        Vec3 p{root.x, root.y, surfaceDepth(*m, root.x, root.y) + 1.0};
        // side picks which way the whole strand hooks, and it scales every bend in the loop.
        const double side = rng.uniform() < 0.5 ? -1.0 : 1.0;
        double heading = side * rng.range(5, 25);
        const double radius = rng.range(2.0, 2.8);
        // Truncated to an integer, so each strand has 14 up to about 22 segments.
        const int steps = static_cast<int>(rng.range(14, 22));
        for (int i = 0; i < steps; ++i) {
            // For example, with 20 steps, steps 0 to 9 turn the heading by +3 degrees times side
            // and steps 10 to 19 by -9, plus jitter.
            const double bend = i < steps / 2 ? 3.0 : -9.0; // up first, then hooking over
            heading += side * bend + rng.jitter(4.0);
            // Near the top edge (y below 22) the heading is pushed 12 degrees further from zero in
            // its own direction.
            if (p.y < 22)
                heading += heading > 0 ? 12 : -12;
            // The tilt falls by 4 degrees each step: from 35 at the first step to -5 at step 10.
            const Vec3 dir = screenDirection(heading, 35.0 - 4.0 * i);
            const Vec3 next = p + dir * 2.4;
            // The radius tapers linearly toward half at the last step. The hash depends only on
            // the step index, so the same step gets the same factor on every strand.
            const double r = radius * (1.0 - 0.5 * i / steps) * (0.85 + 0.3 * hashUnit(i, 0, 0, 73u));
            // Each capsule starts where the last one ended, which keeps the strand continuous.
            scene.add<Capsule>(gold, p, next, r);
            p = next;
        }
    }
    // Small crystals of gold at the wires' feet.
    for (int i = 0; i < 9; ++i) {
        const double x = rng.range(95, 260), y = rng.range(84, 112);
        const Vec3 axis = surfaceNormal(*m, x, y);
        growCrystal(scene, gold, *m, octahedron(1.0), x, y, axis, rng.range(0, 90), rng.range(3, 5), 0.6, 1.5);
    }
}

void stibnite(Scene& scene)
{
    const int quartz = scene.addMaterial(quartzMaterial());
    const int stib = scene.addMaterial(stibniteMaterial());

    MoundParams mp;
    mp.centre = {150, 170, 0};
    mp.rx = 120;
    mp.ry = 26;
    mp.height = 18;
    mp.facets = 0.5;
    mp.seed = 9;
    // Nothing queries this mound, so its pointer is not kept. The spray origins below use fixed
    // depths.
    scene.add<Mound>(quartz, mp);

    SprayParams a;
    a.origin = {120, 168, 4};
    a.fromDeg = -62;
    a.toDeg = 58;
    a.count = 15;
    a.minLength = 90;
    a.maxLength = 165;
    a.thickness = 4.2;
    a.sides = 6;
    a.tip = 72;
    a.tiltDeg = 28;
    a.seed = 12;
    addSpray(scene, stib, a);

    // A copy of a, so sides 6, tip 72 and tiltDeg 28 carry over; the fields below override the
    // rest.
    SprayParams b = a;
    b.origin = {235, 170, 0};
    b.fromDeg = -30;
    b.toDeg = 66;
    b.count = 9;
    b.minLength = 60;
    b.maxLength = 120;
    b.thickness = 3.4;
    b.seed = 14;
    addSpray(scene, stib, b);
}

void tetrahedrite(Scene& scene)
{
    const int rock = scene.addMaterial(rockMaterial(rgb(0x6d6458), 0.35, 31));
    const int quartz = scene.addMaterial(quartzMaterial());
    Material t = metalMaterial(rgb(0x6c7178), 0.62);
    t.shininess = 55.0;
    t.facetEdge = 0.2;
    const int tet = scene.addMaterial(t);

    MoundParams mp;
    mp.centre = {185, 138, 0};
    mp.rx = 165;
    mp.ry = 42;
    mp.height = 30;
    mp.facets = 0.4;
    mp.seed = 33;
    // A two-valued quartz coat: 2.0 wherever the noise exceeds -0.4, otherwise 0.
    mp.coat = [](double x, double y) { return fbm({x * 0.03, y * 0.05, 2.0}, 3, 8u) > -0.4 ? 2.0 : 0.0; };
    mp.coatMaterial = quartz;
    const Mound* m = scene.add<Mound>(rock, mp);

    // Drusy quartz first, so the tetrahedra stand among it.
    Rng rng(35);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.range(30, 340), y = rng.range(98, 130);
        const Vec3 axis = normalized(screenDirection(rng.range(-45, 45), rng.range(0, 45)));
        growCrystal(scene, quartz, *m, prism(quartzForm(2.2)), x, y, axis, rng.range(0, 60), rng.range(3, 6), 1.4);
    }
    struct Tet {
        double x, y, size, turn, lean;
    };
    // Each entry gives x, y, size, turn and lean. The axis tilt is a fixed 18 degrees for all of
    // them.
    const Tet crystals[] = {{175, 74, 34, 10, 0},  {108, 90, 26, -25, -12}, {250, 92, 24, 35, 14},
                            {60, 112, 15, 5, -20}, {300, 112, 14, -10, 18}, {142, 118, 11, 50, 5},
                            {214, 120, 12, -40, -6}};
    const Vec3 apex = normalized({-1, -1, -1}); // a corner of the tetrahedron
    for (const Tet& c : crystals) {
        const Mat3 r = pointing(apex, screenDirection(c.lean, 18.0), c.turn);
        // This tetrahedron uses 2.4 as its middle argument, where sphalerite uses 1.45.
        addCrystal(scene, tet, tetrahedron(1.0, 2.4, 1.05), {c.x, c.y, seatDepth(*m, c.x, c.y, c.size, 0.5)}, r, c.size);
    }
}

void kermesite(Scene& scene)
{
    // The matrix here is a pale rock material, not the quartz material.
    const int quartz = scene.addMaterial(rockMaterial(rgb(0xcfc9bd), 0.18, 51));
    const int stib = scene.addMaterial(stibniteMaterial());
    Material k = glassyMaterial(rgb(0xe0303a), rgb(0x6a0810), 0.35);
    k.metal = 0.15;
    k.specular = 0.9;
    k.shininess = 70.0;
    k.glow = 0.35;
    const int kerm = scene.addMaterial(k);

    MoundParams mp;
    mp.centre = {180, 158, 0};
    mp.rx = 165;
    mp.ry = 30;
    mp.height = 20;
    mp.facets = 0.6;
    mp.seed = 52;
    const Mound* m = scene.add<Mound>(quartz, mp);

    // Stibnite prisms lying across the matrix.
    Rng rng(53);
    for (int i = 0; i < 11; ++i) {
        const double x = rng.range(80, 280), y = rng.range(120, 146);
        const double w = rng.range(4, 7.5), len = rng.range(60, 110);
        // The headings run from 60 to 120 degrees, so the prisms lie roughly one way across the
        // matrix.
        const Vec3 dir = screenDirection(rng.range(60, 120), rng.range(-15, 15));
        // The length ratio is len / (2w): for example, w = 5 and len = 80 give 8. The tip is then
        // set to 0.
        PrismForm f = needleForm(len / (2 * w), 6);
        f.tip = 0;
        // The prism's centre sits 0.2 w above the surface depth, with its axis along dir.
        addCrystal(scene, stib, prism(f), {x, y, surfaceDepth(*m, x, y) + w * 0.2}, Mat3::alongAxis(dir, rng.range(0, 60)), w);
    }
    // Cherry-red kermesite sprouting in tufts from the stibnite.
    const Vec3 tufts[] = {{95, 122, 30}, {165, 112, 34}, {235, 120, 30}, {290, 130, 24}, {130, 132, 28}, {205, 136, 28}};
    std::uint32_t seed = 60;
    for (const Vec3& t : tufts) {
        SprayParams s;
        // Tufts start 8 units above the surface depth, so they rise from the stibnite instead of
        // the matrix.
        s.origin = {t.x, t.y, surfaceDepth(*m, t.x, t.y) + 8};
        s.fromDeg = -70;
        s.toDeg = 70;
        s.count = 22;
        // Needles run from 1.1 to 2.4 times the tuft's length value.
        s.minLength = t.z * 1.1;
        s.maxLength = t.z * 2.4;
        s.thickness = 1.3;
        s.sides = 4;
        s.tip = 60;
        s.tiltDeg = 40;
        s.seed = seed++;
        addSpray(scene, kerm, s);
    }
}

void skutterudite(Scene& scene)
{
    const int rock = scene.addMaterial(rockMaterial(rgb(0x6a5a4a), 0.4, 81));
    Material sk = metalMaterial(rgb(0xe4e5e2), 0.75);
    sk.shininess = 80.0;
    sk.facetEdge = 0.15;
    const int skut = scene.addMaterial(sk);
    // A copy of the bright material with only a duller colour, used for the smaller crystals.
    Material tarnish = sk;
    tarnish.color = rgb(0xcfcbc0);
    const int dull = scene.addMaterial(tarnish);

    MoundParams mp;
    mp.centre = {185, 138, 0};
    mp.rx = 165;
    mp.ry = 42;
    mp.height = 32;
    mp.facets = 0.5;
    mp.seed = 82;
    const Mound* m = scene.add<Mound>(rock, mp);

    struct Xl {
        double x, y, size, turn, tip;
        int form; // 0 cube, 1 cuboctahedron, 2 octahedron
    };
    const Xl crystals[] = {{180, 78, 30, 12, 0, 1},  {115, 92, 24, -20, 8, 0}, {248, 94, 24, 30, -6, 2},
                           {66, 110, 15, 8, 10, 2},  {300, 112, 15, -12, 4, 1}, {150, 118, 12, 40, -8, 0},
                           {215, 122, 11, -30, 6, 1}, {95, 126, 9, 0, 0, 1},   {270, 128, 9, 15, 12, 0}};
    const Mat3 view = Mat3::rotX(-22) * Mat3::rotY(30);
    for (const Xl& c : crystals) {
        const Mat3 r = view * Mat3::rotY(c.turn) * Mat3::rotX(c.tip);
        std::vector<Face> form;
        if (c.form == 0)
            form = cubeWithOctahedron(1.55);
        else if (c.form == 1)
            form = cubeWithOctahedron(1.3);
        else {
            // The faces of cube(0.8) are appended to the octahedron's face list.
            form = octahedron(1.0);
            for (const Face& f : cube(0.8))
                form.push_back(f);
        }
        // Crystals smaller than 12 use the tarnished material: here the sizes 11, 9 and 9. The
        // size-12 crystal is still bright.
        addCrystal(scene, (c.size < 12 ? dull : skut), form, {c.x, c.y, seatDepth(*m, c.x, c.y, c.size, 0.6)}, r, c.size);
    }
}

void hodrushite(Scene& scene)
{
    Material q = quartzMaterial();
    q.absorb = 0.0;
    q.pattern = [](Hit& hit, const Vec3& base) { return speckled(hit.point, base, 0.08, 0.06, 91u); };
    const int quartz = scene.addMaterial(q);
    Material h = metalMaterial(rgb(0x9aa0a8), 0.7);
    h.shininess = 70.0;
    h.pattern = [](Hit& hit, const Vec3& base) {
        return base * (0.9 + 0.2 * valueNoise(hit.point * 0.7, 94u));
    };
    const int hod = scene.addMaterial(h);
    Material c = metalMaterial(rgb(0xe2bd45), 0.65);
    c.shininess = 45.0;
    const int chalco = scene.addMaterial(c);

    // Sheaves of fine needles lying in the quartz: laid as a thin metallic relief.
    struct Needle {
        double ax, ay, bx, by, width;
    };
    // Held in a shared_ptr so the coat lambda, which captures it by value, keeps the needle list
    // alive after this function returns.
    auto needles = std::make_shared<std::vector<Needle>>();
    // Each row gives a sheaf's centre x and y, its direction in degrees and its length scale.
    const double sheaves[][4] = {{95, 96, 20, 1.0}, {178, 84, -25, 1.2}, {262, 104, 40, 0.9},
                                 {150, 128, 75, 0.9}, {225, 132, 100, 0.8}, {60, 128, 160, 0.7},
                                 {300, 80, -60, 0.6}};
    Rng rng(93);
    for (const auto& s : sheaves) {
        // 40 needles per sheaf, 280 in all, each drawn from one Rng in a fixed order.
        for (int i = 0; i < 40; ++i) {
            const double a = radians(s[2] + rng.jitter(12));
            const double len = rng.range(22, 60) * s[3];
            const double off = rng.jitter(5);
            // off shifts the needle sideways, perpendicular to its direction (a + π/2), which
            // thickens the sheaf.
            const double cx = s[0] + std::cos(a + kPi / 2) * off, cy = s[1] + std::sin(a + kPi / 2) * off;
            // shift slides the needle along its own direction by up to 0.35 of its length, so the
            // ends are staggered.
            const double shift = rng.jitter(0.35) * len;
            needles->push_back({cx + std::cos(a) * (shift - len / 2), cy + std::sin(a) * (shift - len / 2),
                                cx + std::cos(a) * (shift + len / 2), cy + std::sin(a) * (shift + len / 2),
                                rng.range(1.0, 2.0)});
        }
    }

    MoundParams mp;
    mp.centre = {182, 112, 0};
    mp.rx = 160;
    mp.ry = 66;
    mp.height = 40;
    mp.wobbleFreq = 1.6;
    mp.profile = 0.35;
    mp.facets = 0.25;
    mp.facetScale = 0.028;
    mp.seed = 92;
    // Returns the relief height of the needles at point (x, y). It scans every needle and keeps
    // the tallest. Where no needle covers the point it returns 0, leaving bare quartz.
    mp.coat = [needles](double x, double y) {
        double best = 0.0;
        for (const Needle& n : *needles) {
            // A bounding box widened by 2 on each side skips needles that cannot reach the point
            // before any distance is computed.
            if (x < std::min(n.ax, n.bx) - 2 || x > std::max(n.ax, n.bx) + 2 || y < std::min(n.ay, n.by) - 2
                || y > std::max(n.ay, n.by) + 2)
                continue;
            const double dx = n.bx - n.ax, dy = n.by - n.ay;
            // t is the point's projection onto the needle, clamped to its ends. The divisor is
            // never zero because every needle is at least 22 * 0.6 = 13.2 long.
            const double t = std::clamp(((x - n.ax) * dx + (y - n.ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            // Full width at the needle's middle, falling to 40% at both ends.
            const double taper = n.width * (1.0 - 0.6 * std::abs(t - 0.5) * 2.0);
            const double d = std::hypot(x - (n.ax + t * dx), y - (n.ay + t * dy));
            if (d < taper)
                best = std::max(best, 0.4 + taper * std::sqrt(1.0 - (d / taper) * (d / taper)));
        }
        return best;
    };
    mp.coatMaterial = hod;
    const Mound* m = scene.add<Mound>(quartz, mp);

    // Brassy chalcopyrite grains.
    for (int i = 0; i < 10; ++i) {
        const double x = rng.range(50, 310), y = rng.range(72, 150);
        const double size = rng.range(4, 8);
        const Mat3 r = Mat3::rotX(rng.range(0, 360)) * Mat3::rotY(rng.range(0, 360));
        // grainForm draws from rng too. Each grain is set 0.45 of its size below the surface
        // depth.
        addCrystal(scene, chalco, grainForm(rng), {x, y, surfaceDepth(*m, x, y) - size * 0.45}, r, size);
    }
}

} // namespace pictures
