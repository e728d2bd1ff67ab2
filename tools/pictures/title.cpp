/*
 * Paints the catalogue cover in painting order, each step covering what came before. The steps are
 * a teal gradient background with a faint hexagon lattice and a double frame, the centred title, a
 * divider and a subtitle, a squashed radial shadow, a rendered crystal group, and a final divider
 * with a line of place names. buildGroup fills a Scene with a rock mound, a stibnite spray,
 * amethyst and quartz crystals and three galena crystals. That scene is rendered into a strip as
 * wide as the cover and laid in the middle of the image.
 */
#include "title.h"

#include "kit.h"
#include "render.h"
#include "minerals.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace pictures {

namespace {

const QColor kIvory(0xf4, 0xef, 0xe1);
const QColor kPaleTeal(0x9f, 0xd4, 0xce);

// An amethyst druse with a galena cube in front and a spray of stibnite behind.
void buildGroup(Scene& scene)
{
    const int rock = scene.addMaterial(rockMaterial(rgb(0x6f6a63), 0.3, 2001));
    const int am = scene.addMaterial(amethystMaterial());
    const int gal = scene.addMaterial(galenaMaterial());
    const int stib = scene.addMaterial(stibniteMaterial());
    const int quartz = scene.addMaterial(quartzMaterial());

    MoundParams mp;
    mp.centre = {280, 240, 0};
    mp.rx = 205;
    mp.ry = 52;
    mp.height = 40;
    mp.facets = 0.4;
    mp.seed = 2002;
    // The mound is wide and low (rx 205, ry 52); the pointer is kept so every crystal below can be
    // grown on, or placed against, its surface.
    const Mound* m = scene.add<Mound>(rock, mp);

    SprayParams s;
    s.origin = {392, 232, -6};
    s.fromDeg = -8;
    s.toDeg = 62;
    s.count = 13;
    s.minLength = 110;
    s.maxLength = 190;
    s.thickness = 4.2;
    s.sides = 6;
    s.tip = 72;
    s.tiltDeg = 18;
    s.seed = 2003;
    addSpray(scene, stib, s);

    // One generator feeds both loops, so changing the first loop's count or draws shifts every
    // value the second loop gets.
    Rng rng(2004);
    for (int i = 0; i < 30; ++i) {
        const double x = rng.range(212, 370), y = rng.range(196, 222);
        // Crystals shrink away from x = 280: at x = 280 the factor is 1.15, at x = 370 it is 1.15
        // - 0.5 = 0.65, at x = 212 about 0.77.
        const double size = rng.range(8, 17) * (1.15 - 0.5 * std::abs(x - 280) / 90);
        const double len = rng.range(4.2, 6.0);
        // The axis leans outwards with distance from the middle: at x = 370 it points 40.5°
        // clockwise from up, plus up to 12° of jitter, tipped 5–35° towards the viewer.
        const Vec3 axis = screenDirection((x - 280) * 0.45 + rng.jitter(12), rng.range(5, 35));
        PrismForm f = quartzForm(len * 0.5);
        growCrystal(scene, am, *m, prism(f), x, y, axis, rng.range(0, 60), size, len * 0.5, size * 0.8);
    }
    // Small quartz points are scattered over a wider band (x 100–460) than the amethyst to dust
    // the rest of the mound.
    for (int i = 0; i < 24; ++i) {
        const double x = rng.range(100, 460), y = rng.range(206, 236);
        const Vec3 axis = screenDirection(rng.range(-40, 40), rng.range(10, 45));
        growCrystal(scene, quartz, *m, prism(quartzForm(2.0)), x, y, axis, rng.range(0, 60), rng.range(3, 6), 1.5);
    }
    const Mat3 view = Mat3::rotX(-24) * Mat3::rotY(34);
    // Each cube's depth comes from the mound surface sampled lower in the picture than the cube's
    // centre, then moved back (z falls away from the viewer) so the cube sits into the rock.
    addCrystal(scene, gal, cubeWithOctahedron(1.6), {152, 214, surfaceDepth(*m, 152, 250) - 8}, view, 40);
    addCrystal(scene, gal, cubeWithOctahedron(1.45), {206, 240, surfaceDepth(*m, 206, 262) - 4},
               view * Mat3::rotY(-18), 19);
    addCrystal(scene, gal, cubeWithOctahedron(1.7), {108, 246, surfaceDepth(*m, 108, 262) - 4},
               view * Mat3::rotY(20), 14);
}

void drawBackground(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, kTitleHeight);
    sky.setColorAt(0.0, QColor(0x0d, 0x45, 0x48));
    sky.setColorAt(0.55, QColor(0x08, 0x35, 0x39));
    sky.setColorAt(1.0, QColor(0x04, 0x22, 0x26));
    p.fillRect(QRect(0, 0, kTitleWidth, kTitleHeight), sky);

    // The glow's alpha fades from 120 to 0 over a 260 px radius around a point low in the picture.
    QRadialGradient glow(QPointF(280, 330), 260);
    glow.setColorAt(0.0, QColor(0x00, 0x80, 0x80, 120));
    glow.setColorAt(1.0, QColor(0x00, 0x80, 0x80, 0));
    p.fillRect(QRect(0, 0, kTitleWidth, kTitleHeight), glow);

