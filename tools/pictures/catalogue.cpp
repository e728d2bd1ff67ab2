/*
 * Holds the fixed list of the nineteen appendix pictures. Each entry pairs a number, a label code,
 * a mineral name and a locality with the function that fills the scene with that mineral. The list
 * is a function-local static built on the first call, and every caller gets a reference to that
 * same vector. main uses `number` for file names and for --only. The label uses the code, name and
 * locality, and headingPixelSize measures every code and name together to choose one heading size.
 */
#include "catalogue.h"

#include "minerals.h"

namespace pictures {

const std::vector<Picture>& appendixPictures()
{
    // Numbers run 1 to 19 in list order. main names files from `number`, while the contact sheet
    // captions by position, so the two agree only while this order holds. A locality containing "
    // (" is set on two lines of the label.
    static const std::vector<Picture> list = {
        {1, QStringLiteral("BS 01"), QStringLiteral("GALENIT"), QStringLiteral("Banská Štiavnica"), galena},
        {2, QStringLiteral("BS 02"), QStringLiteral("SFALERIT"), QStringLiteral("Banská Štiavnica"), sphalerite},
        {3, QStringLiteral("BS 03"), QStringLiteral("AMETYST"), QStringLiteral("Banská Štiavnica"), amethyst},
        {4, QStringLiteral("BS 04"), QStringLiteral("RODOCHROZIT"), QStringLiteral("Banská Štiavnica"), rhodochrosite},
        {5, QStringLiteral("HO 01"), QStringLiteral("ZLATO"), QStringLiteral("Hodruša-Hámre"), gold},
        {6, QStringLiteral("KR 01"), QStringLiteral("ANTIMONIT"), QStringLiteral("Kremnica"), stibnite},
        {7, QStringLiteral("KR 02"), QStringLiteral("BARYT"), QStringLiteral("Kremnica"), baryte},
        {8, QStringLiteral("DU 01"), QStringLiteral("DRAHÝ OPÁL"), QStringLiteral("Dubník (Slanské vrchy)"), preciousOpal},
        {9, QStringLiteral("SD 01"), QStringLiteral("AZURIT"), QStringLiteral("Špania Dolina"), azurite},
        {10, QStringLiteral("SD 02"), QStringLiteral("MALACHIT"), QStringLiteral("Špania Dolina"), malachite},
        {11, QStringLiteral("SD 03"), QStringLiteral("TETRAEDRIT"), QStringLiteral("Špania Dolina"), tetrahedrite},
        {12, QStringLiteral("LU 01"), QStringLiteral("LIBETHENIT"), QStringLiteral("Ľubietová (typová lokalita)"), libethenite},
        {13, QStringLiteral("LU 02"), QStringLiteral("PSEUDOMALACHIT"), QStringLiteral("Ľubietová"), pseudomalachite},
        {14, QStringLiteral("PE 01"), QStringLiteral("KERMEZIT"), QStringLiteral("Pezinok"), kermesite},
        {15, QStringLiteral("DO 01"), QStringLiteral("SKUTTERUDIT"), QStringLiteral("Dobšiná"), skutterudite},
        {16, QStringLiteral("DO 02"), QStringLiteral("ERYTRÍN"), QStringLiteral("Dobšiná"), erythrite},
        {17, QStringLiteral("DO 03"), QStringLiteral("ANNABERGIT"), QStringLiteral("Dobšiná"), annabergite},
        {18, QStringLiteral("MA 1*"), QStringLiteral("CINABARIT"), QStringLiteral("Malachov"), cinnabar},
        {19, QStringLiteral("HO 2*"), QStringLiteral("HODRUŠIT"), QStringLiteral("Hodruša-Hámre (typová lokalita)"), hodrushite},
    };
    return list;
}

} // namespace pictures
