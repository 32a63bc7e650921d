#pragma once
// Materials: how a mesh, line or sprite is shaded. One small shader family
// covers the game: unlit colour, textured, lit by the scene's one directional
// light plus ambient, vertex colours, alpha or additive blending and a
// texture offset that can scroll (nets, crowd, trails).

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>

namespace eng {

class Texture;

enum class Shading { Unlit, Lit };
enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { Back, Front, Off };

/** Shading parameters shared by everything that uses the material. */
class Material {
public:
    std::string name = "material";
    Shading shading = Shading::Unlit;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    Color color = Color::white();
    std::shared_ptr<Texture> texture;  ///< null: plain colour
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    Vec2 textureScroll{0, 0};   ///< offset change per second of game time
    bool vertexColors = false;  ///< multiply by the mesh's vertex colours
    bool depthWrite = true;     ///< transparent materials usually turn this off
    bool depthTest = true;
    /** Draw order bucket: opaque 2000, transparent 3000, overlays above (lower draws first). */
    int renderQueue = 2000;

    /** The offset used this frame: textureOffset plus textureScroll times the game time. */
    Vec2 currentOffset(float time) const;
    bool transparent() const { return blend != BlendMode::Opaque; }

    static std::shared_ptr<Material> unlit(Color c);
    static std::shared_ptr<Material> lit(Color c);
    static std::shared_ptr<Material> textured(std::shared_ptr<Texture> t, bool lit = false);
    /** Alpha-blended, no depth writes, drawn after opaque things. */
    static std::shared_ptr<Material> transparentColor(Color c);
    /** Additive glow (particles, super-power trail). */
    static std::shared_ptr<Material> additive(std::shared_ptr<Texture> t, Color c = Color::white());
    /** The default material of renderers that have none (lit grey-white). */
    static const std::shared_ptr<Material>& defaultLit();
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }
};

}  // namespace eng
