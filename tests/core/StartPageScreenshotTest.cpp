// The title screen drawn by the real renderer (offscreen driver), in English
// and in Simplified Chinese, after its intro: the buttons, the side buttons
// and the version sit where the layout puts them, in the game's colours.
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/platform/App.h"
#include "engine/render/GLWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include "GLScene.h"
#include "app/Game.h"
#include "career/CareerSeason.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/start/ChooseLangView.h"
#include "core/ui/start/StartPageView.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace eng;

namespace {

/** The centre of an element of the start page and a point a little in from its left edge (pixels). */
struct Place {
    Vec2 centre, nearLeft;
};
Place placeOf(const std::string& path) {
    Object* o = StartPageView::instance->object().find(path);
    EXPECT_NE(o, nullptr) << path;
    Vec2 c[4];
    ui::RectTransform::of(o)->worldCorners(c);
    Vec2 mid = (c[0] + c[2]) * 0.5f;
    return {mid, {c[0].x + 40, mid.y}};
}

Color at(const Texture& t, Vec2 p) {
    return t.getPixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

/** The brightest pixel of an element's rectangle (text shows as bright pixels on the dark ground). */
float brightestIn(const Texture& t, const std::string& path) {
    Vec2 c[4];
    ui::RectTransform::of(StartPageView::instance->object().find(path))->worldCorners(c);
    float best = 0;
    for (int y = static_cast<int>(c[0].y); y < static_cast<int>(c[2].y); ++y)
        for (int x = static_cast<int>(c[0].x); x < static_cast<int>(c[2].x); ++x) {
            Color p = t.getPixel(x, y);
            best = std::max(best, (p.r + p.g + p.b) / 3);
        }
    return best;
}

}  // namespace

TEST(StartPageScreenshot, EnglishWithACareerAndChineseOnAFirstRun) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();

    // English, with a saved career: Continue carries the player's name and where the career stands.
    TeamVOPtr club;
    for (const TeamVOPtr& t : TeamsConfigProxy::instance().getTeamList())
        if (!t->initLeagueIndex.empty()) {
            club = t;
            break;
        }
    ASSERT_TRUE(club);
    ASSERT_TRUE(CareerSeason::writeNewCareer(
        CareerSeason::initLeague(World::loaded(), 0, club->id, club->nationID, "Marco Reis")));
    Prefs::setInt("langID", 1);
    LM::setCURRENT_LANG(1);
    s.h->loadScene("StartScene");
    s.h->runFor(3.5f);
    auto en = s.check("start_en");
    ASSERT_TRUE(en);
    Color newBtn = at(*en, placeOf("Panel/btns/newBtn").nearLeft);
    EXPECT_GT(newBtn.g, newBtn.r + 0.3f) << "New is pitch green";
    Color cont = at(*en, placeOf("Panel/btns/continueBtn").nearLeft);
    EXPECT_GT(cont.r, 0.8f) << "Continue is gold";
    EXPECT_GT(cont.g, 0.6f);
    EXPECT_LT(cont.b, 0.4f);
    Color load = at(*en, placeOf("Panel/btns/loadBtn").nearLeft);
    EXPECT_LT(load.r + load.g + load.b, 0.8f) << "Load is a dark outlined button";
    EXPECT_GT(brightestIn(*en, "Panel/btns/continueBtn/Panel/infoTxt"), 0.0f);
    EXPECT_GT(brightestIn(*en, "Panel/verTxt"), 0.45f) << "the version is written";
    EXPECT_GT(brightestIn(*en, "Panel/OtherBtns/langBtn"), 0.85f) << "the side buttons show their icons";

    // The language picker over it: five rows with their flags, English tinted.
    Vec2 lang = placeOf("Panel/OtherBtns/langBtn").centre;
    s.h->tap(lang);
    s.h->runFor(2.2f);
    auto picker = s.check("start_language_picker");
    ASSERT_TRUE(picker);
    auto rows = Object::findObjectsOfType<LangRender>();
    ASSERT_EQ(rows.size(), 5u);
    for (LangRender* r : rows) {
        Vec2 c[4];
        ui::RectTransform::of(&r->object())->worldCorners(c);
        Color card = picker->getPixel(static_cast<int>(c[2].x) - 70, static_cast<int>((c[0].y + c[2].y) / 2) + 30);
        const bool english = *r->dataAs<int>() == 1;
        if (english)
            EXPECT_LT(card.r, 0.6f) << "the current language's row is tinted blue";
        else
            EXPECT_GT(card.r, 0.9f) << "the other rows are white";
        Vec2 f[4];
        ui::RectTransform::of(r->object().find("icon"))->worldCorners(f);
        Color flag = picker->getPixel(static_cast<int>((f[0].x + f[2].x) / 2), static_cast<int>((f[0].y + f[2].y) / 2));
        EXPECT_GT(flag.a, 0.9f);
    }

    // Simplified Chinese on a first run: no career, so Continue and Load are greyed.
    CookieForLeague::clearCurrentLeagueData();
    Prefs::deleteAll();
    Prefs::setInt("langID", 2);
    LM::setCURRENT_LANG(2);
    s.h->loadScene("StartScene");
    s.h->runFor(3.5f);
    auto cn = s.check("start_cn");
    ASSERT_TRUE(cn);
    newBtn = at(*cn, placeOf("Panel/btns/newBtn").nearLeft);
    EXPECT_GT(newBtn.g, newBtn.r + 0.3f);
    Color greyed = at(*cn, placeOf("Panel/btns/continueBtn").nearLeft);
    EXPECT_LT(greyed.r, cont.r - 0.3f) << "a greyed Continue is far darker than a live one";
    EXPECT_GT(brightestIn(*cn, "Panel/btns/newBtn/Text"), 0.85f) << "the Chinese label is drawn";
    EXPECT_GT(brightestIn(*cn, "Panel/verTxt"), 0.45f);
    LM::setCURRENT_LANG(1);
}