    // A faint lattice of hexagons, like a crystal drawing on the page behind.
    p.setPen(QPen(QColor(0xff, 0xff, 0xff, 10), 1.0));
    // Pointy-top hexagons of circumradius 26: neighbours in a row are w ≈ 45.0 px apart and rows
    // are 1.5r = 39 px apart, with odd rows shifted by w/2 so they interlock.
    const double r = 26.0, w = r * std::sqrt(3.0);
    // Starting at -1 and running one cell past each edge covers the borders. For row = -1, row % 2
    // is -1, which is non-zero, so that row is shifted too.
    for (int row = -1; row * r * 1.5 < kTitleHeight + r; ++row)
        for (int col = -1; col * w < kTitleWidth + w; ++col) {
            const QPointF c(col * w + (row % 2 ? w / 2 : 0), row * r * 1.5);
            QPolygonF hex;
            for (int k = 0; k < 6; ++k) {
                const double a = radians(60.0 * k + 30.0);
                hex << c + QPointF(r * std::cos(a), r * std::sin(a));
            }
            p.drawPolygon(hex);
        }

    p.setPen(QPen(QColor(0x9f, 0xd4, 0xce, 90), 1.0));
    p.setBrush(Qt::NoBrush);
    // The .5 offsets put 1 px lines on pixel centres; both frames are inset equally on all sides,
    // the outer one by 14.5 px.
    p.drawRect(QRectF(14.5, 14.5, kTitleWidth - 29, kTitleHeight - 29));
    p.setPen(QPen(QColor(0x9f, 0xd4, 0xce, 45), 1.0));
    p.drawRect(QRectF(19.5, 19.5, kTitleWidth - 39, kTitleHeight - 39));
}

void drawCentred(QPainter& p, const QString& text, const QFont& font, double baseline, const QColor& color,
                 double spacing = 0.0)
{
    QFont f = font;
    if (spacing != 0.0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    const QFontMetricsF m(f);
    // With AbsoluteSpacing the spacing is added after each letter, the last one included, so one
    // spacing is taken off to centre the visible glyphs.
    const double width = m.horizontalAdvance(text) - spacing;
    p.setFont(f);
    p.setPen(color);
    p.drawText(QPointF((kTitleWidth - width) / 2.0, baseline), text);
}

void drawDivider(QPainter& p, double y, double halfWidth)
{
    const double cx = kTitleWidth / 2.0;
    p.setPen(QPen(kPaleTeal, 1.0));
    // The lines stop 9 px from the centre, leaving a gap around the diamond, whose half-diagonal
    // is 4.5 px.
    p.drawLine(QPointF(cx - halfWidth, y), QPointF(cx - 9, y));
    p.drawLine(QPointF(cx + 9, y), QPointF(cx + halfWidth, y));
    QPolygonF diamond;
    diamond << QPointF(cx, y - 4.5) << QPointF(cx + 4.5, y) << QPointF(cx, y + 4.5) << QPointF(cx - 4.5, y);
    p.setBrush(kPaleTeal);
    p.setPen(Qt::NoPen);
    p.drawPolygon(diamond);
    // The brush is cleared again so later outline drawing is not filled.
    p.setBrush(Qt::NoBrush);
}

} // namespace

QImage titlePicture(const Fonts& fonts)
{
    // The format has no alpha channel; drawBackground fills every pixel first.
    QImage image(kTitleWidth, kTitleHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawBackground(p);

    // Title lettering.
    QFont display(fonts.display);
    display.setPixelSize(84);
    const QString title = QStringLiteral("MINERÁLY SLOVENSKA");
    // The size steps down one pixel at a time until the title, measured without letter spacing,
    // fits within 470 px.
    while (QFontMetricsF(display).horizontalAdvance(title) > kTitleWidth - 90)
        display.setPixelSize(display.pixelSize() - 1);
    drawCentred(p, title, display, 112, kIvory, 1.0);
    drawDivider(p, 134, 150);
    QFont mono(fonts.mono);
    mono.setPixelSize(18);
    drawCentred(p, QStringLiteral("Zberateľský katalóg"), mono, 166, kPaleTeal, 1.5);

    // The crystal group with a soft shadow under it.
    QRadialGradient shadow(QPointF(280, 470), 220);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 110));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    p.translate(280, 470);
    // Scaling y by 0.16 about (280, 470) squashes the round gradient into an ellipse 220 px wide
    // by about 35 px high. The rectangle's y range 250–690 maps to about 435–505. save/restore
    // keep this transform off later drawing.
    p.scale(1.0, 0.16);
    p.translate(-280, -470);
    p.fillRect(QRectF(40, 250, 480, 440), shadow);
    p.restore();

    Scene scene;
    buildGroup(scene);
    const QImage group = render(scene, kTitleWidth, 300, 3);
    // Drawn after the shadow so the group covers it; the 300 px strip spans y 186–486, just above
    // the divider at 490.
    p.drawImage(0, 186, group);

    QFont small(fonts.mono);
    small.setPixelSize(13);
    drawDivider(p, 490, 200);
    drawCentred(p, QStringLiteral("Banská Štiavnica · Kremnica · Špania Dolina · Dobšiná"), small, 514,
                QColor(0xe8, 0xe2, 0xd2));
    p.end();
    return image;
}

} // namespace pictures
