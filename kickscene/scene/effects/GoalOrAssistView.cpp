/*
 * Builds the card's template and fills in each copy of it. build() lays out a panel with an empty
 * text and four hidden icons in one spot; create() instantiates the template and stores what the
 * attempt was. start() reads those flags, so they have to be set before it runs; it picks the
 * text, the count and the achievements, shows one icon and books the card's removal. The count
 * comes from the running match's result, while the career achievements use totals summed from the
 * league records.
 */
#include "kickscene/scene/effects/GoalOrAssistView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/UIZoomEffect.h"
#include "kickscene/scene/art/Shade.h"
#include "services/ui/AchievementUtil.h"
#include "simulation/MatchSimulator.h"

#include <cmath>
#include <string>

using namespace eng;
using namespace eng::ui;

namespace {

/** Sorting order of the card: over the kick HUD. */
constexpr int CARD_ORDER = 700;
/** Career totals from the user's match records. */
struct CareerFigures {
    int passes = 0, dribbles = 0, freeKickGoals = 0;
};

// Adds up the round records of the current league career. Without career data the totals stay 0,
// which is below each achievement's threshold.
CareerFigures careerFigures() {
    CareerFigures f;
    if (const auto& career = CookieForLeague::currentLeagueData())
        for (const RoundRecords& r : career->records) {
            f.passes += r.passSucess;
            f.dribbles += r.dribbleSuccess;
            f.freeKickGoals += r.freeKickGoal;
        }
    return f;
}

/** The card's four icons, drawn in code: a ball, a ball and boot arrow, a pass, a dribble. */
std::shared_ptr<Sprite> icon(int which) {
    // Each icon is drawn on its first request and kept for later ones. The argument indexes this
    // array unchecked, so it must be 0 to 3.
    static std::shared_ptr<Sprite> made[4];
    if (made[which]) return made[which];
    auto t = art::shade(
        128, 128,
        [which](Vec2 p) {
            const Vec2 c(64, 64);
            const float r = (p - c).magnitude();
            const Color gold = Color::hex(0xffc83d), white = Color::hex(0xf4f4f2);
            // Tested from the outside in: beyond 60 is clear, 54 to 60 is the gold ring, and the
            // shapes below are therefore cut off at 54. The point (64, 8) lies 56 from the centre
            // and comes out gold.
            if (r > 60) return Color::clear();
            if (r > 54) return gold;
            Color bg = Color::hex(0x1f4163);
            if (which == 0 || which == 1) {
                // The ball: white with dark patches.
                const Vec2 b = which == 0 ? c : Vec2(54, 72);
                const float rb = which == 0 ? 34.0f : 26.0f;
                const float d = (p - b).magnitude();
                // Dividing by the radius turns the offset into ball units: for the large ball,
                // (98, 64) is 34 from the centre and becomes (1, 0), its edge.
                if (d < rb) return art::ballAt((p - b) * (1.0f / rb));
                if (which == 1) {
                    // A curved arrow off the ball: the assist.
                    if (art::segmentDistance(p, {72, 56}, {98, 32}) < 5) return gold;
                    if (art::insidePolygon(p, {{100, 24}, {104, 46}, {84, 32}})) return gold;
                }
                return bg;
            }
            if (which == 2) {
                // The pass: an arrow from one dot to another.
                if ((p - Vec2(34, 84)).magnitude() < 11 || (p - Vec2(94, 44)).magnitude() < 11) return white;
                if (art::segmentDistance(p, {44, 76}, {78, 54}) < 4.5f) return gold;
                if (art::insidePolygon(p, {{86, 48}, {70, 46}, {78, 62}})) return gold;
                return bg;
            }
            // The dribble: a zig-zag arrow.
            const std::vector<Vec2> z = {{28, 94}, {50, 62}, {70, 82}, {92, 46}};
            // Four corners make three strokes; a distance below 5 on either side makes each stroke
            // 10 wide.
            for (size_t i = 0; i + 1 < z.size(); ++i)
                if (art::segmentDistance(p, z[i], z[i + 1]) < 5) return gold;
            if (art::insidePolygon(p, {{100, 32}, {98, 56}, {82, 44}})) return gold;
            return bg;
        },
        "cardIcon");
    return made[which] = Sprite::fromTexture(t);
}

}  // namespace

// Returns null, with a warning, when the template or its component cannot be had, so callers need
// to check the result.
GoalOrAssistView* GoalOrAssistView::create(bool isGoal, bool isPass, bool isDribble) {
    Object* o = Templates::instantiate("ui/GoalOrAssistView");
    GoalOrAssistView* v = o ? o->getComponent<GoalOrAssistView>() : nullptr;
    if (!v) {
        Log::warn("ui/GoalOrAssistView has no GoalOrAssistView");
        return nullptr;
    }
    v->_isGoal = isGoal;
    v->_isPass = isPass;
    v->_isDribble = isDribble;
    return v;
}

