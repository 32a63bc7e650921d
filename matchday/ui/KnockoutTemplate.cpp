/*
 * Builds the object tree of the knockout tab: two halves with their columns of ties, the final,
 * the third-place match, connectors and captions, all inside a panel that scrolls sideways. Ties
 * are placed as empty markers with a KnockoutRenderDelegate, not as finished boxes. Positions come
 * from KnockoutGeometry, measured downwards from the top left, and are negated when they reach a
 * RectTransform. Boxes are laid out for the bracket with a last-16 column, while connectors are
 * built for both widths. The order in which markers are created matters, as build notes.
 */
#include "matchday/ui/KnockoutTemplate.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/ui/ViewKit.h"
#include "matchday/KnockOutViewZone.h"
#include "matchday/KnockoutGeometry.h"
#include "matchday/KnockoutRenderDelegate.h"
#include "matchday/ui/KnockoutRender.h"
#include "matchday/ui/KnockoutView.h"
#include "matchday/ui/StandingsKit.h"

#include <algorithm>
#include <cmath>

using namespace eng;
using namespace eng::ui;
using G = KnockoutGeometry;

namespace {

/** An element anchored at its parent's top-left corner, with its own top-left pivot. */
Object* topLeft(Object* parent, const std::string& name, Vec2 pos, Vec2 size) {
    Object* o = Style::element(name, parent);
    auto* rt = o->getComponent<RectTransform>();
    // Callers give y as a distance down from the parent's top; the anchored position grows
    // upwards, hence the minus sign.
    rt->place({0, 1}, {pos.x, -pos.y}, size, {0, 1});
    return o;
}

/** A marker for one box, its centre at height y below the stage object's top. */
void marker(Object* stage, int k, float y) {
    Object* m = Style::element("slot" + std::to_string(k), stage);
    m->getComponent<RectTransform>()->place({0, 1}, {0, -y}, {G::BOX_W, G::BOX_H}, {0, 0.5f});
    m->addComponent<KnockoutRenderDelegate>();
}

/** A stage of one half: its object at the column's place with a marker per tie. */
void zoneStage(Object* zone, int stage) {
    // The stage object spans the full height of its half, so slotY can be used unchanged as the
    // marker's height inside it.
    Object* s = topLeft(zone, "g" + std::to_string(stage), {G::colX(G::column(stage, true)), 0}, {G::BOX_W, G::ZONE_H});
    for (int k = 0; k < G::perZone(stage); ++k) marker(s, k, G::slotY(stage, k));
}

/** The final or the third-place match: one box centred at height y. */
void singleStage(Object* panel, int stage, float y) {
    // The stage object is exactly one box high and starts half a box above y, so the marker at
    // BOX_H / 2 has its centre at y.
    Object* s = topLeft(panel, "g" + std::to_string(stage), {G::colX(G::column(stage, true)), y - G::BOX_H / 2},
                        {G::BOX_W, G::BOX_H});
    marker(s, 0, G::BOX_H / 2);
}

/** A line segment between two points (axis-aligned), drawn as a thin bar. */
void segment(Object* lines, Vec2 a, Vec2 b) {
    // The bar is extended by half a line width beyond both ends, so bars meeting at a corner fill
    // it without a notch. With a LINE_W of 4, a line from (100, 50) to (120, 50) becomes a bar at
    // (98, 48), 24 wide and 4 high.
    const float x = std::min(a.x, b.x) - G::LINE_W / 2, y = std::min(a.y, b.y) - G::LINE_W / 2;
    const float w = std::abs(b.x - a.x) + G::LINE_W, h = std::abs(b.y - a.y) + G::LINE_W;
    Image* bar = Style::image(lines, "line", Palette::line);
    bar->getComponent<RectTransform>()->place({0, 1}, {x, -y}, {w, h}, {0, 1});
    bar->raycastTarget = false;
}

/** Two boxes of a column joined to the box they lead to in the next one. */
void join(Object* lines, float fromCol, float y1, float y2, float toCol, float y) {
    const float right = G::colX(static_cast<int>(fromCol)) + G::BOX_W;
    // The vertical bar stands in the middle of the gap between columns: a COL_W of 240 and a BOX_W
    // of 200 put it 20 units right of the boxes.
    const float mid = right + (G::COL_W - G::BOX_W) / 2;
    const float next = G::colX(static_cast<int>(toCol));
    segment(lines, {right, y1}, {mid, y1});
    segment(lines, {right, y2}, {mid, y2});
    segment(lines, {mid, y1}, {mid, y2});
    // The last piece leaves the vertical bar at y, so y has to lie between y1 and y2 for the lines
    // to touch.
    segment(lines, {mid, y}, {next, y});
}

/** The connectors of a bracket with or without its last-16 column. */
void connectors(Object* panel, const std::string& name, bool with16) {
    Object* lines = Style::element(name, panel);
    lines->getComponent<RectTransform>()->stretch();
    for (int zone = 1; zone <= 2; ++zone) {
        const float top = G::zoneTop(zone);
        for (int stage : {16, 8}) {
            // The narrower bracket has no last-16 boxes, so its connectors begin at stage 8. The
            // with16 flag also goes to column(), so both sets of lines follow their own column
            // numbering.
            if (stage == 16 && !with16) continue;
            const int next = stage / 2;
            // Ties 2k and 2k + 1 of a stage lead to tie k of the next one: boxes 2 and 3 of stage
            // 16 join at box 1 of stage 8.
            for (int k = 0; k < G::perZone(next); ++k)
                join(lines, static_cast<float>(G::column(stage, with16)), top + G::slotY(stage, 2 * k),
                     top + G::slotY(stage, 2 * k + 1), static_cast<float>(G::column(next, with16)),
                     top + G::slotY(next, k));
        }
    }
    // The semi-finals lie in different halves, so their join is made outside the loop, from tie 0
    // of each half to the final. The third-place box gets no connector.
    join(lines, static_cast<float>(G::column(4, with16)), G::zoneTop(1) + G::slotY(4, 0),
         G::zoneTop(2) + G::slotY(4, 0), static_cast<float>(G::column(1, with16)), G::finalY());
}

Text* caption(Object* captions, const std::string& name, float y) {
    Text* t = Style::text(captions, name, "", TypeSize::small, Palette::accent, TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->place({0, 1}, {0, -y}, {G::BOX_W, 34}, {0, 0.5f});
    t->bestFit = true;
    t->minFontSize = 13;
    return t;
}

Object* build(Object* parent) {
    using K = StandingsKit;
    Object* root = core::viewRoot("KnockoutView", K::TAB_ORDER, parent);
    Object* mask = Style::element("mask", root);
    mask->getComponent<RectTransform>()->stretch(K::SIDE, 20, K::SIDE, K::TAB_TOP);
    auto* hit = mask->addComponent<Image>();
    // Cards and connectors ignore raycasts, so this almost transparent image gives the scroll view
    // something to catch a drag on across the whole area.
    hit->color = Color(1, 1, 1, 0.001f);
    mask->addComponent<RectMask>();
    // The panel gets the width of the larger bracket, last-16 column included.
    Object* panel = topLeft(mask, "Panel", {0, 0}, {G::width(true), G::height()});
    // The order below is the markers' depth-first order: half 1 (16, 8, 4), half 2, third place, final.
    for (int zone = 1; zone <= 2; ++zone) {
        Object* z = topLeft(panel, "zone" + std::to_string(zone), {0, G::zoneTop(zone)}, {G::width(true), G::ZONE_H});
        z->addComponent<KnockOutViewZone>()->zone = zone;
        for (int stage : {16, 8, 4}) zoneStage(z, stage);
    }
    singleStage(panel, 2, G::thirdY());
    singleStage(panel, 1, G::finalY());
    connectors(panel, "lines", true);
    connectors(panel, "lines2", false);
    // The connectors go behind the boxes.
    for (const char* n : {"lines", "lines2"})
        if (Object* l = panel->find(n)) l->transform().setAsFirstSibling();
    Object* captions = Style::element("captions", panel);
    captions->getComponent<RectTransform>()->stretch();
    // Captions are created with empty text at x = 0; only their heights are settled here, a common
    // one for the three column headings.
    for (int stage : {16, 8, 4}) caption(captions, "c" + std::to_string(stage), G::CAPTION_H / 2);
    // The caption is 34 high and centred 22 above the box's top edge, so it covers 5 to 39 units
    // above the box.
    caption(captions, "c1", G::finalY() - G::BOX_H / 2 - 22);
    caption(captions, "c2", G::thirdY() - G::BOX_H / 2 - 22);
    auto* scroll = mask->addComponent<ScrollRect>();
    scroll->horizontal = true;
    // Only the width scrolls; the panel's height is fixed by the geometry.
    scroll->vertical = false;
    scroll->setViewport(mask->getComponent<RectTransform>());
    scroll->setContent(panel->getComponent<RectTransform>());
    root->addComponent<KnockoutView>();
    return root;
}

}  // namespace

void KnockoutTemplate::registerTemplate() {
    KnockoutRender::registerTemplate();
    Templates::add(KnockoutView::TEMPLATE, build);
    const std::string p = KnockoutView::PANEL;
    // These paths must match the names given in build, such as "zone" plus the half's number and
    // "g" plus the stage. Renaming an object there means changing it here too.
    ViewPaths::declare(KnockoutView::TEMPLATE, {p + "/zone1/g16", p + "/zone2/g16", p + "/zone1/g8", p + "/zone2/g4",
                                                p + "/g2", p + "/g1", p + "/lines", p + "/lines2", p + "/captions/c1"});
}
