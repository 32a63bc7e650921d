/*
 * Finds layout faults in one screen by flattening its widget tree into a list and testing the
 * rectangles in that list. Walker adds an entry per visible graphic, carrying down the fade, mask,
 * panel and canvas that hold at its depth. The text pass must come first, because textFit()
 * narrows each text's ink to its glyphs and the later passes read that ink. Findings gather in one
 * vector, which at the end is tagged with the language, cleared of duplicates and filtered through
 * the allow list. moving() stands apart and tells callers whether the screen has come to rest.
 */
#include "debug/LayoutCheck.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include "core/LM.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/TText.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/behaviours/Motions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using eng::Object;
using eng::Rect;
using eng::Vec2;
namespace ui = eng::ui;

namespace {

/** A widget the player sees: where it is and what it is. */
struct Seen {
    Object* o = nullptr;
    std::string path;
    Rect box;  ///< its rectangle, target pixels
    Rect ink;  ///< for a text: where its glyphs are
    bool clipped = false;
    Rect clip;  ///< the mask it is cut by, when clipped
    ui::Text* text = nullptr;
    bool button = false;            ///< a visible button picture
    bool icon = false;              ///< a picture that is not a plain or rounded background
    const Object* panel = nullptr;  ///< the nearest rounded panel above it
    Rect panelBox;
    const Object* canvas = nullptr;  ///< the canvas it is drawn with
};

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Clamping at zero gives rectangles that don't meet an empty result instead of a negative
    // size: spans 0..10 and 20..30 yield x0 = 20, x1 = 10 and width 0.
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// Both sides of the shared area must exceed the slack, so a strip of 50 x 1.5 px at a slack of 2
// is not an overlap.
bool sharesMore(const Rect& a, const Rect& b, float slack) {
    const Rect i = intersection(a, b);
    return i.width > slack && i.height > slack;
}

// Takes the upright bounding box of the four corners, so a turned widget measures larger than its
// shape: a 10 x 10 square at 45 degrees gives about 14.1 x 14.1.
Rect worldRect(ui::RectTransform& rt) {
    Vec2 c[4];
    rt.worldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// The climb starts at b itself, so an object counts as its own ancestor. The overlap pass relies
// on this to skip two graphics of the same object.
bool isAncestor(const Object* a, const Object* b) {
    for (const Object* p = b; p; p = p->parent())
        if (p == a) return true;
    return false;
}

// Compares sprite pointers, not pictures. An image without a sprite counts as background too.
bool backgroundSprite(const std::shared_ptr<ui::Sprite>& s) {
    return !s || s == ui::Style::roundedPanel() || s == ui::Style::roundedSmall() || s == ui::Style::pill() ||
           s == ui::Style::pillOutline() || s == ui::Style::softShadow() || s == ui::Style::verticalFade();
}

// Builds the path from the widget upwards and leaves out the screen's own name; the screen itself
// becomes ".". The allow list is matched against these strings, so a change of format here must be
// made there as well.
std::string relPath(const Object& screen, const Object& o) {
    std::string p;
    for (const Object* q = &o; q && q != &screen; q = q->parent()) p = q->name + (p.empty() ? "" : "/" + p);
    return p.empty() ? std::string(".") : p;
}

/** A text shown as the raw key or placeholder the code meant to fill. */
std::string rawText(const ui::Text& t) {
    const std::string& s = t.text();
    if (s.rfind("UD-", 0) == 0) return "shows a missing text key: \"" + s + "\"";
    // Looks for digits enclosed by two '#'. In "Win #12#" i stops at 4, j runs over the digits to
    // 7 and finds the closing '#', while "#3 of 5" passes. The bound is written i + 2 < size
    // because the shortest match has three characters and size() - 2 would wrap around on a short
    // string.
    for (size_t i = 0; i + 2 < s.size(); ++i)
        if (s[i] == '#' && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            size_t j = i + 1;
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
            if (j < s.size() && s[j] == '#') return "shows an unfilled placeholder: \"" + s + "\"";
        }
    // An underscore without a space only makes the text a suspect. It is reported when LM knows it
    // as a key and has a different text for it, so a key whose text equals itself passes.
    const bool keyLike = !s.empty() && s.find(' ') == std::string::npos && s.find('_') != std::string::npos;
    if (keyLike && LM::hasKey(s) && LM::getText(s) != s) return "shows a text key instead of its text: \"" + s + "\"";
    // An empty text is a finding only if its object carries a TText with a key; other empty texts
    // are taken as intended.
    if (s.empty())
        if (TText* k = t.object().getComponent<TText>(); k && !k->key.empty())
            return "is empty where its label \"" + k->key + "\" belongs";
    return {};
}

class Walker {
public:
    explicit Walker(Object& screen) : screen_(screen) {}

    // Visits a widget before its children. The inherited values are passed by copy, so what a
    // widget changes reaches its descendants but not its siblings.
    void walk(ui::RectTransform& rt, float alpha, bool clipped, Rect clip, const Object* panel, Rect panelBox,
              const Object* canvas) {
        Object& o = rt.object();
        if (!o.activeSelf() || !o.alive()) return;
        if (&o != &screen_ && !rt.laidOut()) return;  // not placed yet: not shown where it will be
        const ui::UIParts& parts = rt.parts();
        if (ui::usable(parts.canvas)) canvas = &o;
        // Group alphas multiply on the way down, 0.5 inside 0.5 giving 0.25, unless a group
        // ignores its parents and starts again from its own value.
        if (ui::CanvasGroup* g = ui::usable(parts.group)) alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        // Leaves out the whole subtree, whereas the colour test below drops just the one graphic
        // and still visits the children.
        if (alpha <= 0.02f) return;
        const Rect box = worldRect(rt);
        for (ui::Graphic* gr : parts.graphics) {
            if (!ui::usable(gr) || gr->drawColor().a * alpha <= 0.02f) continue;
            // A graphic with half a pixel or less left inside its mask, in either direction, is
            // treated as hidden.
            if (clipped && intersection(box, clip).width <= 0.5f) continue;
            if (clipped && intersection(box, clip).height <= 0.5f) continue;
            Seen s;
            s.o = &o;
            s.box = box;
            // Stands in until textFit() measures the glyphs; a text without glyphs keeps its box.
            s.ink = box;
            s.clipped = clipped;
            s.clip = clip;
            s.panel = panel;
            s.panelBox = panelBox;
            s.canvas = canvas;
            if (auto* t = dynamic_cast<ui::Text*>(gr)) {
                // Empty texts are dropped except those rawText() complains about, which must stay
                // in the list to be reported.
                if (t->text().empty() && rawText(*t).empty()) continue;
                s.text = t;
            } else if (auto* img = dynamic_cast<ui::Image*>(gr)) {
                // A picture small enough to be a symbol (a large one is the backdrop texts sit on).
                s.icon = !backgroundSprite(img->sprite) && img->sprite != ui::Style::circle() &&
                         box.width <= LayoutCheck::ICON_PX && box.height <= LayoutCheck::ICON_PX;
            }
            // The button mark goes to the picture on the button's own object, not to a text there,
            // so a label is still judged as a text.
            if (!s.text)
                if (auto* b = o.getComponent<ui::Button>(); b && b->enabled()) s.button = true;
            s.path = relPath(screen_, o);
            seen_.push_back(s);
        }
        // Runs after the entries are made, so a panel's own picture is tested against the panel
        // further up and only its descendants against this one.
        for (ui::Graphic* gr : parts.graphics)
            if (auto* img = dynamic_cast<ui::Image*>(gr);
                img && ui::usable(img) && img->sprite == ui::Style::roundedPanel() && img->drawColor().a > 0.5f) {
                panel = &o;
                panelBox = box;
            }
        // Also set after the widget's own entries: a mask cuts its children, not itself. Nested
        // masks narrow the clip to the area they share.
        if (ui::usable(parts.mask)) {
            clip = clipped ? intersection(clip, box) : box;
            clipped = true;
        }
        for (ui::RectTransform* c : rt.childRects())
            if (c) walk(*c, alpha, clipped, clip, panel, panelBox, canvas);
    }

    Object& screen_;
    std::vector<Seen> seen_;
};

/** Where a text's glyphs lie (target pixels) and what is wrong with its fit, if anything. */
std::string textFit(Seen& s) {
    ui::Text& t = *s.text;
    ui::RectTransform* rt = t.rectTransform();
    const Rect& local = rt->rect();
    // Target pixels per local unit. A rectangle without width or height would divide by zero, so
    // the factor falls back to 1, or to the sideways one.
    const float sx = local.width > 0 ? s.box.width / local.width : 1.0f;
    const float sy = local.height > 0 ? s.box.height / local.height : sx;
    // Rounds the layout scale to quarter steps with a floor of 0.05: 1.13 becomes 1.25, and 0.1
    // rounds to 0 and is lifted to 0.05.
    const float scale = std::max(0.05f, std::round(sx * 4.0f) / 4.0f);
    const eng::TextLayoutResult& l = t.layout(scale);
    if (!l.quads.empty()) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const eng::GlyphQuad& q : l.quads) {
            x0 = std::min(x0, q.rect.x);
            y0 = std::min(y0, q.rect.y);
            x1 = std::max(x1, q.rect.xMax());
            y1 = std::max(y1, q.rect.yMax());
        }
        // The layout is relative to the rectangle's lower-left corner.
        s.ink = Rect(s.box.x + x0 * sx, s.box.y + y0 * sy, (x1 - x0) * sx, (y1 - y0) * sy);
    }
    // The size the layout settled on, as it appears on the target: 20 units at a factor of 0.6 are
    // 12 px and fall below the readable limit.
    const float px = static_cast<float>(l.fontSizeUsed) * sx;
    const std::string shown = eng::stripTags(t.text());
    // Only the first problem found is returned, so the order of these tests decides which one is
    // reported. The ink is already stored by now, whichever test returns.
    if (l.truncated) return "is cut: lines dropped for lack of height: \"" + shown + "\"";
    if (l.brokenWords > 0) return "breaks a word across lines: \"" + shown + "\"";
    if (px + 0.01f < LayoutCheck::MIN_READABLE_PX) {
        char b[64];
        std::snprintf(b, sizeof b, "%.1f", px);
        return std::string("is shrunk to ") + b + " px, below a readable size: \"" + shown + "\"";
    }
    // The tolerance grows with the type, since glyphs may reach a little past their box: 20 px
    // text gets 2 + 3 = 5 px.
    const float slack = LayoutCheck::SLACK_PX + px * 0.15f;
    if (s.ink.x < s.box.x - slack || s.ink.xMax() > s.box.xMax() + slack)
        return "runs out of its box sideways: \"" + shown + "\"";
    if (s.ink.y < s.box.y - slack || s.ink.yMax() > s.box.yMax() + slack)
        return "runs out of its box upwards or downwards: \"" + shown + "\"";
    return {};
}

}  // namespace

