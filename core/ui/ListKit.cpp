/*
 * Assembles lists, rows and row contents from plain elements, so screens share one set of layout
 * rules. A list is a clipping mask that holds the scroll view, with a content column inside it
 * whose height follows its rows. Rows are a bare root that the column places and a "Panel" card
 * stretched over it, and cells and icons are then positioned from the left edge of their parent.
 * The builders keep no state; callers own the placing of whatever is returned.
 */
#include "core/ui/ListKit.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/sound/BtnSound.h"
#include "core/ui/RowEffects.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/TText.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;

SimpleVList* ListKit::list(Object* parent, const std::string& rowTemplate, float left, float bottom, float right,
                           float top, float spacing) {
    Object* mask = Style::element("mask", parent);
    mask->getComponent<RectTransform>()->stretch(left, bottom, right, top);
    auto* hit = mask->addComponent<Image>();  // takes the drags between the rows
    hit->color = Color(1, 1, 1, 0.001f);
    mask->addComponent<RectMask>();
    Object* list = Style::element("list", mask);
    auto* lrt = list->getComponent<RectTransform>();
    // Anchored and pivoted at the top edge of the mask, so the column grows downwards as rows are
    // added and the first row stays at the top. The zero size delta makes it as wide as the mask.
    lrt->anchorMin = {0, 1};
    lrt->anchorMax = {1, 1};
    lrt->pivot = {0.5f, 1};
    lrt->setSizeDelta({0, 0});
    auto* col = list->addComponent<VerticalLayoutGroup>();
    col->childControlWidth = true;
    col->childForceExpandWidth = true;
    col->childControlHeight = true;  // each row takes its preferred height
    col->spacing = spacing;
    col->padding = {0, 0, 4, 12};
    // Sets the column's height from its rows, which gives the scroll view its range: three rows of
    // 100 with the default gap of 6 take 312 units plus the padding.
    list->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    auto* scroll = mask->addComponent<ScrollRect>();
    scroll->vertical = true;
    scroll->horizontal = false;
    scroll->setViewport(mask->getComponent<RectTransform>());
    scroll->setContent(lrt);
    auto* v = list->addComponent<SimpleVList>();
    v->renderPrefab = rowTemplate;
    // Rows leave sliding away; new data gets new rows that slide in again.
    v->reuseRenders = false;
    return v;
}

// The height goes on the row root's layout element, since the column sizes rows by their preferred
// height. The returned card is the child, so a caller that needs the root has to go to its parent.
Image* ListKit::card(Object* parent, const std::string& name, float height, Color color, float width,
                     bool fixedHeight) {
    Object* r = Style::element(name, parent);
    r->getComponent<RectTransform>()->setSizeDelta({width, height});
    auto* le = r->addComponent<LayoutElement>();
    le->preferredHeight = height;
    // Without a minimum, a layout group short of space may squeeze the row below its preferred
    // height.
    if (fixedHeight) le->minHeight = height;
    Image* card = Style::image(r, "Panel", color, Style::roundedSmall());
    card->getComponent<RectTransform>()->stretch();
    return card;
}

Image* ListKit::row(Object* parent, const std::string& name, float height) {
    Image* card = ListKit::card(parent, name, height, Color::white());
    // The effect sits on the card and not on the row root, because the root's position belongs to
    // the list's layout group and the two would fight over it.
    card->object().addComponent<ListRowEffect>();
    return card;
}

// x is the left edge of the cell whatever the alignment, which only places the text within w; a
// cell at x 100 that is 200 wide spans 100 to 300. In icon, x is the centre instead.
Text* ListKit::cell(Object* parent, const std::string& name, float x, float w, int size, Color color, TextAnchor align,
                    bool bold) {
    Text* t = Style::text(parent, name, "", size, color, align, bold);
    auto* rt = t->getComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 1};
    rt->pivot = {0, 0.5f};
    rt->setSizeDelta({w, 0});
    rt->setAnchoredPosition({x, 0});
    t->horizontalOverflow = HorizontalWrap::Overflow;
    // Shrinks a little, never below a readable size; a name longer still ends in "…" (the team card has it
    // in full).
    t->bestFit = true;
    // Four fifths of the size, but at least 20: size 30 may shrink to 24, while size 22 would give
    // 17 and so stops at 20.
    t->minFontSize = std::max(20, size * 4 / 5);
    t->ellipsis = true;
    return t;
}

Text* ListKit::keyedText(Object* parent, const std::string& name, const std::string& key, float x, float w, int size,
                         Color color, TextAnchor align, bool bold) {
    Text* t = cell(parent, name, x, w, size, color, align, bold);
    // The cell is created empty; its wording comes from the key through TText.
    t->object().addComponent<TText>(key);
    return t;
}

Image* ListKit::icon(Object* parent, const std::string& name, const std::shared_ptr<Sprite>& sprite, float x,
                     float size) {
    Image* img = Style::image(parent, name, Color::white(), sprite);
    auto* rt = img->getComponent<RectTransform>();
    rt->place({0, 0.5f}, {x, 0}, {size, size}, {0.5f, 0.5f});
    img->preserveAspect = true;
    // Touches pass through the picture to the row or button beneath it.
    img->raycastTarget = false;
    return img;
}

Button* ListKit::roundButton(Object* parent, const std::string& name, const std::shared_ptr<Sprite>& sprite,
                             float size) {
    Image* bg = Style::image(parent, name, Palette::surface, Style::circle());
    bg->getComponent<RectTransform>()->setSizeDelta({size, size});
    bg->shadowSprite = Style::softShadow();
    bg->shadowColor = Color(0, 0, 0, 0.45f);
    bg->shadowOutset = {10, 14, 10, 6};
    Image* pic = Style::image(&bg->object(), "icon", Palette::text, sprite);
    // The icon takes half the diameter: a button of 80 shows a picture of 40.
    pic->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {size * 0.5f, size * 0.5f});
    pic->raycastTarget = false;
    Button* b = bg->object().addComponent<Button>();
    Style::styleButton(*b, ButtonKind::Secondary);
    bg->object().addComponent<BtnSound>();
    return b;
}

Button* ListKit::keyedButton(Object* parent, const std::string& name, const std::string& key, bool primary, Vec2 size) {
    Button* b = Style::button(parent, name, "", primary ? ButtonKind::Primary : ButtonKind::Secondary, size);
    // Ties the background sprite's scale to the button's height, so that its corners suit other
    // sizes: half the standard height gives a multiplier of 2. The height is a divisor and must
    // not be zero.
    if (auto* img = b->getComponent<Image>()) img->pixelsPerUnitMultiplier = Metrics::buttonHeight / size.y;
    if (Object* label = b->object().find("Text")) {
        label->addComponent<TText>(key);
        if (Text* t = label->getComponent<Text>()) {
            t->bestFit = true;
            t->minFontSize = 20;
        }
    }
    b->object().addComponent<BtnSound>();
    return b;
}

// When the element at the path has no text of its own, as with a card's Panel, the first text
// found below it is written, inactive ones included. A wrong path is passed over silently.
void ListKit::setText(Object& root, const std::string& path, const std::string& value) {
    Object* o = root.find(path);
    if (!o) return;
    Text* t = o->getComponent<Text>();
    if (!t) t = o->getComponentInChildren<Text>(true);
    if (t) t->setText(value);
}

ScrollRect* ListKit::scrollOf(Object& view, const std::string& maskPath) {
    Object* m = view.find(maskPath);
    // A view without that element, or whose element does not scroll, gives null, so callers have
    // to check.
    return m ? m->getComponent<ScrollRect>() : nullptr;
}
