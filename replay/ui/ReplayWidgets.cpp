/*
 * Builds the controls shared by the replay screens out of the common UI styles. sheet makes the
 * canvas with its panel and returns the parts; that panel can then be given to rowList, which adds
 * an empty list for the caller to fill. The screens find children by names such as "Panel", "top",
 * "list" and "icon", so renaming one here breaks those lookups.
 */
#include "replay/ui/ReplayWidgets.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/ui/BaseCanvas.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/TText.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/start/MenuKit.h"
#include "core/ui/start/StartArt.h"

using namespace eng;
using namespace eng::ui;

Button* ReplayWidgets::roundButton(Object* parent, const std::string& name, const std::shared_ptr<Sprite>& icon,
                                   float size, Color fill) {
    Image* bg = Style::image(parent, name, fill, Style::circle());
    RectTransform::of(&bg->object())->setSizeDelta({size, size});
    bg->shadowSprite = Style::softShadow();
    bg->shadowColor = Color(0, 0, 0, 0.45f);
    bg->shadowOutset = {10, 14, 10, 6};
    Image* pic = Style::image(&bg->object(), "icon", Palette::text, icon);
    // The icon takes 56 percent of the diameter, so a button of 100 units gets an icon of 56.
    RectTransform::of(&pic->object())->place({0.5f, 0.5f}, {0, 0}, {size * 0.56f, size * 0.56f});
    // The icon lies over the button's circle and must not catch taps meant for it.
    pic->raycastTarget = false;
    Button* b = bg->object().addComponent<Button>();
    Style::styleButton(*b, ButtonKind::Secondary);
    b->pressScale = 0.9f;
    return b;
}

ReplayWidgets::Sheet ReplayWidgets::sheet(Object* parent, const std::string& name, int order, float margin,
                                          const std::string& titleKey) {
    Sheet out;
    Canvas* c = Style::canvas(name, order);
    if (parent) c->object().transform().setParent(&parent->transform(), false);
    out.root = &c->object();
    out.root->addComponent<BaseCanvas>();
    out.root->addComponent<CanvasGroup>();
    Image* panel = Style::panel(out.root, "Panel");
    RectTransform::of(&panel->object())->stretch(24, margin, 24, margin);
    panel->object().addComponent<UISlideEffect>();
    out.panel = &panel->object();
    out.title = Style::text(out.panel, "top", "", TypeSize::title, Palette::text, TextAnchor::MiddleCenter, true);
    RectTransform::of(&out.title->object())->place({0.5f, 1}, {0, -64}, {460, 72}, {0.5f, 0.5f});
    out.title->bestFit = true;
    out.title->minFontSize = 24;
    // Without a key the title stays empty, for a caller that writes its own text, such as one with
    // a count.
    if (!titleKey.empty()) out.title->object().addComponent<TText>(titleKey);
    Image* bar = Style::image(out.panel, "titleBar", Palette::accent, Style::pill());
    RectTransform::of(&bar->object())->place({0.5f, 1}, {0, -112}, {96, 6}, {0.5f, 0.5f});
    // The ratio of a button's height to this bar's 6 units, which scales the pill's round ends
    // down to the thin bar; a height of 96 would give 16.
    bar->pixelsPerUnitMultiplier = Metrics::buttonHeight / 6;
    bar->raycastTarget = false;
    out.closeBtn = MenuKit::iconButton(out.panel, "closeBtn", MenuIcon::Close, 76, Palette::surface);
    RectTransform::of(&out.closeBtn->object())->place({1, 1}, {-20, -20}, {76, 76}, {1, 1});
    return out;
}

SimpleVList* ReplayWidgets::rowList(Object* panel, const std::string& rowTemplate, Vec4 margins) {
    ScrollRect* scroll = Style::scrollView(panel, "list");
    RectTransform::of(&scroll->object())->stretch(margins.x, margins.y, margins.z, margins.w);
    scroll->horizontal = false;
    // Relies on the scroll view having a child at this path, as the content is used without a
    // check.
    Object* content = scroll->object().find("Viewport/Content");
    if (auto* g = content->getComponent<VerticalLayoutGroup>()) {
        // Rows get their height from the layout and are not stretched, so a short list does not
        // spread out to fill the view.
        g->childControlHeight = true;
        g->childForceExpandHeight = false;
    }
    auto* rows = content->addComponent<SimpleVList>();
    rows->renderPrefab = rowTemplate;
    return rows;
}
