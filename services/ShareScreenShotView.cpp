/*
 * Shows a captured picture on a framed card with a close button that fades in. registerTemplate
 * describes how the card is built, and create makes one from that template and hands it the
 * picture. start then fits the picture and frame to the texture's shape, so tex has to be set
 * before start runs. The close button and the back key both end in Close, which destroys the card.
 */
#include "services/ShareScreenShotView.h"

#include "core/start/MenuKit.h"
#include "core/start/StartArt.h"
#include "core/ui/BackWhenClickESC.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

using namespace eng;
using namespace eng::ui;

namespace {
/** Height of the picture on the card, canvas units (its width follows the screen's shape). */
constexpr float SHOT_HEIGHT = 860;
/** Width of the white frame around the picture, canvas units. */
constexpr float BORDER = 12;
/** Seconds before the close button fades in, and of its fade. */
constexpr float CLOSE_DELAY = 0.5f, CLOSE_FADE = 0.5f;
}  // namespace

ShareScreenShotView* ShareScreenShotView::create(std::shared_ptr<Texture> tex) {
    Object* o = Templates::instantiate("ui/league/ShareScreenShotView");
    // The view is null when the template yields no object or the object lacks this component, and
    // the caller then gets null.
    ShareScreenShotView* v = o ? o->getComponent<ShareScreenShotView>() : nullptr;
    if (v) v->tex = std::move(tex);
    Log::info("share card: sharing and saving to the gallery are not in this build; the card only shows the picture");
    return v;
}

void ShareScreenShotView::start() {
    Object* shot = object().find("Panel/shot");
    // Without a picture the sizes set by the template stay as they are.
    if (shot && tex) {
        if (auto* img = shot->getComponent<RawImage>()) img->texture = tex;
        // The casts avoid integer division: 1080 by 1920 gives 0.5625, where integers would give
        // 0. A texture of zero height falls back to that same shape instead of dividing by zero.
        float aspect =
            tex->height() > 0 ? static_cast<float>(tex->width()) / static_cast<float>(tex->height()) : 0.5625f;
        // The height is fixed and the width follows: at 0.5625 the picture is 483.75 by 860, and
        // the border below, with 12 more on each side, is 507.75 by 884.
        RectTransform::of(shot)->setSizeDelta({SHOT_HEIGHT * aspect, SHOT_HEIGHT});
        if (Object* border = object().find("Panel/border"))
            RectTransform::of(border)->setSizeDelta({SHOT_HEIGHT * aspect + BORDER * 2, SHOT_HEIGHT + BORDER * 2});
    }
    if (Object* c = object().find("Panel/shot/closeBtn"))
        if (auto* g = c->getComponent<Graphic>()) {
            // Only the alpha is cleared, so the button's tint survives the fade.
            Color col = g->color;
            col.a = 0;
            g->color = col;
            // The wait and the fade add up, so the button is fully opaque one second after the
            // tween starts.
            UITween::fade(*g, 1, CLOSE_FADE).setDelay(CLOSE_DELAY);
        }
}

void ShareScreenShotView::Close() {
    // Gives up this view's reference to the picture before the object is destroyed.
    tex.reset();
    Object::destroy(&object());
}

void ShareScreenShotView::registerTemplate() {
    Templates::add("ui/league/ShareScreenShotView", [](Object* parent) {
        Canvas* c = Style::canvas("ShareScreenShotView", 120);
        if (parent) c->object().transform().setParent(&parent->transform(), false);
        Object* root = &c->object();
        Style::dimmer(root);
        Object* panel = Style::element("Panel", root);
        RectTransform::of(panel)->stretch();
        Image* border = Style::image(panel, "border", Palette::text, Style::roundedSmall());
        // These sizes assume a 0.5625 shape, the same as the fallback in start, which resizes both
        // elements once a picture is present.
        RectTransform::of(&border->object())
            ->place({0.5f, 0.5f}, {0, 40}, {SHOT_HEIGHT * 0.5625f + BORDER * 2, SHOT_HEIGHT + BORDER * 2});
        border->raycastTarget = false;
        Object* frame = Style::element("shot", panel);
        auto* raw = frame->addComponent<RawImage>();
        raw->raycastTarget = false;
        RectTransform::of(frame)->place({0.5f, 0.5f}, {0, 40}, {SHOT_HEIGHT * 0.5625f, SHOT_HEIGHT});
        // The button is a child of the shot, not of the panel: start looks for it under that path,
        // and its place is set relative to the picture.
        Button* close = MenuKit::iconButton(frame, "closeBtn", MenuIcon::Close, 84, Palette::surface);
        RectTransform::of(&close->object())->place({1, 1}, {30, 30}, {84, 84}, {1, 1});
        auto* view = root->addComponent<ShareScreenShotView>();
        // The closure holds the view weakly, so a click or back key that comes after the view is
        // gone does nothing.
        Weak<ShareScreenShotView> w(view);
        auto closeFn = [w] {
            if (ShareScreenShotView* v = w.get()) v->Close();
        };
        close->onClick.add(closeFn, LifeRef(view));
        root->addComponent<BackWhenClickESC>()->callBack = closeFn;
        return root;
    });
    // These paths must match the element names given above, which start also uses in its lookups.
    ViewPaths::declare("ui/league/ShareScreenShotView", {"Panel/shot", "Panel/shot/closeBtn"});
}
