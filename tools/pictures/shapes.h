// The solids a specimen is built from. Rays run straight into the picture (along -z),
// so every intersection only needs the picture position of the ray.
#pragma once

#include "vecmath.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace pictures {

struct Hit {
    double z = -1e300;       // depth of the surface point; larger is nearer
    Vec3 point;              // surface point in picture space
    Vec3 normal;             // unit normal, facing the viewer side
    Vec3 local;              // surface point in the solid's own frame, for patterns
    double thickness = 0.0;  // length of the ray inside the solid
    int face = 0;            // facet number, so edges between facets can be found
    int material = 0;
    int shape = -1;
};

struct Bounds {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    void add(double x, double y)
    {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    bool contains(double x, double y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

class Shape {
public:
    virtual ~Shape() = default;
    // Replaces `hit` and returns true when this solid is nearer than what `hit` holds.
    virtual bool intersect(double x, double y, Hit& hit) const = 0;
    const Bounds& bounds() const { return m_bounds; }
    int material = 0;

protected:
    Bounds m_bounds;
};

// A plane n·p <= d in a crystal's own frame; together the planes bound a convex crystal.
struct Face {
    Vec3 normal;
    double distance = 1.0;
};

class Polyhedron : public Shape {
public:
    Polyhedron(const std::vector<Face>& faces, const Vec3& centre, const Mat3& rotation, double scale);
    bool intersect(double x, double y, Hit& hit) const override;
    const std::vector<Vec3>& vertices() const { return m_vertices; }

private:
    struct Plane {
        Vec3 n;
        double d;
    };
    std::vector<Plane> m_planes;
    std::vector<Vec3> m_vertices;
    Vec3 m_centre;
    Mat3 m_inverse;
    double m_scale;
};

class Sphere : public Shape {
public:
    Sphere(const Vec3& centre, double radius);
    bool intersect(double x, double y, Hit& hit) const override;
    // Tiny crystal faces on the surface: each patch of size `cell` tilts its normal.
    void setFacets(double cell, double tilt, std::uint32_t seed);

private:
    Vec3 m_centre;
    double m_radius;
    double m_cell = 0.0, m_tilt = 0.0;
    std::uint32_t m_seed = 0;
};

class Capsule : public Shape {
public:
    Capsule(const Vec3& a, const Vec3& b, double radius);
    bool intersect(double x, double y, Hit& hit) const override;

private:
    Vec3 m_a, m_b;
    double m_radius;
};

// A lump of rock (or a crust, a leaf of gold…) seen from the front: a height field
// rising towards the viewer inside a wobbly outline.
struct MoundParams {
    Vec3 centre;                 // x, y of the middle; z of the rim
    double rx = 100.0, ry = 60.0;
    double height = 40.0;        // rise of the middle above the rim
    double profile = 0.5;        // 0.5 = round dome, smaller = flatter top
    double wobble = 0.16;        // outline irregularity, fraction of the radius
    double wobbleFreq = 2.2;
    double rough = 2.5;          // fine relief, pixels
    double roughScale = 0.07;
    double facets = 0.0;         // broken-rock facets: slope of the random planes
    double facetScale = 0.035;
    std::uint32_t seed = 1;
    // Optional second material laid on the rock: returns its thickness (0 = bare rock).
    std::function<double(double x, double y)> coat;
    int coatMaterial = -1;
};

class Mound : public Shape {
public:
    explicit Mound(MoundParams params);
    bool intersect(double x, double y, Hit& hit) const override;
    // Height of the surface (without the coat) or -1e300 outside the outline.
    double surface(double x, double y) const;

private:
    double height(double x, double y, double* coat) const;
    double brokenFaces(double sx, double sy) const;
    MoundParams m_p;
};

} // namespace pictures
