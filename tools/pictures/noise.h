// Deterministic random numbers and procedural noise. Everything here depends only on
// the seeds handed in, so every run draws the same pictures.
#pragma once

#include "vecmath.h"

#include <cstdint>

namespace pictures {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double jitter(double amount) { return range(-amount, amount); }

private:
    std::uint64_t m_state;
};

std::uint32_t hash3(int x, int y, int z, std::uint32_t seed);
double hashUnit(int x, int y, int z, std::uint32_t seed); // [0, 1)

double valueNoise(const Vec3& p, std::uint32_t seed);                // about -1 .. 1
double fbm(const Vec3& p, int octaves, std::uint32_t seed);          // about -1 .. 1

struct Cells {
    double f1 = 0.0;       // distance to the nearest feature point
    double f2 = 0.0;       // distance to the second nearest
    Vec3 nearest;          // the nearest feature point
    std::uint32_t id = 0;  // stable identifier of the nearest cell
};
Cells cells(const Vec3& p, std::uint32_t seed); // feature points on a unit grid

} // namespace pictures
