/*
 * Renders one catalogue entry as a transparent 560 × 183 picture with its label card on the right.
 * appendixPicture builds the specimen scene, fits it into the area left of the card, renders it,
 * forces every pixel fully opaque or fully clear, paints the card with drawLabel, then forces the
 * alpha again. headingPixelSize picks one heading size for all cards by measuring every entry of
 * appendixPictures(). It caches that size, so every card shares the same type size.
 */
#include "appendix.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace pictures {

namespace {

const QColor kCard(0xf4, 0xef, 0xe1);
const QColor kInk(0x22, 0x2b, 0x2b);
const QColor kRule(0x00, 0x80, 0x80);
const QColor kBorder(0x5d, 0x56, 0x48);
const QRectF kCardArea(348.0, 0.0, 204.0, kAppendixHeight); // the card is centred in this
constexpr double kPadding = 10.0;

// One size for every label: the largest at which the longest heading still fits.
int headingPixelSize(const Fonts& fonts)
{
    // Zero means not yet measured. The first call measures with the fonts it is given, and later
    // calls return the cached value without looking at their argument.
    static int size = 0;
    if (size == 0) {
        QFont display(fonts.display);
        size = 30;
        // Tries sizes 30 down to 15 and stops at the first one where every heading fits. If none
        // fits, the loop ends at 14 without measuring that size.
        for (; size > 14; --size) {
            display.setPixelSize(size);
            const QFontMetricsF m(display);
            bool fits = true;
            // Each heading is code, two spaces, then name, as drawLabel prints it. It must fit the
            // card's inner width: 204 − 2 × 10 = 184 pixels.
            for (const Picture& p : appendixPictures())
                if (m.horizontalAdvance(p.code + QStringLiteral("  ") + p.name) > kCardArea.width() - 2 * kPadding)
                    fits = false;
            if (fits)
                break;
        }
    }
    return size;
}

void drawLabel(QPainter& p, const Picture& picture, const Fonts& fonts)
{
    const QString heading = picture.code + QStringLiteral("  ") + picture.name;
    QStringList place;
    // Splits at the first " (": "Dubník (Slanské vrchy)" becomes "Dubník" and "(Slanské vrchy)",
    // and mid(paren + 1) drops the space. paren > 0 keeps a locality that starts with " (" on one
    // line.
    const int paren = picture.locality.indexOf(QStringLiteral(" ("));
    if (paren > 0)
        place = {picture.locality.left(paren), picture.locality.mid(paren + 1)};
    else
        place = {picture.locality};

    const double padding = kPadding;
    const double inner = kCardArea.width() - 2 * padding;
    QFont display(fonts.display);
    display.setPixelSize(headingPixelSize(fonts));
    QFont mono(fonts.mono);
    mono.setPixelSize(12);
    const QFontMetricsF dm(display), mm(mono);

    const double headingHeight = dm.capHeight();
    const double lineGap = mm.height();
    // Stacks the same steps the drawing code below walks through: top padding, heading cap height,
    // 9 to the rule, the 2-pixel rule, 8 below it, one mono line per place line, then bottom
    // padding less 3. The card is then centred vertically in the 183-pixel area.
    const double height = padding + headingHeight + 9.0 + 2.0 + 8.0 + lineGap * place.size() + padding - 3.0;
    const QRectF card(kCardArea.left(), kCardArea.center().y() - height / 2, kCardArea.width(), height);

    p.setPen(Qt::NoPen);
    p.setBrush(kCard);
    p.drawRoundedRect(card, 3.0, 3.0);
    p.setPen(QPen(kBorder, 1.0));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1-pixel border stroke on whole pixels. The translucent
    // rectangle 3.5 pixels further in draws a second, fainter frame.
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 3.0, 3.0);
    p.setPen(QPen(QColor(kBorder.red(), kBorder.green(), kBorder.blue(), 110), 1.0));
    p.drawRect(card.adjusted(3.5, 3.5, -3.5, -3.5));

    // drawText positions text by its baseline, so adding the cap height puts the tops of the
    // capitals one padding below the card's top.
    double y = card.top() + padding + headingHeight;
    p.setFont(display);
    p.setPen(kInk);
    p.drawText(QPointF(card.left() + padding, y), heading);

    y += 9.0;
    p.fillRect(QRectF(card.left() + padding, y, inner, 2.0), kRule);
    y += 2.0 + 8.0;

    p.setFont(mono);
    p.setPen(QColor(0x3a, 0x3a, 0x36));
    for (const QString& line : place) {
        // The line's top is y, so the ascent is added to reach its baseline.
        p.drawText(QPointF(card.left() + padding, y + mm.ascent()), line);
        y += lineGap;
    }
}

} // namespace

void hardenAlpha(QImage& image)
{
    // In non-premultiplied ARGB32, setting the alpha byte to 255 leaves the stored colour
    // unchanged.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // A pixel with alpha of 128 or more becomes opaque in its own colour. Any other pixel
        // becomes (0, 0, 0, 0).
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qAlpha(line[x]) >= 128 ? (line[x] | 0xff000000u) : qRgba(0, 0, 0, 0);
    }
}

QImage appendixPicture(const Picture& picture, const Fonts& fonts)
{
    Scene scene;
    picture.build(scene);
    // The right limit is the card area's left edge less 12, so the specimen stays clear of the
    // label.
    scene.fitInto(6.0, 4.0, kCardArea.left() - 12.0, kAppendixHeight - 4.0, 1.3);
    QImage image = render(scene, kAppendixWidth, kAppendixHeight, 3);
    // Hardening before the label goes on means the card is painted over hard specimen edges.
    hardenAlpha(image);
    {
        // The card is painted on a premultiplied copy, which is then converted back to ARGB32 so
        // hardenAlpha reads straight alpha.
        QImage withLabel = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&withLabel);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        drawLabel(p, picture, fonts);
        p.end();
        image = withLabel.convertToFormat(QImage::Format_ARGB32);
    }
    // The card's antialiased rounded corners bring back partly transparent pixels, so the alpha is
    // thresholded again.
    hardenAlpha(image);
    return image;
}

} // namespace pictures
