/*
 * Builds ready-made interface parts out of objects and components, in one common look. The
 * rounded, pill, shadow and fade pictures are computed pixel by pixel on first use and then
 * shared. The builders start from element, which gives an object its layer and RectTransform, and
 * hang images and texts below it. toggle, slider, inputField and scrollView add their control
 * last, so the parts it is wired to already exist.
 */
#include "engine/ui/Style.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace eng::ui {

namespace {

constexpr float kPpu = 2.0f;  ///< generated pictures have 2 texture pixels per canvas unit (sharp up to 2x screens)

/** Signed distance (pixels) from a point to a rounded rectangle centred in a w x h box. */
float roundedDistance(float x, float y, float w, float h, float r) {
    // q is how far the point lies beyond the centres of the corner circles, per axis; only past
    // both does the round part count. The result is negative inside and 0 on the edge: in a 68 box
    // with r = 30 the centre gives -4 - 30 = -34.
    float qx = std::fabs(x - w * 0.5f) - (w * 0.5f - r), qy = std::fabs(y - h * 0.5f) - (h * 0.5f - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

/** A white rounded rectangle (or ring of a width) as a 9-slice sprite; radius in canvas units. */
std::shared_ptr<Sprite> makeRounded(float radiusUnits, float ringUnits, const char* name) {
    const int r = static_cast<int>(std::lround(radiusUnits * kPpu));
    // Two corners plus 8 pixels; with the border of r + 2 below, 4 pixels remain to stretch. A
    // radius of 14 units gives r = 28, size 64 and border 30.
    const int size = 2 * r + 8;
    auto t = std::make_shared<Texture>(size, size, Color(1, 1, 1, 0));
    const float ring = ringUnits * kPpu;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = roundedDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                      static_cast<float>(size), static_cast<float>(size), static_cast<float>(r));
            // d is taken at the pixel's centre, so alpha falls from 1 to 0 over one pixel across
            // the edge, which smooths it.
            float a = Mathf::clamp01(0.5f - d);
            // The inner side fades the same way. A ring of 3 units is 6 pixels: d = -3 stays full,
            // d = -6 is half and d = -7 is empty.
            if (ring > 0) a *= Mathf::clamp01(0.5f + d + ring);
            t->setPixel(x, y, Color(1, 1, 1, a));
        }
    t->name = name;
    const float b = static_cast<float>(r + 2);
    auto s = Sprite::fromTexture(t, {b, b, b, b}, kPpu);
    s->name = name;
    return s;
}

std::shared_ptr<Sprite> makeShadow() {
    // A soft rounded shadow: 24-unit blur around a 28-unit-corner panel.
    const float blur = 24 * kPpu, r = Metrics::panelRadius * kPpu;
    // The corner starts after the blur margin and ends r further in; both must lie in the border,
    // or stretching would smear them.
    const int border = static_cast<int>(blur + r) + 2;
    const int size = 2 * border + 8;
    auto t = std::make_shared<Texture>(size, size, Color(0, 0, 0, 0));
    const float inset = blur;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = roundedDistance(static_cast<float>(x) + 0.5f - inset, static_cast<float>(y) + 0.5f - inset,
                                      static_cast<float>(size) - 2 * inset, static_cast<float>(size) - 2 * inset, r);
            // Full from 0.35 blur inside the edge and gone at 0.65 blur outside it. On the edge
            // itself k is 0.65, which the curve below turns into about 0.72.
            float k = Mathf::clamp01(1.0f - (d + blur * 0.35f) / blur);
            float a = k * k * (3 - 2 * k);
            t->setPixel(x, y, Color(0, 0, 0, a));
        }
    t->name = "softShadow";
    auto s = Sprite::fromTexture(t,
                                 {static_cast<float>(border), static_cast<float>(border), static_cast<float>(border),
                                  static_cast<float>(border)},
                                 kPpu);
    s->name = "softShadow";
    return s;
}

