// One overview image of all the pictures, for looking them over.
#pragma once

#include "fonts.h"

#include <QImage>
#include <QList>

namespace pictures {

// `appendix` holds pictures 1 … N in order.
QImage contactSheet(const QList<QImage>& appendix, const QImage& title, const Fonts& fonts);

} // namespace pictures
