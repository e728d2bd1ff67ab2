/*
 * Paints a Scene into a QImage over a supersampled grid of samples x samples points per pixel.
 * Worker threads each take every n-th grid row, keep the frontmost shape under each point via
 * Shape::intersect, and colour it with shade from its Material. A second pass darkens contours and
 * lightens facet edges. A last pass averages each pixel's covered points into colour and a
 * coverage alpha. Scene holds the shapes, materials, and the picture-to-scene mapping that fitInto
 * sets and sceneX/sceneY apply.
 */
#include "render.h"

#include <cmath>
#include <thread>

namespace pictures {

int Scene::addMaterial(Material m)
{
    m_materials.push_back(std::move(m));
    // The returned index is the material's position in m_materials, as stored in Shape::material
    // and Hit::material.
    return static_cast<int>(m_materials.size()) - 1;
}

void Scene::fitInto(double left, double top, double right, double bottom, double maxZoom)
{
    // Probe the scene once a pixel to find what it really covers; the solids' own
    // bounds are generous.
    Bounds rough, seen;
    for (const auto& shape : m_shapes) {
        rough.add(shape->bounds().minX, shape->bounds().minY);
        rough.add(shape->bounds().maxX, shape->bounds().maxY);
    }
    // Probes at whole scene units only, so seen is accurate to about one unit; the +1 and +0.5
    // below allow for that step.
    for (double y = std::floor(rough.minY); y <= rough.maxY; y += 1.0)
        for (double x = std::floor(rough.minX); x <= rough.maxX; x += 1.0) {
            Hit hit;
            for (const auto& shape : m_shapes)
                if (shape->bounds().contains(x, y) && shape->intersect(x, y, hit)) {
                    seen.add(x, y);
                    break;
                }
        }
    // Nothing seen, or only a single row or column: zoom and offsets stay as they were.
    if (seen.maxX <= seen.minX || seen.maxY <= seen.minY)
        return;
    // Zoom is the smallest of maxZoom and the two area-to-seen ratios. A 200-wide area over seen
    // columns 10..59 gives 200/50 = 4.
    m_zoom = std::min({maxZoom, (right - left) / (seen.maxX - seen.minX + 1), (bottom - top) / (seen.maxY - seen.minY + 1)});
    // Chosen so that sceneX((left+right)/2) equals the middle of the seen columns.
    m_offsetX = (seen.minX + seen.maxX) / 2 - (left + right) / 2 / m_zoom;
    // Chosen so that sceneY(bottom) is half a unit past the largest seen y, so the scene rests on
    // the bottom edge.
    m_offsetY = seen.maxY + 0.5 - bottom / m_zoom;
}

namespace {

// A soft studio: bright above, darker below, a large window at the key light and a
// smaller one to the right.
Vec3 surroundings(const Vec3& r, const Vec3& light)
{
    // Negative y points up here, so brightness rises as r turns upward. The r.x factor dims the
    // right side a little.
    const double sky = smoothstep(-0.7, 0.9, -r.y);
    Vec3 c = mix(Vec3{0.30, 0.30, 0.31}, Vec3{1.0, 1.0, 1.0}, sky) * (1.0 - 0.3 * r.x);
    const double towards = std::max(0.0, dot(r, light));
    // A broad cube falloff plus a tight power-60 lobe, for the window's glow and its bright core.
    const double key = std::pow(towards, 3.0) * 0.5 + std::pow(towards, 60.0) * 1.2;
    const double fill = std::pow(std::max(0.0, dot(r, normalized({0.85, -0.25, 0.45}))), 8.0) * 0.35;
    const double front = std::pow(std::max(0.0, dot(r, normalized({-0.2, -0.3, 0.93}))), 4.0) * 0.3;
    return c + Vec3{1, 1, 1} * (key + fill + front);
}

Vec3 shade(Hit hit, const Material& m, const Vec3& light)
{
    Vec3 albedo = m.color;
    if (m.pattern)
        albedo = m.pattern(hit, m.color);
    const Vec3 n = hit.normal;
    const Vec3 view{0, 0, 1};
    const double ndl = dot(n, light);
    // Wrapped diffuse lets light reach slightly past the terminator: ndl -0.15 gives 0, ndl 1
    // gives 1.
    const double diff = std::max(0.0, (ndl + 0.15) / 1.15);
    const Vec3 half = normalized(light + view);
    const double highlight = std::pow(std::max(0.0, dot(n, half)), m.shininess);
    // The view ray runs along -z, so env is what the surface mirrors back to the viewer.
    const Vec3 env = surroundings(reflect(Vec3{0, 0, -1}, n), light);
    // Rises from 0.1 facing the viewer (n.z = 1) to 1.0 at grazing angles (n.z <= 0).
    const double fresnel = 0.1 + 0.9 * std::pow(1.0 - std::max(0.0, n.z), 4.0);

    Vec3 body = albedo;
    double depth = 0.0;
    if (m.absorb > 0.0) {
        // Deepening grows with thickness towards 1. Absorb 1 at thickness 1 gives about 0.63 of
        // the way to deep.
        depth = 1.0 - std::exp(-m.absorb * hit.thickness);
        body = mix(albedo, m.deep, depth);
    }
    Vec3 c = body * (m.ambient + m.diffuse * diff);
    if (m.metal > 0.0)
        c = mix(c, mul(env, albedo), m.metal);
    c += env * (m.gloss * fresnel);
    const Vec3 highlightTint = mix(Vec3{1, 1, 1}, albedo, m.metal * 0.6);
    c += highlightTint * (highlight * m.specular);
    if (m.glow > 0.0)
        c += body * (m.glow * (1.0 - depth) * (0.5 + 0.5 * std::max(0.0, n.z)));
    // Per-channel clamping keeps the later 8-bit conversion within 0..255.
    return {clamp01(c.x), clamp01(c.y), clamp01(c.z)};
}

// Result at one grid point; shape -1 marks an empty point, which the later passes treat as
// background.
struct Sample {
    Vec3 color;
    float z = 0.0f;
    int shape = -1; // -1: nothing hit
    int face = 0;
    int material = 0;
};

} // namespace

QImage render(const Scene& scene, int width, int height, int samples)
{
    const int sw = width * samples, sh = height * samples;
    // The grid has sw*sh points. Each row is written only by the thread whose first+k*step
    // sequence reaches it, so the threads need no locking.
    std::vector<Sample> grid(static_cast<std::size_t>(sw) * sh);
    const auto& shapes = scene.shapes();
    const auto& materials = scene.materials();

    auto renderRows = [&](int first, int step) {
        std::vector<int> rowShapes;
        for (int sy = first; sy < sh; sy += step) {
            // Samples at cell centres: with samples 3, pixel 0 samples picture positions 1/6, 1/2
            // and 5/6.
            const double y = scene.sceneY((sy + 0.5) / samples);
            rowShapes.clear();
            // Shapes whose vertical bounds miss this row are filtered out once per row rather than
            // once per point.
            for (std::size_t i = 0; i < shapes.size(); ++i) {
                const Bounds& b = shapes[i]->bounds();
                if (y >= b.minY && y <= b.maxY)
                    rowShapes.push_back(static_cast<int>(i));
            }
            for (int sx = 0; sx < sw; ++sx) {
                const double x = scene.sceneX((sx + 0.5) / samples);
                Hit hit;
                // Each intersect writes hit only when nearer than what hit holds, so after the
                // loop hit describes the frontmost shape. A negative hit.shape is then treated as
                // a miss.
                for (int i : rowShapes) {
                    const Shape& s = *shapes[static_cast<std::size_t>(i)];
                    if (x < s.bounds().minX || x > s.bounds().maxX)
                        continue;
                    if (s.intersect(x, y, hit))
                        hit.shape = i;
                }
                Sample& out = grid[static_cast<std::size_t>(sy) * sw + sx];
                if (hit.shape < 0)
                    continue;
                out.shape = hit.shape;
                out.face = hit.face;
                out.z = static_cast<float>(hit.z);
                out.material = hit.material;
                out.color = shade(hit, materials[static_cast<std::size_t>(hit.material)], scene.light);
            }
        }
    };
    // hardware_concurrency may report 0; the clamp yields between 1 and 8 threads.
    const int threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(renderRows, t, threads);
    for (auto& t : pool)
        t.join();

    // Ink the contours and light up the facet edges, about half a pixel wide.
    const int reach = std::max(1, samples / 2);
    // reach is half the supersampling factor: samples 3 gives 1 grid point each way, samples 6
    // gives 3, about half a pixel.
    std::vector<Vec3> inked(grid.size());
    for (int sy = 0; sy < sh; ++sy)
        for (int sx = 0; sx < sw; ++sx) {
            const Sample& s = grid[static_cast<std::size_t>(sy) * sw + sx];
            Vec3 c = s.color;
            if (s.shape >= 0) {
                bool contour = false, edge = false;
                for (int dy = -reach; dy <= reach && !contour; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const int nx = sx + dx, ny = sy + dy;
                        // Touching the grid border counts as a contour.
                        if (nx < 0 || ny < 0 || nx >= sw || ny >= sh) {
                            contour = true;
                            break;
                        }
                        const Sample& o = grid[static_cast<std::size_t>(ny) * sw + nx];
                        // A point is inked where a neighbour is empty, or belongs to another shape
                        // lying more than 0.6 nearer. The outline is thus drawn on the shape
                        // behind, and the slack keeps touching shapes from outlining each other.
                        if (o.shape < 0 || (o.shape != s.shape && o.z > s.z + 0.6f)) {
                            contour = true;
                            break;
                        }
                        // The same shape on a different face marks a facet edge. Scanning goes on,
                        // because a contour found later takes priority.
                        if (o.shape == s.shape && o.face != s.face)
                            edge = true;
                    }
                const Material& m = materials[static_cast<std::size_t>(s.material)];
                if (contour)
                    c = c * (1.0 - m.outline);
                else if (edge)
                    c = mix(c, Vec3{1, 1, 1}, m.facetEdge);
            }
            inked[static_cast<std::size_t>(sy) * sw + sx] = c;
        }

    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            Vec3 sum;
            int hits = 0;
            for (int j = 0; j < samples; ++j)
                for (int i = 0; i < samples; ++i) {
                    const std::size_t k = static_cast<std::size_t>(y * samples + j) * sw + (x * samples + i);
                    if (grid[k].shape >= 0) {
                        sum += inked[k];
                        ++hits;
                    }
                }
            // No covered point gives a fully transparent pixel.
            if (hits == 0) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // Colour averages covered points only, so partial coverage does not fade towards
            // black. Alpha carries the coverage: 6 of 9 points give 170.
            const Vec3 c = sum / hits;
            line[x] = qRgba(static_cast<int>(std::lround(c.x * 255)), static_cast<int>(std::lround(c.y * 255)),
                            static_cast<int>(std::lround(c.z * 255)),
                            static_cast<int>(std::lround(255.0 * hits / (samples * samples))));
        }
    }
    return image;
}

} // namespace pictures
