// Small 3-D vector and rotation helpers for the specimen renderer.
// Screen convention: x to the right, y downwards, z towards the viewer.
#pragma once

#include <algorithm>
#include <cmath>

namespace pictures {

inline constexpr double kPi = 3.14159265358979323846;

inline double radians(double degrees) { return degrees * kPi / 180.0; }
inline double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
inline double mix(double a, double b, double t) { return a + (b - a) * t; }
inline double smoothstep(double e0, double e1, double x)
{
    // Example: smoothstep(0, 10, 5) gives t = 0.5 and 0.25 × 2 = 0.5; x outside the edges clamps
    // to 0 or 1.
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;

    constexpr Vec3() = default;
    constexpr Vec3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(double s) const { return {x / s, y / s, z / s}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(const Vec3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
};

inline Vec3 operator*(double s, const Vec3& v) { return v * s; }
inline double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(const Vec3& v) { return std::sqrt(dot(v, v)); }
inline Vec3 normalized(const Vec3& v)
{
    const double l = length(v);
    // A zero-length vector yields +z, towards the viewer, instead of dividing by zero.
    return l > 0.0 ? v / l : Vec3{0.0, 0.0, 1.0};
}
inline Vec3 mul(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vec3 mix(const Vec3& a, const Vec3& b, double t) { return a + (b - a) * t; }
// n must be unit length for the mirrored result to keep the incoming length.
inline Vec3 reflect(const Vec3& incoming, const Vec3& n) { return incoming - n * (2.0 * dot(incoming, n)); }

// Colour from 0xRRGGBB as 0..1 components.
inline Vec3 rgb(unsigned hex)
{
    // Example: 0xff8000 gives (1, 128/255 ≈ 0.502, 0).
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

struct Mat3 {
    Vec3 r0{1, 0, 0}, r1{0, 1, 0}, r2{0, 0, 1}; // rows

    Vec3 operator*(const Vec3& v) const { return {dot(r0, v), dot(r1, v), dot(r2, v)}; }
    Mat3 operator*(const Mat3& o) const
    {
        // Transposing o turns its columns into rows, so each entry is a row-by-row dot product.
        const Mat3 t = o.transposed();
        return {{dot(r0, t.r0), dot(r0, t.r1), dot(r0, t.r2)},
                {dot(r1, t.r0), dot(r1, t.r1), dot(r1, t.r2)},
                {dot(r2, t.r0), dot(r2, t.r1), dot(r2, t.r2)}};
    }
    Mat3 transposed() const
    {
        return {{r0.x, r1.x, r2.x}, {r0.y, r1.y, r2.y}, {r0.z, r1.z, r2.z}};
    }

    static Mat3 fromColumns(const Vec3& a, const Vec3& b, const Vec3& c)
    {
        return {{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
    }
    static Mat3 rotX(double deg)
    {
        const double c = std::cos(radians(deg)), s = std::sin(radians(deg));
        return {{1, 0, 0}, {0, c, -s}, {0, s, c}};
    }
    static Mat3 rotY(double deg)
    {
        const double c = std::cos(radians(deg)), s = std::sin(radians(deg));
        return {{c, 0, s}, {0, 1, 0}, {-s, 0, c}};
    }
    static Mat3 rotZ(double deg)
    {
        const double c = std::cos(radians(deg)), s = std::sin(radians(deg));
        return {{c, -s, 0}, {s, c, 0}, {0, 0, 1}};
    }
    // Turns the local +z axis onto `dir`, after spinning the body by `rollDeg` about that axis.
    static Mat3 alongAxis(const Vec3& dir, double rollDeg)
    {
        const Vec3 w = normalized(dir);
        // The helper must not be near-parallel to w, or the cross product below would shrink
        // towards zero; +x is used when w is within about 26° of ±z.
        const Vec3 helper = std::abs(w.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
        const Vec3 u = normalized(cross(helper, w));
        // u and w are perpendicular unit vectors, so v is already unit length and (u, v, w) is an
        // orthonormal basis.
        const Vec3 v = cross(w, u);
        // rotZ is rightmost, so the roll happens about local z before that axis is carried onto w.
        return fromColumns(u, v, w) * rotZ(rollDeg);
    }
};

// Turns the body so that its own direction `local` points along `world`.
inline Mat3 pointing(const Vec3& local, const Vec3& world, double rollDeg)
{
    // The transpose of a rotation is its inverse, so the right factor takes `local` onto +z and
    // the left factor takes +z onto `world`.
    return Mat3::alongAxis(world, rollDeg) * Mat3::alongAxis(local, 0.0).transposed();
}

// Direction in the picture plane (degrees clockwise from straight up), tipped towards
// the viewer by `towardsViewerDeg`.
inline Vec3 screenDirection(double clockDeg, double towardsViewerDeg = 0.0)
{
    const double a = radians(clockDeg), t = radians(towardsViewerDeg);
    // Because y points down, clockDeg 0 gives (0, -1, 0), straight up, and 90 gives (1, 0, 0);
    // tipping by t scales the in-plane part by cos t and adds sin t towards the viewer.
    return normalized({std::sin(a) * std::cos(t), -std::cos(a) * std::cos(t), std::sin(t)});
}

} // namespace pictures
