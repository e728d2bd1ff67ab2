// Glassy, resinous and adamantine crystals: sphalerite, amethyst, rhodochrosite, baryte,
// azurite, libethenite, erythrite and cinnabar.
#include "minerals.h"

#include "kit.h"

#include <cmath>

namespace pictures {

namespace {

// A druse of crystals along the upper part of the mound, leaning outwards like a fan.
struct DruseParams {
    // fromX and toX bound the row along x, and their midpoint and half-width also set each
    // crystal's lean, so toX must be greater than fromX: with equal values the half-width divides
    // by zero.
    double fromX = 40, toX = 330;
    double fromY = 92, toY = 120;
    // The lean grows linearly along the row: -spread at fromX, 0 at the midpoint, +spread at toX,
    // with random jitter added on top.
    double spread = 40.0;       // lean at the ends of the row, degrees
    int count = 20;
    double minSize = 5, maxSize = 10;
    // Each crystal multiplies this by a random factor from 0.8 to 1.25.
    double length = 3.0;        // in crystal radii, from the foot to the apex
    // Seeds the one Rng that makes every random draw for the druse.
    std::uint32_t seed = 1;
};

// Scatters p.count prism crystals over the rectangle fromX..toX by fromY..toY and grows each from
// the mound. Each crystal takes its draws from one Rng in a fixed order: position, lean jitter,
// size, length, axis tilt, then turn. Adding or reordering a draw therefore moves every later
// crystal.
void addQuartzDruse(Scene& scene, int material, const Mound& rock, const DruseParams& p)
{
    Rng rng(p.seed);
    const double mid = (p.fromX + p.toX) / 2, half = (p.toX - p.fromX) / 2;
    for (int i = 0; i < p.count; ++i) {
        const double x = rng.range(p.fromX, p.toX), y = rng.range(p.fromY, p.toY);
        // Example with the defaults: mid = 185 and half = 145, so a crystal at x = 257.5 leans
        // (72.5 / 145) * 40 = 20 degrees before jitter.
        const double lean = (x - mid) / half * p.spread + rng.jitter(14);
        const double size = rng.range(p.minSize, p.maxSize);
        const double len = p.length * rng.range(0.8, 1.25);
        const Vec3 axis = screenDirection(lean, rng.range(5, 40));
        // The form is built for each crystal because its proportions depend on that crystal's
        // drawn length. Half the length goes both to quartzForm and to growCrystal below.
        PrismForm f = quartzForm(len * 0.5);
        growCrystal(scene, material, rock, prism(f), x, y, axis, rng.range(0, 60), size, len * 0.5, size * 0.8);
    }
}

} // namespace

Material amethystMaterial()
{
    // The pattern below works on top of this glassy base, which sets the two colours and the 0.045
    // value.
    Material m = glassyMaterial(rgb(0xd2b0ec), rgb(0x4a1670), 0.045);
    m.pattern = [](Hit& hit, const Vec3& base) {
        // Violet deepest at the tips, milky towards the foot.
        const double tip = smoothstep(-0.6, 1.0, hit.local.z / 2.2);
        const Vec3 milky = rgb(0xeee8f2);
        // The outer blend is fully milky below local z = -1.6 and fully coloured above -0.3, so
        // only the foot of each crystal goes pale.
        return mix(milky, mix(base, rgb(0x9a5ccd), tip), smoothstep(-1.6, -0.3, hit.local.z));
    };
    return m;
}

void sphalerite(Scene& scene)
{
    const int rock = scene.addMaterial(rockMaterial(rgb(0x5b574f), 0.35, 201));
    const int quartz = scene.addMaterial(quartzMaterial());
    // Sphalerite material: a glassy base with stronger specular, gloss and glow than the defaults.
    Material s = glassyMaterial(rgb(0xa8641f), rgb(0x1f0e05), 0.075);
    s.specular = 0.85;
    s.shininess = 45.0;
    s.gloss = 0.22;
    s.glow = 0.35;
    const int sph = scene.addMaterial(s);

    MoundParams mp;
    mp.centre = {185, 140, 0};
    mp.rx = 168;
    mp.ry = 40;
    mp.height = 30;
    mp.facets = 0.4;
    mp.seed = 202;
    // The coat takes two values: 2.0 wherever the noise exceeds -0.45, otherwise 0. The quartz
    // coating therefore has sharp patch edges with no gradient.
    mp.coat = [](double x, double y) { return fbm({x * 0.03, y * 0.05, 4.0}, 3, 9u) > -0.45 ? 2.0 : 0.0; };
    mp.coatMaterial = quartz;
    // The mound must be added before any crystal, because the druse and seatDepth below query it
    // through m.
    const Mound* m = scene.add<Mound>(rock, mp);

    // The quartz druse is denser, smaller and spread wider and lower than the defaults, so it
    // reads as a carpet beneath the sphalerite.
    DruseParams d;
    d.count = 46;
    d.minSize = 3;
    d.maxSize = 6.5;
    d.length = 3.4;
    d.fromY = 100;
    d.toY = 128;
    d.fromX = 25;
    d.toX = 345;
    d.seed = 203;
    addQuartzDruse(scene, quartz, *m, d);

    struct Xl {
        double x, y, size, lean, turn;
    };
    // Each entry gives x, y, size, lean and turn. The largest crystals sit highest in the picture,
    // the smallest lowest.
    const Xl crystals[] = {{170, 82, 30, 0, 15},  {105, 96, 24, -20, -30}, {238, 96, 24, 22, 40},
                           {290, 112, 14, 30, 5}, {58, 112, 13, -25, 60},  {140, 118, 11, -5, 80},
                           {205, 122, 12, 10, -50}};
    // This direction is passed to pointing together with a screen direction tilted 25 degrees and
    // each crystal's turn, so every crystal shares the same body direction and differs only in
    // lean and turn.
    const Vec3 apex = normalized({-1, -1, -1});
    for (const Xl& c : crystals) {
        const Mat3 r = pointing(apex, screenDirection(c.lean, 25.0), c.turn);
        // seatDepth takes the same x, y and size as the crystal, with 0.45 as its last factor.
        // tetrahedron(1.0, 1.45, 1.15) is shared by all seven crystals.
        addCrystal(scene, sph, tetrahedron(1.0, 1.45, 1.15), {c.x, c.y, seatDepth(*m, c.x, c.y, c.size, 0.45)}, r, c.size);
    }
}

void amethyst(Scene& scene)
{
    const int rock = scene.addMaterial(rockMaterial(rgb(0x6c6760), 0.35, 301));
    // A single amethyst material serves both druses, so the violet-to-milky pattern appears on
    // every crystal.
    const int am = scene.addMaterial(amethystMaterial());

    MoundParams mp;
    mp.centre = {185, 150, 0};
    mp.rx = 170;
    mp.ry = 34;
    mp.height = 26;
    mp.facets = 0.5;
    mp.seed = 302;
    const Mound* m = scene.add<Mound>(rock, mp);

    // The big crystals get a wider lean of 48 degrees and longer prisms of 5 radii, over a
    // narrower x range than the small ones.
    DruseParams big;
    big.count = 17;
    big.minSize = 9;
    big.maxSize = 15;
    big.length = 5.0;
    big.fromX = 60;
    big.toX = 310;
    big.fromY = 118;
    big.toY = 136;
    big.spread = 48;
    big.seed = 303;
    addQuartzDruse(scene, am, *m, big);

    // Copied from big, so spread 48 is inherited; only the fields set below change.
    DruseParams small = big;
    small.count = 30;
    small.minSize = 4;
    small.maxSize = 8;
    small.length = 4.0;
    small.fromX = 25;
    small.toX = 345;
    // Its y range starts below the big druse's, so the small crystals crowd the lower slope. Its
    // own seed keeps its placements apart from the big druse's.
    small.fromY = 124;
    small.toY = 150;
    small.seed = 304;
    addQuartzDruse(scene, am, *m, small);
}

void rhodochrosite(Scene& scene)
{
    Material crust = rockMaterial(rgb(0xe9a3ad), 0.08, 401);
    crust.ambient = 0.42;
    crust.specular = 0.25;
    crust.pattern = [](Hit& hit, const Vec3&) {
        // The crust the crystals grew on: wavy layers of pale and deep pink, with the odd
        // seam of white quartz.
        const Vec3 p = hit.point;
        // Wave rises 0.075 per unit of y, plus noise, so the bands run roughly horizontally with a
        // wavy edge. Its integer part numbers the band and its fractional part is the position
        // across the band. Near y = 120 the band number is about 9 before noise.
        const double wave = p.y * 0.075 + 1.2 * fbm({p.x * 0.012, p.y * 0.01, 0.5}, 3, 402u);
        const double layer = wave - std::floor(wave);
        // The shade is hashed from the band number alone, so every point in one band gets the same
        // mix of pale and deep pink.
        const double shade = hashUnit(static_cast<int>(std::floor(wave)), 0, 0, 405u);
        Vec3 c = mix(rgb(0xf3c3ca), rgb(0xd65a78), shade);
        // Darkens the last part of each band to 85% as layer goes from 0.8 to 0.97, drawing a line
        // at each band's edge.
        c = mix(c, c * 0.85, smoothstep(0.8, 0.97, layer));
        // Bands whose hashed shade is above 0.85 become the white quartz seams, shaded across the
        // band by layer instead of pink.
        if (shade > 0.85)
            c = mix(rgb(0xf1efe9), rgb(0xdcdad4), layer);
        return speckled(p, c, 0.06, 0.1, 406u);
    };
    const int banded = scene.addMaterial(crust);
    Material r = glassyMaterial(rgb(0xffa3b6), rgb(0xb32a50), 0.05);
    r.glow = 0.3;
    r.facetEdge = 0.22;
    const int rhodo = scene.addMaterial(r);
    const int quartz = scene.addMaterial(quartzMaterial());

    MoundParams mp;
    mp.centre = {185, 142, 0};
    mp.rx = 168;
    mp.ry = 40;
    mp.height = 28;
    mp.facets = 0.3;
    mp.seed = 403;
    const Mound* m = scene.add<Mound>(banded, mp);

    // Small quartz prisms grown before the rhombohedra, with their own seed so the crystal table
    // below is unaffected.
    Rng rng(404);
    for (int i = 0; i < 22; ++i) {
        const double x = rng.range(40, 330), y = rng.range(104, 126);
        const Vec3 axis = screenDirection(rng.range(-30, 30), rng.range(10, 40));
        growCrystal(scene, quartz, *m, prism(quartzForm(1.6)), x, y, axis, rng.range(0, 60), rng.range(2.5, 4.5), 1.2);
    }
    // Rhombohedra, tipped so that the three faces round one apex face the viewer.
    struct Xl {
        double x, y, size, lean, turn;
    };
    const Xl crystals[] = {{176, 88, 30, -4, 10},  {112, 98, 24, -22, 40}, {244, 98, 25, 18, -25},
                           {62, 114, 15, -30, 5},  {298, 114, 15, 25, 70}, {145, 118, 13, -10, 30},
                           {210, 120, 14, 8, -40}, {86, 124, 9, 0, 20},    {272, 124, 10, 12, 0}};
    for (const Xl& c : crystals) {
        // Unlike sphalerite, these crystals are aligned with Mat3::alongAxis on a direction tilted
        // 38 degrees, with lean and turn taken from the table.
        const Mat3 rot = Mat3::alongAxis(screenDirection(c.lean, 38.0), c.turn);
        // Seating uses the full table size, but the crystal is drawn at 0.85 of it.
        addCrystal(scene, rhodo, rhombohedron(47.0), {c.x, c.y, seatDepth(*m, c.x, c.y, c.size, 0.45)}, rot, c.size * 0.85);
    }
}

void baryte(Scene& scene)
{
    const int rock = scene.addMaterial(rockMaterial(rgb(0x7a7168), 0.3, 501));
    // Baryte material: the glassy base plus glow, specular and facet-edge settings.
    Material b = glassyMaterial(rgb(0xfffaf0), rgb(0xc7883a), 0.035);
    b.glow = 0.3;
    b.specular = 0.65;
    b.facetEdge = 0.3;
    const int bar = scene.addMaterial(b);

    MoundParams mp;
    mp.centre = {185, 150, 0};
    mp.rx = 162;
    mp.ry = 32;
    mp.height = 24;
    mp.facets = 0.5;
    mp.seed = 502;
    const Mound* m = scene.add<Mound>(rock, mp);

    // A baryte tablet, its long axis along y: broad basal faces, a rhombic outline, the
    // sharp ends cut square and bevelled.
    const double a = radians(36);
    // Returns face normals with distances. Thickness is the only parameter and sets how far the
    // two basal faces lie along z: the large tablets use 0.2 and the cockscomb uses 0.12. The side
    // faces alone would meet at y = 1 / sin 36°, about 1.70, so the y faces at 1.45 cut off those
    // points and the four tilted faces bevel the cut ends.
    auto tablet = [&](double thickness) {
        return std::vector<Face>{{{0, 0, 1}, thickness},
                                 {{0, 0, -1}, thickness},
                                 {{std::cos(a), std::sin(a), 0}, 1.0},
                                 {{std::cos(a), -std::sin(a), 0}, 1.0},
                                 {{-std::cos(a), std::sin(a), 0}, 1.0},
                                 {{-std::cos(a), -std::sin(a), 0}, 1.0},
                                 {{0, 1, 0}, 1.45},
                                 {{0, -1, 0}, 1.45},
                                 {normalized({0.0, 1.0, 1.3}), 1.05},
                                 {normalized({0.0, -1.0, 1.3}), 1.05},
                                 {normalized({0.0, 1.0, -1.3}), 1.05},
                                 {normalized({0.0, -1.0, -1.3}), 1.05}};
    };
    // Large single tablets, turned at different angles to the viewer.
    struct Xl {
        double x, y, size, tilt, yaw;
    };
    // Each entry gives x, y, size, tilt about z and yaw about y. A fixed -14 degree turn about x
    // is applied between them.
    const Xl crystals[] = {{210, 92, 40, 8, -38}, {166, 98, 34, -14, 32}, {258, 106, 30, 26, 52},
                           {130, 118, 20, -30, -55}, {298, 126, 20, 34, -20}};
    for (const Xl& c : crystals) {
        const Mat3 r = Mat3::rotZ(c.tilt) * Mat3::rotX(-14) * Mat3::rotY(c.yaw);
        // The surface is sampled below the tablet's point, at y + 1.2 size, then reduced by 0.3
        // size. For the first tablet that samples y = 140 and subtracts 12.
        const double depth = surfaceDepth(*m, c.x, c.y + c.size * 1.2) - c.size * 0.3;
        addCrystal(scene, bar, tablet(0.2), {c.x, c.y, depth}, r, c.size);
    }
    // A cockscomb: thin tablets growing side by side and splaying into a crest.
    Rng rng(503);
    for (int i = 0; i < 11; ++i) {
        // t runs from -0.5 to 0.5 in steps of 0.1 over the 11 tablets.
        const double t = i / 10.0 - 0.5;
        // x spans 37 to 107. y is 102 at the centre and about 108.9 at both ends, since cos(1.25)
        // is about 0.315, which arches the crest.
        const double x = 72 + t * 70, y = 112 - 10 * std::cos(t * 2.5);
        // The z rotation goes from -40 degrees at the first tablet to +24 at the last, plus
        // jitter, which splays the tablets into a fan.
        const Mat3 r = Mat3::rotZ(t * 64 - 8 + rng.jitter(4)) * Mat3::rotX(-10) * Mat3::rotY(72 + rng.jitter(10));
        // The outermost tablets are drawn at 80% of the random size, since 1 - 0.4 * 0.5 = 0.8.
        const double size = rng.range(21, 27) * (1.0 - 0.4 * std::abs(t));
        // Depth is sampled 20 units lower in y and then reduced by 6.
        addCrystal(scene, bar, tablet(0.12), {x, y, surfaceDepth(*m, x, y + 20) - 6}, r, size);
    }
}

void azurite(Scene& scene)
{
    Material host = rockMaterial(rgb(0x8b7158), 0.4, 601);
    const int rock = scene.addMaterial(host);
    Material az = glassyMaterial(rgb(0x3f6ee0), rgb(0x0a1a66), 0.11);
    az.specular = 0.8;
    az.gloss = 0.2;
    az.glow = 0.25;
    const int azu = scene.addMaterial(az);
    // The ball material starts as a copy of the crystal material and only overrides its colour,
    // absorption, glow and highlight.
    Material ball = az;
    ball.color = rgb(0x2448b8);
    ball.absorb = 0.0;
    ball.glow = 0.0;
    ball.specular = 0.9;
    ball.shininess = 80.0;
    const int balls = scene.addMaterial(ball);
    Material mal = rockMaterial(rgb(0x2f9a5c), 0.2, 602);
    const int green = scene.addMaterial(mal);

    MoundParams mp;
    mp.centre = {185, 142, 0};
    mp.rx = 168;
    mp.ry = 40;
    mp.height = 30;
    mp.facets = 0.5;
    mp.seed = 603;
    // The malachite coat is set to 1.2 only where the noise exceeds 0.35, leaving scattered green
    // patches.
    mp.coat = [](double x, double y) { return fbm({x * 0.07, y * 0.09, 5.0}, 3, 12u) > 0.35 ? 1.2 : 0.0; };
    mp.coatMaterial = green;
    const Mound* m = scene.add<Mound>(rock, mp);

    struct Ball {
        double x, y, r;
    };
    const Ball spheres[] = {{82, 104, 22}, {250, 100, 20}, {300, 116, 13}, {150, 122, 12}, {48, 122, 11}};
    // Incremented for each sphere, so the five balls get facet seeds 610 to 614.
    std::uint32_t seed = 610;
    for (const Ball& b : spheres) {
        auto* s = scene.add<Sphere>(balls, Vec3{b.x, b.y, seatDepth(*m, b.x, b.y, b.r, 0.2)}, b.r);
        s->setFacets(2.6, 0.45, seed++);
    }
    // Each entry of sides, widths and tipScale belongs to one of the six prism faces, so the three
    // lists must stay the same length. The faces at 0 and 180 degrees get a width of 0.7.
    PrismForm f;
    f.sides = {0, 55, 125, 180, 235, 305};
    f.widths = {0.7, 1.0, 1.0, 0.7, 1.0, 1.0};
    f.top = 3.2;
    f.tip = 58;
    f.tipScale = {1.0, 0.85, 1.1, 1.2, 0.9, 1.0};
    f.bottom = 3.0;
    // Built once and shared by all nine crystals, which differ only in placement, axis, turn and
    // size.
    const std::vector<Face> form = prism(f);
    struct Xl {
        double x, y, size, lean, tilt, turn;
    };
    const Xl crystals[] = {{170, 96, 13, -18, 20, 0},  {195, 94, 12, 22, 30, 40},  {182, 104, 10, 2, 45, 70},
                           {130, 104, 9, -40, 25, 20}, {222, 108, 9, 45, 20, 10},  {155, 112, 8, -60, 35, 50},
                           {208, 116, 8, 65, 30, 30},  {118, 118, 6, -75, 20, 0}, {280, 96, 7, 30, 30, 80}};
    for (const Xl& c : crystals) {
        const Vec3 axis = screenDirection(c.lean, c.tilt);
        // The next-to-last argument is 0.8 of f.bottom, which is 2.4.
        growCrystal(scene, azu, *m, form, c.x, c.y, axis, c.turn, c.size, f.bottom * 0.8, c.size);
    }
}

void libethenite(Scene& scene)
{
    Material host = rockMaterial(rgb(0xa69a86), 0.3, 701);
    host.pattern = [](Hit& hit, const Vec3& base) {
        // The brown stain blends in from noise 0.1 to 0.5 and is capped at 60% of the stain
        // colour.
        const double stain = smoothstep(0.1, 0.5, fbm(hit.point * 0.035, 4, 702u));
        return speckled(hit.point, mix(base, rgb(0x8c6a40), 0.6 * stain), 0.3, 0.08, 703u);
    };
    const int rock = scene.addMaterial(host);
    Material l = glassyMaterial(rgb(0x9bb532), rgb(0x243307), 0.09);
    l.specular = 0.8;
    l.gloss = 0.2;
    l.glow = 0.3;
    l.facetEdge = 0.2;
    const int lib = scene.addMaterial(l);

    MoundParams mp;
    mp.centre = {185, 128, 0};
    mp.rx = 168;
    mp.ry = 50;
    mp.height = 38;
    mp.facets = 0.7;
    mp.seed = 704;
    const Mound* m = scene.add<Mound>(rock, mp);

    // Short rhombic prisms closed by a dome: the habit that looks almost like an octahedron.
    std::vector<Face> form;
    // The four vertical faces make a rhombic prism. Their normals have no z part, so the four
    // sloped faces added below are what close the solid at both ends.
    for (double a : {50.0, 130.0, 230.0, 310.0})
        form.push_back({{std::cos(radians(a)), std::sin(radians(a)), 0.0}, 1.0});
    for (double sy : {1.0, -1.0})
        for (double sz : {1.0, -1.0})
            form.push_back({normalized({0.0, 0.75 * sy, 0.66 * sz}), 1.25});
    Rng rng(705);
    for (int i = 0; i < 34; ++i) {
        // Taking the square root of a uniform draw spreads the crystals evenly over the ellipse's
        // area instead of bunching them at its centre.
        const double ang = rng.range(0, 2 * kPi), rad = std::sqrt(rng.uniform());
        // The ellipse has radii 115 by 26 and is centred at (175, 102).
        const double x = 175 + std::cos(ang) * rad * 115, y = 102 + std::sin(ang) * rad * 26;
        // Crystals near the centre are larger: rad = 0 scales the size by 1.35 and rad = 1 by 0.8.
        const double size = rng.range(6.0, 10.0) * (1.35 - 0.55 * rad);
        // Each crystal grows along the mound normal, tilted by random x and y jitter and then
        // renormalised.
        const Vec3 axis = normalized(surfaceNormal(*m, x, y) + Vec3{rng.jitter(0.8), rng.jitter(0.8), 0});
        growCrystal(scene, lib, *m, form, x, y, axis, rng.range(0, 180), size, 0.4, size * 0.5);
    }
}

void erythrite(Scene& scene)
{
    const int rock = scene.addMaterial(rockMaterial(rgb(0x4f4a48), 0.35, 801));
    Material bloom = rockMaterial(rgb(0xd7839f), 0.25, 802);
    const int pink = scene.addMaterial(bloom);
    Material e = glassyMaterial(rgb(0xe0508c), rgb(0x5a0634), 0.16);
    e.specular = 0.75;
    e.gloss = 0.18;
    e.glow = 0.35;
    const int ery = scene.addMaterial(e);

    MoundParams mp;
    mp.centre = {185, 144, 0};
    mp.rx = 168;
    mp.ry = 38;
    mp.height = 28;
    mp.facets = 0.5;
    mp.seed = 803;
    mp.coat = [](double x, double y) { return fbm({x * 0.06, y * 0.08, 6.0}, 4, 14u) > 0.2 ? 1.0 : 0.0; };
    mp.coatMaterial = pink;
    const Mound* m = scene.add<Mound>(rock, mp);

    // x and y place each spray, while the third component is used only as its maximum needle
    // length.
    const Vec3 sprays[] = {{110, 112, 58}, {200, 106, 66}, {275, 118, 44}, {58, 124, 34}, {160, 126, 36}, {238, 128, 32}};
    std::uint32_t seed = 810;
    for (const Vec3& s : sprays) {
        SprayParams p;
        // The spray origin sits at the surface depth sampled 4 units lower in y.
        p.origin = {s.x, s.y, surfaceDepth(*m, s.x, s.y + 4)};
        p.fromDeg = -68;
        p.toDeg = 68;
        p.count = 13;
        // The shortest needles are 55% of the spray's length value.
        p.minLength = s.z * 0.55;
        p.maxLength = s.z;
        p.thickness = 3.2;
        p.flatness = 0.28;
        p.tip = 62;
        p.tiltDeg = 35;
        // Each spray takes the next seed, from 810 up.
        p.seed = seed++;
        addSpray(scene, ery, p);
    }
}

void cinnabar(Scene& scene)
{
    Material dolo = rockMaterial(rgb(0xf1ede4), 0.12, 901);
    dolo.ambient = 0.45;
    const int dolomite = scene.addMaterial(dolo);
    // Cinnabar uses the glassy base with high specular and shininess and a small metal share.
    Material c = glassyMaterial(rgb(0xff5a36), rgb(0xa3110a), 0.07);
    c.specular = 0.95;
    c.shininess = 70.0;
    c.gloss = 0.25;
    c.metal = 0.08;
    c.glow = 0.3;
    const int cin = scene.addMaterial(c);
    Material d = quartzMaterial();
    // The dolomite rhombs reuse the quartz material with only its colour changed.
    d.color = rgb(0xf4f1ea);
    const int rhombs = scene.addMaterial(d);

    MoundParams mp;
    mp.centre = {185, 134, 0};
    mp.rx = 168;
    mp.ry = 46;
    mp.height = 34;
    mp.facets = 0.6;
    mp.seed = 902;
    const Mound* m = scene.add<Mound>(dolomite, mp);

    Rng rng(903);
    // 22 small rhombohedra of 44 degrees are grown first, along jittered surface normals, before
    // the cinnabar crystals.
    for (int i = 0; i < 22; ++i) {
        const double x = rng.range(40, 330), y = rng.range(100, 150);
        const Vec3 axis = normalized(surfaceNormal(*m, x, y) + Vec3{rng.jitter(0.5), rng.jitter(0.5), 0});
        const double size = rng.range(3, 5.5);
        growCrystal(scene, rhombs, *m, rhombohedron(44.0), x, y, axis, rng.range(0, 120), size, 0.2, size * 0.6);
    }
    struct Xl {
        double x, y, size, lean, tilt, turn;
    };
    const Xl crystals[] = {{165, 86, 22, -8, 35, 10},  {205, 98, 16, 20, 40, 50},  {118, 100, 14, -30, 30, 30},
                           {260, 108, 11, 35, 35, 0},  {80, 114, 9, -30, 40, 70},  {145, 120, 8, 0, 50, 20},
                           {300, 120, 8, 25, 40, 40},  {230, 124, 7, 10, 55, 10}};
    for (const Xl& x : crystals) {
        const Mat3 rot = Mat3::alongAxis(screenDirection(x.lean, x.tilt), x.turn);
        // The cinnabar uses rhombohedron(52.0, 0.8), a steeper shape than the 44-degree dolomite
        // rhombs. The loop variable is named x, so x.x is the table's x coordinate.
        addCrystal(scene, cin, rhombohedron(52.0, 0.8), {x.x, x.y, seatDepth(*m, x.x, x.y, x.size, 0.45)}, rot, x.size);
    }
}

} // namespace pictures
