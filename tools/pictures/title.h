// The catalogue's cover picture, 560 × 540.
#pragma once

#include "fonts.h"

#include <QImage>

namespace pictures {

inline constexpr int kTitleWidth = 560;
inline constexpr int kTitleHeight = 540;

QImage titlePicture(const Fonts& fonts);

} // namespace pictures
