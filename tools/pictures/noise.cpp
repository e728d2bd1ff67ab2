/*
 * Seeded pseudo-random numbers and lattice noise. Rng scrambles a 64-bit counter into a stream,
 * while hash3 maps integer lattice coordinates and a seed to a 32-bit value with no state at all.
 * hashUnit, valueNoise, fbm and cells build on that hash, so equal inputs always give equal
 * outputs.
 */
#include "noise.h"

#include <cmath>

namespace pictures {

std::uint64_t Rng::next()
{
    // SplitMix64: tiny, and identical on every platform.
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Rng::uniform()
{
    // Keeps the top 53 bits and scales by 2^-53, so the result is a multiple of 2^-53 in [0, 1)
    // and never reaches 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

std::uint32_t hash3(int x, int y, int z, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x27d4eb2dU;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bU;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35U;
    h = (h << 17) | (h >> 15);
    h ^= static_cast<std::uint32_t>(z) * 0x165667b1U;
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

double hashUnit(int x, int y, int z, std::uint32_t seed)
{
    // The top 24 bits over 2^24 give a fraction in [0, 1) that a double holds exactly.
    return (hash3(x, y, z, seed) >> 8) * (1.0 / 16777216.0);
}

namespace {
// Quintic ease 6t^5-15t^4+10t^3. Its first and second derivatives vanish at 0 and 1, so blends
// show no creases at cell borders.
double fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }
} // namespace

double valueNoise(const Vec3& p, std::uint32_t seed)
{
    // Uses floor rather than truncation. For p.x = -0.3 the cell is -1 and the fraction 0.7, so
    // the noise stays continuous across zero.
    const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    const double tx = fade(p.x - fx), ty = fade(p.y - fy), tz = fade(p.z - fz);
    double c[2][2][2];
    for (int dz = 0; dz < 2; ++dz)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                c[dz][dy][dx] = hashUnit(ix + dx, iy + dy, iz + dz, seed);
    const double x00 = mix(c[0][0][0], c[0][0][1], tx), x10 = mix(c[0][1][0], c[0][1][1], tx);
    const double x01 = mix(c[1][0][0], c[1][0][1], tx), x11 = mix(c[1][1][0], c[1][1][1], tx);
    return mix(mix(x00, x10, ty), mix(x01, x11, ty), tz) * 2.0 - 1.0;
}

double fbm(const Vec3& p, int octaves, std::uint32_t seed)
{
    double sum = 0.0, amp = 0.5, norm = 0.0;
    Vec3 q = p;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed. Weights halve (0.5, 0.25, 0.125 for three octaves, norm
        // 0.875), and dividing by norm keeps the range about -1..1 for any count.
        sum += amp * valueNoise(q, seed + 101u * static_cast<std::uint32_t>(i));
        norm += amp;
        amp *= 0.5;
        // Nearly doubles the frequency and shifts the point, so octave lattices do not line up.
        q = q * 2.03 + Vec3{17.1, 5.3, 9.7};
    }
    return sum / norm;
}

Cells cells(const Vec3& p, std::uint32_t seed)
{
    const int ix = static_cast<int>(std::floor(p.x));
    const int iy = static_cast<int>(std::floor(p.y));
    const int iz = static_cast<int>(std::floor(p.z));
    Cells out;
    out.f1 = out.f2 = 1e9;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int cx = ix + dx, cy = iy + dy, cz = iz + dz;
                // Each cell holds one feature point at a hashed offset inside it. Searching the
                // 3x3x3 block around p's cell finds the nearest points, and f2 keeps the
                // runner-up.
                const Vec3 feature{cx + hashUnit(cx, cy, cz, seed),
                                   cy + hashUnit(cx, cy, cz, seed + 1u),
                                   cz + hashUnit(cx, cy, cz, seed + 2u)};
                const double d = length(feature - p);
                if (d < out.f1) {
                    out.f2 = out.f1;
                    out.f1 = d;
                    out.nearest = feature;
                    out.id = hash3(cx, cy, cz, seed + 3u);
                } else if (d < out.f2) {
                    out.f2 = d;
                }
            }
    return out;
}

} // namespace pictures