void GoalOrAssistView::start() {
    MatchSimulator* sim = MatchSimulator::instance.get();
    if (!sim) {
        Object::destroy(&object());
        return;
    }
    const MatchResult res = sim->result ? *sim->result : MatchResult{};
    const CareerFigures career = careerFigures();
    std::string key;
    int count = 0;
    // The order settles overlapping flags: a dribble wins over a pass, a pass over a goal, and an
    // assist is what remains when no flag is set.
    if (_isDribble) {
        key = "dribbleadd_";
        // The stored result does not yet hold this success, so one is added: a stored 2 is shown
        // as 3. The other branches count the same way.
        count = res.dribbleSucess + 1;
        // The comparison is strict: a career total of 18 unlocks nothing, 19 does.
        if (career.dribbles > MASTER_DRIBBLES) AchievementUtil::unlock(AchievementIDS::achievement_unstopable);
    } else if (_isPass) {
        key = "passadd_";
        count = res.passSucess + 1;
        if (career.passes > MASTER_PASSES) AchievementUtil::unlock(AchievementIDS::achievement_pass_master);
    } else if (_isGoal) {
        key = "goaladd_";
        count = res.playerGoals + 1;
        // These are the goals before this one, so 2 means the third goal has just been scored and
        // 0 means the first.
        if (res.playerGoals == 2)
            AchievementUtil::unlock(AchievementIDS::achievement_hat_trick);
        else if (res.playerGoals == 0)
            AchievementUtil::unlock(AchievementIDS::achievement_first_goal);
        // The career total alone is not enough: the current match event must also be a free kick.
        // The event is tested for null before its action is read.
        if (career.freeKickGoals > MASTER_FREE_KICKS && sim->currentMatchEvent() &&
            sim->currentMatchEvent()->action == KickType::FREEKICK)
            AchievementUtil::unlock(AchievementIDS::achievement_freekick_master);
        if (!sim->isFirstHalf() && sim->currentTime() > KEY_MAN_MINUTE)
            AchievementUtil::unlock(AchievementIDS::achievement_key_man);
    } else {
        key = "assistadd_";
        count = res.playerAssist + 1;
        if (res.playerAssist == 0) AchievementUtil::unlock(AchievementIDS::achievement_first_assist);
    }
    auto texts = object().getComponentsInChildren<Text>(true);
    if (!texts.empty()) texts.front()->setText(LM::getText(key, {std::to_string(count)}));
    // These conditions repeat the order of the branches above, so exactly one icon is on. With
    // both the pass and dribble flags set, only the dribble icon shows.
    if (Object* o = dribbleIcon.get()) o->setActive(_isDribble);
    if (Object* o = passIcon.get()) o->setActive(_isPass && !_isDribble);
    if (Object* o = goalIcon.get()) o->setActive(_isGoal && !_isPass && !_isDribble);
    if (Object* o = assistIcon.get()) o->setActive(!_isGoal && !_isPass && !_isDribble);
    Object::destroy(&object(), STAY);
}

Object* GoalOrAssistView::build(Object* parent) {
    Canvas* c = Style::canvas("GoalOrAssistView", CARD_ORDER);
    Object* root = &c->object();
    if (parent) root->transform().setParent(&parent->transform(), false);
    root->addComponent<BaseCanvas>()->playSound = false;
    Image* panel = Style::panel(root, "Panel", Palette::panel);
    panel->getComponent<RectTransform>()->place({0.5f, 1}, {0, -210}, {600, 150}, {0.5f, 1});
    // The panel, stripe, text and icons all turn raycastTarget off, so the card takes no touches
    // while it lies over the kick HUD.
    panel->raycastTarget = false;
    Image* stripe = Style::image(&panel->object(), "stripe", Palette::accent, Style::pill());
    stripe->getComponent<RectTransform>()->place({0, 0.5f}, {22, 0}, {8, 104}, {0, 0.5f});
    stripe->raycastTarget = false;
    Text* t = Style::text(&panel->object(), "Text", "", TypeSize::heading, Palette::text, TextAnchor::MiddleLeft, true);
    t->getComponent<RectTransform>()->stretch(176, 16, 24, 16);
    t->bestFit = true;
    t->minFontSize = 22;
    t->raycastTarget = false;
    auto* v = root->addComponent<GoalOrAssistView>();
    const char* names[4] = {"goalIcon", "assistIcon", "passIcon", "dribbleIcon"};
    // Names, slots and icon() share one index: 0 goal, 1 assist, 2 pass, 3 dribble. Reordering one
    // of them alone would put a wrong picture in a slot.
    eng::Weak<Object>* slots[4] = {&v->goalIcon, &v->assistIcon, &v->passIcon, &v->dribbleIcon};
    for (int i = 0; i < 4; ++i) {
        Image* img = Style::image(&panel->object(), names[i], Color::white(), icon(i));
        img->getComponent<RectTransform>()->place({0, 0.5f}, {96, 0}, {112, 112}, {0.5f, 0.5f});
        img->raycastTarget = false;
        img->object().setActive(false);
        *slots[i] = &img->object();
    }
    panel->object().addComponent<UIZoomEffect>();
    return root;
}
