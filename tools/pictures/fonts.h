// The three typefaces the pictures are lettered in.
#pragma once

#include <QString>

#include <optional>

namespace pictures {

struct Fonts {
    QString display;  // Bebas Neue
    QString mono;     // Liberation Mono
    QString monoBold; // Liberation Mono Bold (its family name equals `mono`)
};

// Registers the fonts found in `dir`; on failure returns nothing and explains in `error`.
std::optional<Fonts> loadFonts(const QString& dir, QString* error);

} // namespace pictures