std::vector<LayoutCheck::Finding> LayoutCheck::check(Object& screen, int* widgets) {
    std::vector<Finding> out;
    auto* rt = ui::RectTransform::of(&screen);
    // Returns without writing to widgets, so a caller should set its counter beforehand.
    if (!rt || !screen.activeInHierarchy()) return out;
    Walker w(screen);
    w.walk(*rt, 1.0f, false, Rect(), nullptr, Rect(), &screen);
    // Counts graphics rather than objects; an object with two visible graphics adds two.
    if (widgets) *widgets = static_cast<int>(w.seen_.size());
    auto add = [&](const Seen& s, const std::string& what) { out.push_back({screen.name, s.path, what}); };
    const Rect screenRect(0, 0, static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height()));

    // Texts: keys, fit.
    for (Seen& s : w.seen_) {
        if (!s.text) continue;
        // The two tests are independent, so one text can produce two findings.
        if (std::string r = rawText(*s.text); !r.empty()) add(s, r);
        if (std::string r = textFit(s); !r.empty()) add(s, r);
    }
    // What shows of each widget (its mask cuts it).
    auto shown = [](const Seen& s, const Rect& r) { return s.clipped ? intersection(r, s.clip) : r; };
    // Off the screen, out of its panel.
    for (const Seen& s : w.seen_) {
        const Rect r = shown(s, s.text ? s.ink : s.box);
        if (r.width <= 0 || r.height <= 0) continue;
        const float k = SLACK_PX;
        if (r.x < screenRect.x - k || r.y < screenRect.y - k || r.xMax() > screenRect.xMax() + k ||
            r.yMax() > screenRect.yMax() + k) {
            // Something that covers the whole screen may reach past its edges.
            if (s.box.width >= screenRect.width - k && s.box.height >= screenRect.height - k) continue;  // a backdrop
            char b[96];
            std::snprintf(b, sizeof b, " (at %.0f,%.0f size %.0fx%.0f px)", r.x, r.y, r.width, r.height);
            add(s, std::string("lies outside the screen") + b);
            continue;
        }
        // Icons and other pictures may hang over a panel's edge; only texts and buttons must stay
        // inside.
        if (s.panel && s.panel != s.o && (s.text || s.button)) {
            const Rect& p = s.panelBox;
            if (r.x < p.x - k || r.y < p.y - k || r.xMax() > p.xMax() + k || r.yMax() > p.yMax() + k)
                add(s, "lies outside its panel " + relPath(screen, *s.panel));
        }
    }
    // Overlaps: two texts, or a text and a button or icon that is not its own.
    for (size_t i = 0; i < w.seen_.size(); ++i) {
        const Seen& a = w.seen_[i];
        if (!a.text) continue;
        const Rect ra = shown(a, a.ink);
        if (ra.width <= 0 || ra.height <= 0) continue;
        for (size_t j = 0; j < w.seen_.size(); ++j) {
            if (j == i) continue;
            const Seen& b = w.seen_[j];
            if (!(b.text || b.button || b.icon)) continue;
            // With texts at 3 and 5 the pair is reported from 3 and skipped from 5. Buttons and
            // icons need no such test, as the outer loop takes texts only.
            if (b.text && j < i) continue;  // each pair of texts once
            // Skips a label on its own button, and whatever else is nested in the other.
            if (isAncestor(b.o, a.o) || isAncestor(a.o, b.o)) continue;
            const Rect rb = shown(b, b.text ? b.ink : b.box);
            if (!sharesMore(ra, rb, SLACK_PX)) continue;
            if (b.button && (b.box.width >= screenRect.width - SLACK_PX && b.box.height >= screenRect.height * 0.5f))
                continue;  // a full-screen tap-to-close layer
            const char* kind = b.text ? "text" : (b.button ? "button" : "icon");
            add(a, eng::cat("overlaps the ", kind, " ", b.path));
        }
    }
    // Under the top bar, for a screen it is drawn over.
    const std::vector<ui::Canvas*> order = ui::UISystem::canvasesInDrawOrder();
    // Gives the position in the draw order, a higher one being drawn later, or -1 for an object
    // whose canvas is not in the list.
    auto drawnAt = [&order](const Object& o) {
        for (size_t i = 0; i < order.size(); ++i)
            if (&order[i]->object() == &o) return static_cast<int>(i);
        return -1;
    };
    // The canvas the screen is drawn with: its own, or the nearest one above it (a part of a screen).
    const Object* drawnWith = &screen;
    while (drawnWith && !drawnWith->getComponent<ui::Canvas>()) drawnWith = drawnWith->parent();
    for (ui::Canvas* c : order) {
        Object& top = c->object();
        if (top.name != "TopMainView" || &top == &screen || !top.activeInHierarchy()) continue;
        if (!drawnWith || drawnWith == &top) continue;
        const int at = drawnAt(*drawnWith);
        // Skips a bar drawn before the screen, as it can't cover it. When the screen's canvas has
        // no place in the draw order, the sorting orders are compared instead.
        if (at >= 0 ? drawnAt(top) < at : c->sortingOrder < drawnWith->getComponent<ui::Canvas>()->sortingOrder)
            continue;
        Object* bar = top.find("Panel");
        if (!bar || !bar->activeInHierarchy()) continue;
        const Rect barBox = worldRect(*ui::RectTransform::of(bar));
        if (!sharesMore(barBox, screenRect, SLACK_PX)) continue;  // slid away
        for (const Seen& s : w.seen_) {
            // Wide and tall pictures may run beneath the bar: on a 540 x 960 screen, those of at
            // least 486 x 384 px.
            const bool backdrop = s.box.width >= screenRect.width * 0.9f && s.box.height >= screenRect.height * 0.4f;
            if (!backdrop && sharesMore(shown(s, s.text ? s.ink : s.box), barBox, SLACK_PX))
                add(s, "lies under the top bar");
        }
    }
    // Lists that show nothing of the data they hold.
    for (SimpleVList* l : screen.getComponentsInChildren<SimpleVList>()) {
        if (!l->enabled() || !l->object().activeInHierarchy()) continue;
        const auto& d = l->dataProvider();
        // A list with its refresh flag still raised is left out, since its rows may not be built
        // yet.
        if (d && !d->empty() && l->getRenderNum() == 0 && !l->_needRefreshView)
            out.push_back(
                {screen.name, relPath(screen, l->object()), eng::cat("shows no row of its ", d->size(), " items")});
    }
    std::vector<Finding> kept;
    for (Finding& f : out) {
        f.what += " [" + LM::getLangNameByID(LM::CURRENT_LANG()) + "]";
        bool dup = false;
        // Compares path and message only, because every finding here has the same screen name. Two
        // graphics on one object can produce the same finding twice.
        for (const Finding& k : kept) dup = dup || (k.path == f.path && k.what == f.what);
        if (!dup && !allowed(f)) kept.push_back(std::move(f));
    }
    return kept;
}

