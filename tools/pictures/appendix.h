// An appendix picture: the rendered specimen with its collection label, on a fully
// transparent ground.
#pragma once

#include "catalogue.h"
#include "fonts.h"

#include <QImage>

namespace pictures {

inline constexpr int kAppendixWidth = 560;
inline constexpr int kAppendixHeight = 183;

QImage appendixPicture(const Picture& picture, const Fonts& fonts);

// Makes every pixel either fully opaque or fully transparent (0, 0, 0, 0), so the
// picture keeps clean edges on any background it is shown on.
void hardenAlpha(QImage& image);

} // namespace pictures
