/*
 * Judges a screenshot test's frame in two ways: by the pixels of the saved picture, and by the
 * live widget tree. The pixel side reduces a picture to a few statistics and compares them with
 * minimum demands. The widget side walks the root canvases being drawn, runs the layout check on
 * each and gathers the texts on show. The widget checks read the state at the time of the call, so
 * they must run before the scene moves on from the captured frame.
 */
#include "ScreenCheck.h"

#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include "debug/LayoutCheck.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

namespace ui = eng::ui;

namespace shots {

namespace {

/** The root canvases drawn now, first drawn first. */
std::vector<eng::Object*> drawnScreens() {
    std::vector<eng::Object*> out;
    for (ui::Canvas* c : ui::UISystem::canvasesInDrawOrder())
        if (c && c->isRoot() && c->object().alive() && c->object().activeInHierarchy()) out.push_back(&c->object());
    return out;
}

/** How opaque an object shows through the canvas groups above it (0 when faded out). */
float shownAlpha(eng::Object& o) {
    // The walk starts at the object itself and multiplies group alphas: two nested groups at 0.5
    // give 0.25. A group that ignores its parents still counts its own alpha before the walk
    // stops.
    float alpha = 1.0f;
    for (eng::Object* p = &o; p; p = p->parent()) {
        ui::RectTransform* rt = ui::RectTransform::of(p);
        if (!rt) continue;
        if (ui::CanvasGroup* g = ui::usable(rt->parts().group)) {
            alpha *= g->alpha;
            if (g->ignoreParentGroups) break;
        }
    }
    return alpha;
}

// The object pointer is not owned, so an entry is good only while the scene keeps that object.
struct ShownText {
    std::string text;
    eng::Object* o;
};

std::vector<ShownText> shownTexts() {
    std::vector<ShownText> out;
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    for (eng::Object* screen : drawnScreens())
        for (ui::Text* t : screen->getComponentsInChildren<ui::Text>()) {
            if (!ui::usable(t) || t->text().empty()) continue;
            // Text colour and groups count together: a colour alpha of 0.1 under a group at 0.1
            // gives 0.01, which is treated as invisible.
            if (t->drawColor().a * shownAlpha(t->object()) <= 0.02f) continue;
            ui::RectTransform* rt = ui::RectTransform::of(&t->object());
            if (!rt) continue;
            eng::Vec2 c[4];
            rt->worldCorners(c);
            // Two opposite corners are enough for the extent, and min and max keep it right when
            // the rectangle is mirrored.
            const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
            const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
            // Only a rectangle wholly outside the screen, or just touching its edge, is dropped; a
            // partly visible one counts as shown.
            if (x1 <= 0 || y1 <= 0 || x0 >= w || y0 >= h) continue;
            // Tags are stripped so that a wanted text matches what a reader sees, not the markup.
            out.push_back({eng::stripTags(t->text()), &t->object()});
        }
    return out;
}

/** Layout findings the screenshot tests let pass, each printed on every run so it stays in sight. An
 *  "open fault" is a real fault not mended yet: strike it from here once it is. An intended one that the
 *  layout check's own allow-list cannot name without hiding more (it goes by widget path only) says why. */
struct Tolerated {
    const char* screen;
    const char* path;  ///< a widget path prefix
    const char* what;  ///< part of the finding's text
    const char* reason;
};
const Tolerated TOLERATED[] = {
    {"FantasticEffect", "Panel/Text", "overlaps the icon Panel/sparks/",
     "intended: the sparks of a rating word fly over it (allowing the word's path would hide a cut word)"},
    {"DailyAwardView", "Panel/title", "overlaps the icon Panel/particle/",
     "intended: the award's sparks fly over its title (allowing the title's path would hide a cut title)"},
};

// All three must fit: the screen name exactly, the path from its beginning, and the finding's text
// anywhere. A different finding on the same widget therefore still fails the test.
const Tolerated* tolerated(const LayoutCheck::Finding& f) {
    for (const Tolerated& t : TOLERATED)
        if (f.screen == t.screen && f.path.rfind(t.path, 0) == 0 && f.what.find(t.what) != std::string::npos) return &t;
    return nullptr;
}

}  // namespace

PictureStats statsOf(const eng::Texture& picture) {
    PictureStats s;
    const std::vector<uint8_t>& px = picture.pixels();
    const size_t n = px.size() / 4;
    // An empty picture keeps the default statistics and avoids dividing by zero below.
    if (n == 0) return s;
    std::vector<uint32_t> bins(4096, 0);
    std::array<uint32_t, 256> light{};
    for (size_t i = 0; i < n; ++i) {
        const uint8_t r = px[i * 4], g = px[i * 4 + 1], b = px[i * 4 + 2];
        // Four bits per channel make a 12-bit index, so near-equal shades share a bin: red 255,
        // green 128, blue 0 gives 15, 8, 0 and bin 3968.
        ++bins[(r >> 4) << 8 | (g >> 4) << 4 | (b >> 4)];
        // The weights add up to 1000, which keeps the brightness within 0 to 255.
        ++light[(r * 299 + g * 587 + b * 114) / 1000];
    }
    uint32_t most = 0;
    for (uint32_t c : bins) {
        s.colours += c > 0;
        most = std::max(most, c);
    }
    s.dominantShare = static_cast<float>(most) / static_cast<float>(n);
    // Up to one pixel in 2000 is ignored at each end of the brightness scale, so a few stray
    // pixels cannot make a flat picture look varied. For 540 by 960 that is 259 pixels.
    const size_t cut = n / 2000;
    int lo = 0, hi = 255;
    for (size_t seen = 0; lo < 255 && seen + light[lo] <= cut; ++lo) seen += light[lo];
    for (size_t seen = 0; hi > 0 && seen + light[hi] <= cut; --hi) seen += light[hi];
    s.brightnessSpread = std::max(0, hi - lo) / 255.0f;
    return s;
}

::testing::AssertionResult showsContent(const eng::Texture& picture, Content least) {
    const PictureStats s = statsOf(picture);
    if (s.colours >= least.colours && s.dominantShare <= least.dominantShare &&
        s.brightnessSpread >= least.brightnessSpread)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the picture is nearly blank: " << s.colours << " colours (at least "
                                         << least.colours << "), its most common colour covers "
                                         << s.dominantShare * 100 << "% (at most " << least.dominantShare * 100
                                         << "%), brightness spread " << s.brightnessSpread << " (at least "
                                         << least.brightnessSpread << ")";
}

::testing::AssertionResult laidOut(eng::Object& screen) {
    std::vector<LayoutCheck::Finding> found;
    for (LayoutCheck::Finding& f : LayoutCheck::check(screen)) {
        // A tolerated finding is printed but does not count towards failure.
        if (const Tolerated* t = tolerated(f)) {
            std::printf("layout, let pass: %s (%s)\n", f.line().c_str(), t->reason);
            continue;
        }
        found.push_back(std::move(f));
    }
    if (found.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << "the layout check finds " << found.size() << " problem(s):";
    for (const LayoutCheck::Finding& f : found) r << "\n  " << f.line();
    return r;
}

::testing::AssertionResult laidOut() {
    const std::vector<eng::Object*> screens = drawnScreens();
    // With nothing drawn the loop below would find no fault and pass, so this case fails
    // explicitly.
    if (screens.empty()) return ::testing::AssertionFailure() << "no screen is drawn";
    bool ok = true;
    std::ostringstream all;
    // The loop goes on after a failure, so one message reports the problems of every drawn screen.
    for (eng::Object* s : screens)
        if (::testing::AssertionResult r = laidOut(*s); !r) {
            ok = false;
            all << "\n" << r.message();
        }
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << all.str();
}

::testing::AssertionResult showsTexts(const std::vector<std::string>& texts) {
    const std::vector<ShownText> shown = shownTexts();
    std::vector<std::string> missing;
    for (const std::string& want : texts) {
        bool found = false;
        // A wanted text must lie within a single widget's text, with matching case; pieces spread
        // over two widgets are not joined.
        for (const ShownText& t : shown) found = found || t.text.find(want) != std::string::npos;
        if (!found) missing.push_back(want);
    }
    if (missing.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << "not shown:";
    for (const std::string& m : missing) r << " \"" << m << "\"";
    // Listing what was on show lets a failure be understood without opening the picture.
    r << "\nshown:\n" << visibleTexts();
    return r;
}

std::string visibleTexts() {
    std::string out;
    for (const ShownText& t : shownTexts()) out += "  " + t.o->name + ": " + t.text + "\n";
    return out;
}

}  // namespace shots
