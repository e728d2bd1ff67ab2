// citaren_pictures: draws the catalogue's appendix pictures and its cover.

#include "appendix.h"
#include "catalogue.h"
#include "contactsheet.h"
#include "fonts.h"
#include "title.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

#ifndef CITAREN_FONT_DIR
// The build can define the font folder. Otherwise this relative path is used, and --fonts
// overrides either at run time.
#define CITAREN_FONT_DIR "resources/fonts"
#endif

namespace {

// CITAREN_FONT_DIR is pasted in by string-literal concatenation, so the macro must expand to a
// string literal.
const char* const kUsage =
    "Usage:\n"
    "  citaren_pictures [--fonts DIR] OUTPUT_DIR\n"
    "      Writes appendix01.png ... appendix19.png and title.jpg into OUTPUT_DIR.\n"
    "  citaren_pictures [--fonts DIR] --contact-sheet FILE.png\n"
    "      Writes one overview image of all the pictures.\n"
    "  citaren_pictures [--fonts DIR] --only N OUTPUT_DIR\n"
    "      Writes just appendix picture N (0 = the title) into OUTPUT_DIR.\n"
    "\n"
    "The fonts (BebasNeue-Regular.otf, LiberationMono-Regular.ttf, LiberationMono-Bold.ttf)\n"
    "are read from resources/fonts of the source tree:\n"
    "  " CITAREN_FONT_DIR "\n"
    "unless --fonts names another folder.\n"
    "Run without a display as QT_QPA_PLATFORM=offscreen citaren_pictures ...\n";

// A quality of −1 keeps the writer's default. Progressive scan is switched off only for JPEG. On
// failure the path and Qt's error text go to `err`.
bool writeImage(const QImage& image, const QString& path, const char* format, int quality, QTextStream& err)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (qstrcmp(format, "jpeg") == 0)
        writer.setProgressiveScanWrite(false);
    if (!writer.write(image)) {
        err << "cannot write " << QDir::toNativeSeparators(path) << ": " << writer.errorString() << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // QGuiApplication must exist before fonts are registered or text is painted.
    QGuiApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);

    QString fontDir = QStringLiteral(CITAREN_FONT_DIR);
    QString outputDir, sheetPath;
    int only = -1;
    // Skips the program name.
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << kUsage;
            return 0;
        }
        // An option counts only when a value follows it. A trailing option without a value falls
        // through to the check below and gets the usage text with exit code 2.
        if ((a == QLatin1String("--fonts") || a == QLatin1String("--contact-sheet") || a == QLatin1String("--only"))
            && i + 1 < args.size()) {
            // Any text toInt cannot parse gives 0, so "--only abc" acts like "--only 0" and writes
            // only the title.
            const QString value = args.at(++i);
            if (a == QLatin1String("--fonts"))
                fontDir = value;
            else if (a == QLatin1String("--contact-sheet"))
                sheetPath = value;
            else
                only = value.toInt();
            continue;
        }
        // An unknown option, or a second positional argument, is a usage error.
        if (a.startsWith(QLatin1Char('-')) || !outputDir.isEmpty()) {
            err << kUsage;
            return 2;
        }
        outputDir = a;
    }
    // Exactly one of OUTPUT_DIR and --contact-sheet must be given. Both or neither gives exit code
    // 2.
    if (outputDir.isEmpty() == sheetPath.isEmpty()) {
        err << kUsage;
        return 2;
    }

    QString fontError;
    // Exit codes: 0 on success, 1 when fonts or files fail, 2 on wrong usage.
    const auto fonts = pictures::loadFonts(fontDir, &fontError);
    if (!fonts) {
        err << fontError << "\n";
        return 1;
    }

    const auto& list = pictures::appendixPictures();
    // Contact-sheet mode renders every picture and the title, ignores --only, and writes nothing
    // else.
    if (!sheetPath.isEmpty()) {
        QList<QImage> appendix;
        for (const auto& picture : list)
            appendix.append(pictures::appendixPicture(picture, *fonts));
        const QImage sheet = pictures::contactSheet(appendix, pictures::titlePicture(*fonts), *fonts);
        return writeImage(sheet, sheetPath, "png", -1, err) ? 0 : 1;
    }

    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(outputDir)) {
        err << "cannot create " << QDir::toNativeSeparators(outputDir) << "\n";
        return 1;
    }
    const QDir dir(outputDir);
    for (const auto& picture : list) {
        // only = −1 writes every picture. 0 matches none, since numbers start at 1. A number not
        // in the list writes no picture.
        if (only >= 0 && only != picture.number)
            continue;
        const QString name = QStringLiteral("appendix%1.png").arg(picture.number, 2, 10, QLatin1Char('0'));
        if (!writeImage(pictures::appendixPicture(picture, *fonts), dir.filePath(name), "png", -1, err))
            return 1;
        out << name << "\n";
        // Flushing prints each name as soon as that picture is written.
        out.flush();
    }
    // The title is written in full mode and for --only 0, and skipped for any N > 0.
    if (only <= 0) {
        // JPEG stores no alpha, so the cover is converted to 24-bit RGB first.
        const QImage cover = pictures::titlePicture(*fonts).convertToFormat(QImage::Format_RGB888);
        if (!writeImage(cover, dir.filePath(QStringLiteral("title.jpg")), "jpeg", 90, err))
            return 1;
        out << "title.jpg\n";
    }
    return 0;
}
