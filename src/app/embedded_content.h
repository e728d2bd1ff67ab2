#pragma once
// The catalogue that ships inside the program: topic text, node definitions with their
// stored expanded flags, appendix pictures, the title picture and the fonts.

#include "content/tree_text.h"

#include <QImage>
#include <QString>

#include <vector>

QString EmbeddedTopicText();
TTreeItems EmbeddedNodeDefinitions();
QImage EmbeddedTitlePicture();

// The appendix pictures, numbered from 1 in the catalogue and from 0 here. Each is decoded
// the first time it is asked for, so start-up decodes none of them.
class TImageList {
public:
    int Count() const;
    QImage Picture(int Index) const;  // a null image outside 0 .. Count() - 1

private:
    mutable std::vector<QImage> decoded_;
};

// Registers the shipped fonts once; returns the family names of the fixed-pitch font and of
// the condensed title font.
struct TFontFamilies {
    QString Fixed;
    QString Title;
};
const TFontFamilies& EmbeddedFonts();