bool LayoutCheck::moving(Object& screen) {
    if (auto* c = screen.getComponent<ui::Canvas>(); c && !c->inputEnabled) return true;
    for (UISlideEffect* e : screen.getComponentsInChildren<UISlideEffect>())
        if (e->_tween.active()) return true;
    for (ui::RectTransform* rt : screen.getComponentsInChildren<ui::RectTransform>()) {
        if (rt->object().getComponent<ui::Canvas>() && rt->object().parent() == nullptr) continue;  // scales itself
        const eng::Vec3 s = rt->object().transform().localScale();
        // Judges a single frame, not the change between two, so either axis more than half a
        // percent away from 1 counts as moving.
        if (std::fabs(s.x - 1) > 0.005f || std::fabs(s.y - 1) > 0.005f) return true;
        // A turn in progress (the start page's title); what keeps turning for good is a decoration.
        const eng::Quat q = rt->object().transform().localRotation();
        // For a unit quaternion w is the cosine of half the angle, so 0.9999 allows a turn of
        // about 1.6 degrees. The absolute value is needed because q and -q are the same rotation.
        if (std::fabs(q.w) < 0.9999f && !rt->object().getComponent<UIRotateZ>()) return true;
    }
    return false;
}

// Built once, on the first call. allowed() compares screen and path only; the reason is there for
// the reader.
const std::vector<LayoutCheck::Allowed>& LayoutCheck::allowList() {
    static const std::vector<Allowed> list = {
        {"StartPageView", "Panel/logo/rays",
         "the light burst behind the logo turns for good and reaches past the screen's edges by design"},
        {"CheerWhenGoal", "crowd",
         "the cheering crowd along the bottom is wider than the screen and bleeds past its edges"},
        {"FantasticEffect", "Panel/rays", "the rays behind a rating word turn and reach past the screen's edges"},
        {"TopMainView", "Panel/expBtn/expBar/lvUpEffect",
         "the level-up glow swells to three times the level badge for a moment, past the screen's corner"},
        {"TopMainView", "Panel/expBtn/expBar/lvUpEffect2", "the second ring of the same level-up glow"},
    };
    return list;
}

bool LayoutCheck::allowed(const Finding& f) {
    for (const Allowed& a : allowList()) {
        if (a.screen != f.screen) continue;
        if (a.path == f.path) return true;
        if (a.path.size() > 2 && a.path.compare(a.path.size() - 2, 2, "/*") == 0 &&
            f.path.rfind(a.path.substr(0, a.path.size() - 1), 0) == 0)
            return true;
    }
    return false;
}