Color kindColor(ButtonKind k) {
    switch (k) {
        case ButtonKind::Primary:
            return Palette::primary;
        case ButtonKind::Secondary:
            return Palette::text;
        case ButtonKind::Danger:
            return Palette::danger;
        case ButtonKind::Accent:
            return Palette::accent;
        case ButtonKind::Ghost:
            return Color::clear();
    }
    return Palette::primary;
}

}  // namespace

const std::shared_ptr<Sprite>& Style::roundedPanel() {
    // Built once, on the first call, and shared by the images that use it, like the pictures
    // below; a change to the sprite would show in them all.
    static auto s = makeRounded(Metrics::panelRadius, 0, "roundedPanel");
    return s;
}
const std::shared_ptr<Sprite>& Style::roundedSmall() {
    static auto s = makeRounded(14, 0, "roundedSmall");
    return s;
}
const std::shared_ptr<Sprite>& Style::pill() {
    // Half the button's height as radius makes the ends full half circles at that height.
    static auto s = makeRounded(Metrics::buttonHeight * 0.5f, 0, "pill");
    return s;
}
const std::shared_ptr<Sprite>& Style::pillOutline() {
    static auto s = makeRounded(Metrics::buttonHeight * 0.5f, 3, "pillOutline");
    return s;
}
const std::shared_ptr<Sprite>& Style::softShadow() {
    static auto s = makeShadow();
    return s;
}
const std::shared_ptr<Sprite>& Style::circle() {
    static auto s = [] {
        auto c = makeRounded(32, 0, "circle");
        // Without a border image() does not choose slicing, so the picture scales as a whole.
        c->border = {};
        return c;
    }();
    return s;
}
const std::shared_ptr<Sprite>& Style::verticalFade() {
    static auto s = [] {
        auto t = std::make_shared<Texture>(4, 64);
        // Dividing by 63, the last row's number, makes row 0 fully clear and row 63 fully opaque.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 4; ++x) t->setPixel(x, y, Color(1, 1, 1, static_cast<float>(y) / 63.0f));
        t->name = "verticalFade";
        return Sprite::fromTexture(t, {}, 1);
    }();
    return s;
}

Object* Style::element(const std::string& name, Object* parent) {
    Object* o = Object::create(name, parent);
    o->layer = UISystem::uiLayer();
    // Added here because the builders ask for the RectTransform right after this call.
    o->addComponent<RectTransform>();
    return o;
}

Canvas* Style::canvas(const std::string& name, int sortingOrder, Camera* camera) {
    Object* o = element(name, nullptr);
    Canvas* c = o->addComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    c->setCamera(camera);
    return c;
}

Image* Style::image(Object* parent, const std::string& name, Color color, const std::shared_ptr<Sprite>& sprite) {
    Object* o = element(name, parent);
    Image* img = o->addComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    if (sprite && sprite->hasBorder()) img->type = ImageType::Sliced;
    return img;
}

Image* Style::panel(Object* parent, const std::string& name, Color color) {
    Image* img = image(parent, name, color, roundedPanel());
    img->shadowSprite = softShadow();
    img->shadowColor = Color(0, 0, 0, 0.55f);
    return img;
}

Text* Style::text(Object* parent, const std::string& name, const std::string& value, int size, Color color,
                  TextAnchor align, bool bold) {
    Object* o = element(name, parent);
    Text* t = o->addComponent<Text>();
    t->setText(value);
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    t->bold = bold;
    return t;
}

void Style::styleButton(Button& b, ButtonKind kind) {
    // All kinds share these tints; what sets them apart is the background and label colour chosen
    // in button.
    b.pressScale = 0.96f;
    b.colors.normal = Color::white();
    b.colors.pressed = Color(0.82f, 0.86f, 0.9f, 1);
    b.colors.disabled = Color(0.55f, 0.58f, 0.62f, 0.55f);
    (void)kind;
}

