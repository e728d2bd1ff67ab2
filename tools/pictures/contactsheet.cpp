/*
 * Lays the title picture and every appendix picture on one light sheet for inspection. The title
 * goes at the top left, with a dark strip filling the rest of that row. Below it the appendix
 * pictures fill two columns, each under a file-name caption. The sheet's size follows from the
 * picture count and the title's height.
 */
#include "contactsheet.h"

#include <QPainter>

namespace pictures {

QImage contactSheet(const QList<QImage>& appendix, const QImage& title, const Fonts& fonts)
{
    constexpr int gap = 14, caption = 16, columns = 2;
    const int cellW = 560, cellH = 183;
    // Rounds up: 19 pictures give (19 + 1) / 2 = 10 rows.
    const int rows = (static_cast<int>(appendix.size()) + columns - 1) / columns;
    // Two 560-pixel cells and three 14-pixel gaps: 2 × 560 + 3 × 14 = 1162 pixels.
    const int width = columns * cellW + (columns + 1) * gap;
    const int height = gap + title.height() + gap + rows * (caption + cellH + gap);

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0xe9, 0xe9, 0xe4));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont mono(fonts.mono);
    mono.setPixelSize(12);
    p.setFont(mono);

    p.drawImage(gap, gap, title);
    // A dark strip beside the title shows how the transparent edges sit on a dark ground.
    const QRect dark(gap + title.width() + gap, gap, width - title.width() - 3 * gap, title.height());
    p.fillRect(dark, QColor(0x1d, 0x2b, 0x2e));
    if (!appendix.isEmpty()) {
        const QImage& first = appendix.first();
        p.drawImage(dark.left(), dark.top() + 20, first);
        if (appendix.size() > 1)
            p.drawImage(dark.left(), dark.top() + 40 + cellH, appendix.at(1));
    }

    int y = gap + title.height() + gap;
    for (int i = 0; i < appendix.size(); ++i) {
        const int col = i % columns, row = i / columns;
        const int x = gap + col * (cellW + gap);
        const int top = y + row * (caption + cellH + gap);
        p.setPen(QColor(0x44, 0x44, 0x44));
        // The caption comes from the position i + 1, so it matches the written file name only
        // while the list's numbers follow its order.
        p.drawText(x, top + 12, QStringLiteral("appendix%1.png").arg(i + 1, 2, 10, QLatin1Char('0')));
        // A near-white fill behind each cell shows where the picture's transparent ground is.
        p.fillRect(QRect(x, top + caption, cellW, cellH), QColor(0xf7, 0xf7, 0xf4));
        p.drawImage(x, top + caption, appendix.at(i));
    }
    return sheet;
}

} // namespace pictures
