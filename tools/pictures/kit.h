// Helpers shared by the specimen drawings: stock materials, placing crystals on rock,
// sprays of needles.
#pragma once

#include "crystals.h"
#include "noise.h"
#include "render.h"

namespace pictures {

// Outward normal of the mound's surface at (x, y); straight at the viewer outside it.
Vec3 surfaceNormal(const Mound& rock, double x, double y);
// Depth of the mound's surface at (x, y); 0 outside it.
double surfaceDepth(const Mound& rock, double x, double y);

// Depth for the centre of a crystal of half-size `size` at (x, y) so that its foot
// hides behind the rock's front; `embed` sinks it further, in half-sizes.
double seatDepth(const Mound& rock, double x, double y, double size, double embed);

// Stock materials.
Material rockMaterial(const Vec3& color, double speckle, std::uint32_t seed);
Material quartzMaterial();          // milky vein quartz
Material metalMaterial(const Vec3& color, double shine = 0.75);
Material glassyMaterial(const Vec3& thin, const Vec3& thick, double absorb);

// An irregular rounded grain: a dozen random planes about the centre.
std::vector<Face> grainForm(Rng& rng);

Polyhedron* addCrystal(Scene& scene, int material, const std::vector<Face>& form, const Vec3& centre,
                       const Mat3& rotation, double scale);

// A crystal standing on the mound: its foot sinks `sink` pixels into the surface at
// (x, y), its c axis points along `axis`.
Polyhedron* growCrystal(Scene& scene, int material, const Mound& rock, const std::vector<Face>& form,
                        double x, double y, const Vec3& axis, double roll, double scale,
                        double lowerEnd, double sink = 2.0);

struct SprayParams {
    Vec3 origin;            // where the needles start
    double fromDeg = -60.0; // spread, clockwise from straight up
    double toDeg = 60.0;
    double tiltDeg = 25.0;  // how far the needles lean towards the viewer, at most
    int count = 20;
    double minLength = 40.0, maxLength = 90.0;
    double thickness = 2.0; // half-width of a needle
    int sides = 4;
    double flatness = 1.0;  // below 1: flat blades this much thinner than wide
    double tip = 70.0;
    std::uint32_t seed = 1;
};
void addSpray(Scene& scene, int material, const SprayParams& p);

// Colour from hue (0 .. 1, wraps), saturation and value.
Vec3 hsv(double hue, double saturation, double value);

// Colour pattern: grains of a second colour scattered over the base.
Vec3 speckled(const Vec3& point, const Vec3& base, double amount, double scale, std::uint32_t seed);

} // namespace pictures
