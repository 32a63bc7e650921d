#pragma once
// Graphics: the UI elements that draw (images, texts) and that pointer input
// hits. A graphic draws its rectangle in the order of the tree; its colour is
// multiplied by a transition tint (buttons) and by the fade of its groups.

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace eng {
class DrawList2D;
class Texture;
}  // namespace eng

namespace eng::ui {

class RectTransform;
struct Sprite;

/** Where and how a graphic draws this frame. */
struct UIDrawContext {
    DrawList2D* list = nullptr;
    Mat4 world;             ///< element space to target pixels
    float alpha = 1;        ///< fade of the enclosing groups
    bool clip = false;      ///< clipRect applies
    Rect clipRect;          ///< target pixels
    float rasterScale = 1;  ///< target pixels per canvas unit at this element
};

/** Base of everything that draws in a canvas. */
class Graphic : public Component {
public:
    Color color = Color::white();
    /** Pointer input can hit this element (and so reach the handlers on it and above it). */
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    /** The colour drawn: colour x transition tint (before group fades). */
    Color drawColor() const { return color * tint_; }
    /** Fades the transition tint to a colour over real seconds (0: at once). */
    void crossFadeTint(const Color& target, float seconds);
    const Color& tint() const { return tint_; }

    /** Appends this graphic's geometry (the UI system calls it). */
    virtual void populate(UIDrawContext& ctx) = 0;
    /** Size it would like for layouts (canvas units); negative: no preference. */
    virtual Vec2 preferredSize() const { return {-1, -1}; }
    /** Whether a world point hits it (beyond its rectangle, which the system already checked). */
    virtual bool hitTest(Vec2 world) const {
        (void)world;
        return true;
    }
    /** A number that moves whenever what the graphic draws from (its settings, colour, tint, rectangle,
     *  picture) differs from the last time it was asked; never the same for two graphics. Canvases keep
     *  the geometry they built while the stamps under them stay. */
    uint64_t lookStamp() const;

protected:
    /** Whether everything populate draws from is as at the last call, remembering it for the next. A
     *  graphic that does not say answers false: it is built afresh every frame. */
    virtual bool lookUnchanged() const { return false; }
    /** The part of lookUnchanged every graphic has: colour, tint, rectangle, taking input. */
    bool baseLookUnchanged() const;
    /** Keeps now in kept; whether they were the same (bit for bit: float-only types). */
    template <class T>
    static bool keep(T& kept, const T& now);
    /** Whether everything drawn inside a rectangle of element space falls outside the mask's clip
     *  rectangle (by more than a pixel, so each quad in it would have been dropped anyway). */
    static bool outsideClip(const UIDrawContext& ctx, const Rect& local);
    /** Emits a rectangle in element space with texture coordinates uv (x, y, width, height of 0..1). */
    static void emitRect(UIDrawContext& ctx, const Rect& local, const Rect& uv, const Color& c, const Texture* tex);
    /** Emits an arbitrary quad given in element space. */
    static void emitQuad(UIDrawContext& ctx, const Vec2 local[4], const Vec2 uv[4], const Color& c, const Texture* tex);

private:
    Color tint_ = Color::white();
    Tween tintTween_;
    /** What baseLookUnchanged saw last, made on first use (kept apart: walks that never ask stay small). */
    struct KeptBase {
        Color color, tint;
        Rect rect;
        bool raycastTarget = true;
    };
    mutable std::unique_ptr<KeptBase> keptBase_;
    mutable uint64_t lookStamp_ = 0;
    mutable RectTransform* rect_ = nullptr;  ///< found again when components come or go
    mutable uint64_t rectEpoch_ = 0;
};

/** How an image fills its rectangle. */
enum class ImageType { Simple, Sliced, Filled };
/** How a filled image grows with its fill amount. */
enum class FillMethod { Horizontal, Vertical, Radial360 };

/** A sprite or a plain colour in a rectangle. */
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;  ///< null: a plain rectangle of the colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  ///< 0..1 for Filled
    /** Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
     *  Radial360: 0 from the bottom, 1 right, 2 top, 3 left. */
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;  ///< Simple: letterbox the sprite inside the rectangle
    /** Multiplies the 9-slice border size (larger corners). */
    float pixelsPerUnitMultiplier = 1.0f;
    /** A soft shadow drawn under the image (9-slice), grown by shadowOutset (left, bottom, right, top). */
    std::shared_ptr<Sprite> shadowSprite;
    Color shadowColor = Color(0, 0, 0, 0.5f);
    Vec4 shadowOutset{22, 30, 22, 14};

    void populate(UIDrawContext& ctx) override;
    Vec2 preferredSize() const override;

protected:
    bool lookUnchanged() const override;

private:
    /** What populate reads of a sprite. */
    struct SpriteLook {
        const Sprite* sprite = nullptr;
        const Texture* texture = nullptr;
        Rect rect;
        Vec4 border;
        float pixelsPerUnit = 0;
        bool operator==(const SpriteLook& o) const;
    };
    static SpriteLook lookOf(const Sprite* s);
    struct Look {
        SpriteLook sprite, shadow;
        ImageType type = ImageType::Simple;
        FillMethod fillMethod = FillMethod::Horizontal;
        int fillOrigin = 0;
        bool fillClockwise = true, preserveAspect = false;
        float fillAmount = 0, pixelsPerUnitMultiplier = 0;
        Color shadowColor;
        Vec4 shadowOutset;
        bool operator==(const Look& o) const;
    };
    mutable std::unique_ptr<Look> kept_;  ///< made on first use
    void populateSliced(UIDrawContext& ctx, const Sprite& s, const Rect& r, const Color& c, float ppuMul);
    void populateFilled(UIDrawContext& ctx, const Rect& r, const Color& c);
};

/** A texture (a render target: the close-up ball) in a rectangle. */
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    void populate(UIDrawContext& ctx) override;

protected:
    bool lookUnchanged() const override;

private:
    mutable const Texture* keptTexture_ = nullptr;
    mutable Rect keptUv_;
};

template <class T>
bool Graphic::keep(T& kept, const T& now) {
    const bool same = std::memcmp(&kept, &now, sizeof(T)) == 0;
    if (!same) kept = now;
    return same;
}

}  // namespace eng::ui
