// One drawing function per mineral. Each fills the scene with the specimen, placed in
// the left part of a 560 × 183 picture.
#pragma once

#include "render.h"

namespace pictures {

// Metallic habits.
void galena(Scene& scene);
void gold(Scene& scene);
void stibnite(Scene& scene);
void tetrahedrite(Scene& scene);
void kermesite(Scene& scene);
void skutterudite(Scene& scene);
void hodrushite(Scene& scene);

// Glassy and resinous crystals.
void sphalerite(Scene& scene);
void amethyst(Scene& scene);
void rhodochrosite(Scene& scene);
void baryte(Scene& scene);
void azurite(Scene& scene);
void libethenite(Scene& scene);
void erythrite(Scene& scene);
void cinnabar(Scene& scene);

// Crusts, bands and opal.
void preciousOpal(Scene& scene);
void malachite(Scene& scene);
void pseudomalachite(Scene& scene);
void annabergite(Scene& scene);

// Materials the title picture borrows.
Material amethystMaterial();
Material galenaMaterial();
Material stibniteMaterial();

} // namespace pictures
