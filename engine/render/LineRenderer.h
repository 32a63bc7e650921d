#pragma once
// Line strips with a width and a colour gradient along their length: the aim
// line, dashed run lines, ball trails. The strip is rebuilt on the CPU for
// every camera so it always faces it (or lies flat on the ground).

#include "engine/render/Drawable.h"
#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"

namespace eng {

class Texture;

/** How a strip is turned. */
enum class LineAlignment {
    View,    ///< faces the camera
    Ground,  ///< lies flat, facing +y (lines drawn on the pitch)
};

/** How the texture runs along the strip. */
enum class LineTextureMode {
    Stretch,  ///< u from 0 to 1 over the whole line
    Tile,     ///< u = distance / tileLength (dashes)
};

/** A strip through a list of points. */
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;  ///< false: positions are in the object's local space
    float startWidth = 0.1f;    ///< metres
    float endWidth = 0.1f;      ///< metres
    Gradient colorGradient;     ///< along the line (0 start, 1 end)
    LineAlignment alignment = LineAlignment::View;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    float tileLength = 1.0f;             ///< metres per texture repeat in Tile mode
    std::shared_ptr<Material> material;  ///< null: alpha-blended vertex colour, no texture

    void setPositions(std::vector<Vec3> p) { positions = std::move(p); }
    int positionCount() const { return static_cast<int>(positions.size()); }
    void setColors(Color start, Color end) { colorGradient = Gradient(start, end); }
    void setWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    /** Total length in metres (world units of the points). */
    float length() const;

    void collect(const Camera& cam, std::vector<DrawItem>& out) override;
    /** Builds the strip for a viewer at eye looking along forward (tests call it directly). */
    void buildStrip(const Vec3& eye, const Vec3& forward, bool orthographic);
    const Mesh& stripMesh() const { return strip_; }

    /** The material lines use when none is set. */
    static const std::shared_ptr<Material>& defaultMaterial();

private:
    Mesh strip_;
};

}  // namespace eng
