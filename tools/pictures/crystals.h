// Crystal forms as sets of bounding planes, in the crystal's own frame (c axis = +z).
#pragma once

#include "shapes.h"

#include <vector>

namespace pictures {

std::vector<Face> cube(double half = 1.0);
std::vector<Face> octahedron(double distance = 1.0);
// Cube with its corners cut by octahedron faces at `cornerCut` (1 .. 1.73).
std::vector<Face> cubeWithOctahedron(double cornerCut);
// Tetrahedron; `negativeCut` > 0 truncates the corners with the opposite tetrahedron,
// `edgeCut` > 0 bevels the edges with cube faces.
std::vector<Face> tetrahedron(double distance = 1.0, double negativeCut = 0.0, double edgeCut = 0.0);
// Rhombohedron whose face normals lean `lean` degrees from the c axis; `pinacoid` > 0
// flattens it with basal faces.
std::vector<Face> rhombohedron(double lean, double pinacoid = 0.0);

struct PrismForm {
    std::vector<double> sides;      // directions of the side faces' normals, degrees about c
    std::vector<double> widths;     // their distances from the axis (1 if left empty)
    double top = 2.0;               // apex of the termination, on the c axis
    double tip = 52.0;              // lean of the termination faces from c (0 = flat end)
    std::vector<double> tipScale;   // per side: pushes a termination face out (> 1) or in
    double bottom = 2.0;            // lower end at z = -bottom
    bool pointedBottom = false;     // terminate the lower end like the top
};
std::vector<Face> prism(const PrismForm& form);

// The common prism forms.
PrismForm quartzForm(double length);          // hexagonal prism with rhombohedral cap
PrismForm needleForm(double length, int sides); // long prism with a steep point

} // namespace pictures