Button* Style::button(Object* parent, const std::string& name, const std::string& label, ButtonKind kind, Vec2 size) {
    Image* bg = image(parent, name, kindColor(kind), kind == ButtonKind::Secondary ? pillOutline() : pill());
    bg->getComponent<RectTransform>()->setSizeDelta(size);
    if (kind == ButtonKind::Ghost) bg->color = Color(1, 1, 1, 0.001f);  // invisible but still hit
    // The background Image is already on this object, so Selectable::awake can take it as the
    // target to tint.
    Button* b = bg->object().addComponent<Button>();
    styleButton(*b, kind);
    Color tc = kind == ButtonKind::Accent ? Palette::textDark : Palette::text;
    if (kind == ButtonKind::Ghost) tc = Palette::textMuted;
    Text* t =
        text(&bg->object(), "Text", label, TypeSize::body, tc, TextAnchor::MiddleCenter, kind != ButtonKind::Ghost);
    t->getComponent<RectTransform>()->stretch(20, 4, 20, 4);
    t->bestFit = true;
    t->minFontSize = 16;
    return b;
}

Toggle* Style::toggle(Object* parent, const std::string& name, const std::string& label) {
    Object* root = element(name, parent);
    root->getComponent<RectTransform>()->setSizeDelta({560, 80});
    // A hit area over the whole row.
    auto* hit = root->addComponent<Image>();
    hit->color = Color(1, 1, 1, 0.001f);
    Text* l = text(root, "Label", label, TypeSize::body, Palette::text, TextAnchor::MiddleLeft);
    // Keeps 140 free on the right: 112 for the track and 28 as a gap.
    l->getComponent<RectTransform>()->stretch(0, 0, 140, 0);
    Image* track = image(root, "Background", Palette::line, pill());
    auto* trt = track->getComponent<RectTransform>();
    trt->place({1, 0.5f}, {0, 0}, {112, 60}, {1, 0.5f});
    // The pill's corner radius is half a button's height; this factor brings it to 30, half of the
    // 60-high track, so its ends stay round.
    track->pixelsPerUnitMultiplier = Metrics::buttonHeight / 60.0f;
    Image* on = image(&track->object(), "Checkmark", Palette::primary, pill());
    on->getComponent<RectTransform>()->stretch();
    on->pixelsPerUnitMultiplier = Metrics::buttonHeight / 60.0f;
    on->raycastTarget = false;
    Image* knob = image(&track->object(), "Knob", Palette::text, circle());
    // 48 in a 60-high track leaves 6 above and below, and a centre 30 from the end leaves the same
    // 6 there.
    knob->getComponent<RectTransform>()->place({0, 0.5f}, {30, 0}, {48, 48});
    knob->raycastTarget = false;
    Toggle* tg = root->addComponent<Toggle>();
    // The track is tinted instead of the row's own Image, which is too faint to show a tint.
    tg->setTargetGraphic(track);
    tg->setGraphic(on);
    // The knob slides to the side the switch is on.
    Object* knobObj = &knob->object();
    tg->onValueChanged.add(
        [knobObj](bool isOn) {
            if (auto* rt = RectTransform::of(knobObj)) {
                // Mirrors the resting place at the other end: in the 112-wide track the centre
                // goes from 30 to 82.
                rt->anchorMin = rt->anchorMax = {isOn ? 1.0f : 0.0f, 0.5f};
                rt->setAnchoredPosition({isOn ? -30.0f : 30.0f, 0});
            }
        },
        knobObj);
    return tg;
}

