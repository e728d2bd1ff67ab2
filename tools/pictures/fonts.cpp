/*
 * Registers the three bundled font files with Qt's font database and returns the family name each
 * one provides. All three files are always attempted. If any file fails, the result is empty, and
 * `error` holds the message for the last file that failed, because each failure overwrites it.
 */
#include "fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace pictures {

namespace {
QString registerFont(const QDir& dir, const QString& file, QString* error)
{
    const QString path = dir.filePath(file);
    const int id = QFontDatabase::addApplicationFont(path);
    // addApplicationFont returns a negative id on failure. A file that registers but yields no
    // family counts as a failure too.
    const QStringList families = id < 0 ? QStringList{} : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        if (error)
            *error = QStringLiteral("cannot load font %1").arg(QDir::toNativeSeparators(path));
        return {};
    }
    return families.first();
}
} // namespace

std::optional<Fonts> loadFonts(const QString& dir, QString* error)
{
    const QDir d(dir);
    Fonts f;
    f.display = registerFont(d, QStringLiteral("BebasNeue-Regular.otf"), error);
    f.mono = registerFont(d, QStringLiteral("LiberationMono-Regular.ttf"), error);
    f.monoBold = registerFont(d, QStringLiteral("LiberationMono-Bold.ttf"), error);
    // Checked after all three loads, so one failure does not stop the other files from
    // registering.
    if (f.display.isEmpty() || f.mono.isEmpty() || f.monoBold.isEmpty())
        return std::nullopt;
    return f;
}

} // namespace pictures
