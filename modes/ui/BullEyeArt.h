#pragma once
// The bull's-eye pictures and materials, made in code: the ringed target in
// its normal and bolt looks, the small dot target of the curved-path hint,
// the ring and sparks of the hit effect, the burst behind the rating words
// and the target icon of the training progress bar.

#include <memory>

namespace eng {
class Material;
class Texture;
namespace ui {
struct Sprite;
}
}  // namespace eng

/** The targets' generated pictures (each made once, shared). */
class BullEyeArt {
public:
    /** Pixel size the target pictures are drawn at. */
    static constexpr int TARGET_PX = 256;

    /** Concentric red and white rings with a gold centre and a dark rim; clear outside the disc. */
    static const std::shared_ptr<eng::Texture>& target();
    /** The same target charged with lightning: blue rings, a white-hot centre with a bolt. */
    static const std::shared_ptr<eng::Texture>& boltTarget();
    /** A soft white ring (the hit effect's shock wave). */
    static const std::shared_ptr<eng::Texture>& ring();
    /** A four-pointed spark (the hit effect's particles). */
    static const std::shared_ptr<eng::Texture>& spark();

    /** The target's two materials: unlit, alpha-blended, seen from both sides. */
    static std::shared_ptr<eng::Material> normalMat();
    static std::shared_ptr<eng::Material> boltMat();

    /** Twelve rays from the centre, fading outwards (behind a rating word). */
    static const std::shared_ptr<eng::ui::Sprite>& rays();
    /** The target as a UI picture (the progress bar's icon, the drag hint). */
    static const std::shared_ptr<eng::ui::Sprite>& targetIcon();
};