Slider* Style::slider(Object* parent, const std::string& name, float minValue, float maxValue) {
    Object* root = element(name, parent);
    root->getComponent<RectTransform>()->setSizeDelta({520, 56});
    Image* bg = image(root, "Background", Palette::line, pill());
    // 18 off the top and bottom of the 56 leaves a bar 20 high, the 20 used in the factor below.
    bg->getComponent<RectTransform>()->stretch(0, 18, 0, 18);
    bg->pixelsPerUnitMultiplier = Metrics::buttonHeight / 20.0f;
    // The fill's anchors are fractions of its parent, so the parent has the same insets as the
    // bar.
    Object* fillArea = element("Fill Area", root);
    fillArea->getComponent<RectTransform>()->stretch(0, 18, 0, 18);
    Image* fill = image(fillArea, "Fill", Palette::primary, pill());
    fill->getComponent<RectTransform>()->stretch();
    fill->pixelsPerUnitMultiplier = Metrics::buttonHeight / 20.0f;
    fill->raycastTarget = false;
    Object* area = element("Handle Slide Area", root);
    area->getComponent<RectTransform>()->stretch(0, 0, 0, 0);
    Image* handle = image(area, "Handle", Palette::text, circle());
    auto* hrt = handle->getComponent<RectTransform>();
    // The anchors give the height and a single point across, so 52 is the width and 0 adds nothing
    // to the height.
    hrt->setSizeDelta({52, 0});
    Slider* s = root->addComponent<Slider>();
    s->minValue = minValue;
    s->maxValue = maxValue;
    s->setTargetGraphic(handle);
    s->setFillRect(fill->getComponent<RectTransform>());
    s->setHandleRect(hrt);
    // Clamped by the limits set above, so they have to come first; false keeps it from firing
    // onValueChanged.
    s->setValue(minValue, false);
    return s;
}

InputField* Style::inputField(Object* parent, const std::string& name, const std::string& placeholder) {
    Image* bg = image(parent, name, Palette::surface, roundedSmall());
    bg->getComponent<RectTransform>()->setSizeDelta({560, 88});
    Text* ph =
        text(&bg->object(), "Placeholder", placeholder, TypeSize::body, Palette::textMuted, TextAnchor::MiddleLeft);
    ph->getComponent<RectTransform>()->stretch(28, 6, 28, 6);
    Text* t = text(&bg->object(), "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft);
    // Same insets as the placeholder, so typed text begins where the hint stood.
    t->getComponent<RectTransform>()->stretch(28, 6, 28, 6);
    t->horizontalOverflow = HorizontalWrap::Overflow;
    InputField* f = bg->object().addComponent<InputField>();
    f->caretColor = Palette::accent;
    f->colors.pressed = Color::white();
    f->setTextComponent(t);
    f->setPlaceholder(ph);
    return f;
}

ScrollRect* Style::scrollView(Object* parent, const std::string& name, bool vertical) {
    Object* root = element(name, parent);
    auto* hit = root->addComponent<Image>();  // takes the drags between rows
    hit->color = Color(1, 1, 1, 0.001f);
    Object* vp = element("Viewport", root);
    vp->getComponent<RectTransform>()->stretch();
    vp->addComponent<RectMask>();
    // A direct child of the viewport, which lets ScrollRect::contentBounds skip the way through
    // world corners.
    Object* content = element("Content", vp);
    auto* crt = content->getComponent<RectTransform>();
    if (vertical) {
        crt->anchorMin = {0, 1};
        crt->anchorMax = {1, 1};
        // With anchor and pivot at the top edge, content that gets taller grows downwards and its
        // top row stays put.
        crt->pivot = {0.5f, 1};
        crt->setSizeDelta({0, 0});
        auto* g = content->addComponent<VerticalLayoutGroup>();
        g->childControlWidth = true;
        g->childForceExpandWidth = true;
        g->spacing = 12;
        g->padding = {0, 0, 8, 8};
        auto* f = content->addComponent<ContentSizeFitter>();
        f->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    } else {
        crt->anchorMin = {0, 0};
        crt->anchorMax = {0, 1};
        // The same idea sideways: the left edge is fixed and new columns extend to the right.
        crt->pivot = {0, 0.5f};
        crt->setSizeDelta({0, 0});
        auto* g = content->addComponent<HorizontalLayoutGroup>();
        g->childControlHeight = true;
        g->childForceExpandHeight = true;
        auto* f = content->addComponent<ContentSizeFitter>();
        f->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    }
    ScrollRect* s = root->addComponent<ScrollRect>();
    s->vertical = vertical;
    s->horizontal = !vertical;
    s->setViewport(vp->getComponent<RectTransform>());
    s->setContent(crt);
    return s;
}

Image* Style::dimmer(Object* parent, const std::string& name) {
    Image* d = image(parent, name, Palette::dim);
    d->getComponent<RectTransform>()->stretch();
    return d;
}

}  // namespace eng::ui
