// Lights and paints a scene of solids into an image with an antialiased coverage alpha.
#pragma once

#include "shapes.h"

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

namespace pictures {

struct Material {
    Vec3 color{0.5, 0.5, 0.5};
    double ambient = 0.30;
    double diffuse = 0.70;
    double specular = 0.25;  // white highlight
    double shininess = 30.0;
    double metal = 0.0;      // mirror of the surroundings, tinted by the colour
    double gloss = 0.06;     // untinted mirror of the surroundings, as on glassy faces
    double absorb = 0.0;     // translucency: the colour deepens towards `deep` with thickness
    Vec3 deep{0, 0, 0};
    double glow = 0.0;       // light shining through thin parts
    double facetEdge = 0.0;  // lightening along the edges between facets
    double outline = 0.28;   // darkening along the contour
    // Optional surface pattern: may bend hit.normal, returns the colour at the point.
    std::function<Vec3(Hit& hit, const Vec3& base)> pattern;
};

class Scene {
public:
    int addMaterial(Material m);
    template <class T, class... Args>
    T* add(int materialIndex, Args&&... args)
    {
        auto shape = std::make_unique<T>(std::forward<Args>(args)...);
        shape->material = materialIndex;
        T* raw = shape.get();
        m_shapes.push_back(std::move(shape));
        return raw;
    }
    void add(std::unique_ptr<Shape> shape) { m_shapes.push_back(std::move(shape)); }

    const std::vector<std::unique_ptr<Shape>>& shapes() const { return m_shapes; }
    const std::vector<Material>& materials() const { return m_materials; }
    Material& material(int index) { return m_materials[static_cast<std::size_t>(index)]; }

    Vec3 light = normalized({-0.55, -0.75, 0.62}); // upper left, in front

    // Scales and moves the whole scene so that what it shows fills the given picture
    // area (enlarging by at most `maxZoom`), centred across it and resting on its bottom.
    void fitInto(double left, double top, double right, double bottom, double maxZoom = 1.0);
    // Picture position -> scene position.
    double sceneX(double x) const { return m_offsetX + x / m_zoom; }
    double sceneY(double y) const { return m_offsetY + y / m_zoom; }

private:
    double m_zoom = 1.0, m_offsetX = 0.0, m_offsetY = 0.0;
    std::vector<std::unique_ptr<Shape>> m_shapes;
    std::vector<Material> m_materials;
};

// Renders with `samples` x `samples` rays a pixel. The result is Format_ARGB32 (not
// premultiplied): alpha is the covered share of the pixel, colour the mean of the hits.
QImage render(const Scene& scene, int width, int height, int samples = 3);

} // namespace pictures
