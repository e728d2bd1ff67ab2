// The appendix pictures: which mineral each one shows and how its label reads.
#pragma once

#include "render.h"

#include <QString>

#include <vector>

namespace pictures {

struct Picture {
    int number;
    QString code;      // item code as printed on the label, e.g. "BS 01"
    QString name;      // Slovak name of the mineral, in capitals
    QString locality;  // may hold a parenthesised second part, set on its own line
    void (*build)(Scene&);
};

const std::vector<Picture>& appendixPictures();

} // namespace pictures
