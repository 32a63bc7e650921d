// Goal effects by mode and outcome: the flying words, the crowd, the league
// confetti and the figures card with its achievements.
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include "KickFixture.h"
#include "core/LM.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/effects/CheerWhenGoal.h"
#include "kickscene/scene/effects/GoalEffect.h"
#include "kickscene/scene/effects/GoalOrAssistView.h"
#include "kickscene/scene/effects/WinParticle.h"
#include "modes/AcademyLevelManager.h"
#include "simulation/MatchSimulator.h"

#include <map>

namespace {

// FNV-1a of the crowd's two pictures' pixels.
constexpr uint64_t CROWD_ARMS_DOWN = 5441854697765429839ull;
constexpr uint64_t CROWD_ARMS_UP = 10279720657883434870ull;

// Looks among the objects alive now, so a pointer from it belongs to the scene loaded at the time;
// look the word up again after a reload. Null when no word of that type exists.
GoalEffect* word(int type) {
    for (GoalEffect* g : eng::Object::findObjectsOfType<GoalEffect>())
        if (g->type == type) return g;
    return nullptr;
}

/** The word shows: its letters are on. */
bool shown(int type) {
    // A missing word or one without letters counts as not shown, so a false result does not prove
    // that the word exists. Only the first letter is inspected and stands for the rest.
    GoalEffect* g = word(type);
    if (!g || g->spriteArr.empty()) return false;
    eng::SpriteRenderer* s = g->spriteArr.front().get();
    return s && s->object().activeSelf();
}

// Tells only that an object of that name can be found, not what it is emitting.
bool showerOn() {
    eng::Object* p = eng::Object::findByName("particle");
    return p != nullptr;
}

// Returns -1, which no check here expects, when the crowd or its canvas group is missing. A test
// for alpha 0 therefore fails on a missing crowd instead of passing by accident.
float crowdAlpha() {
    auto* c = eng::Object::findObjectOfType<CheerWhenGoal>();
    auto* g = c ? c->getComponent<eng::ui::CanvasGroup>() : nullptr;
    return g ? g->alpha : -1.0f;
}

}  // namespace

// The base fixture's withOutcome stays false, so scenes loaded through loadWith have
// CheckIsGameOver switched off and the tests set the win or loss themselves.
class GoalEffects : public KickFixture {};

TEST_F(GoalEffects, LeagueGoalShowsConfettiAndCheersButNoWord) {
    loadWith(situation(KickType::NORMAL, CamType::FORWARD));
    // Checked before the win as well, so that the confetti and the crowd seen afterwards can only
    // come from it.
    EXPECT_FALSE(shown(GoalEffect::GOAL));
    EXPECT_FALSE(showerOn());
    EXPECT_EQ(crowdAlpha(), 0.0f);
    session().setIsWin(true);
    h.step(3);
    EXPECT_FALSE(shown(GoalEffect::GOAL));
    EXPECT_TRUE(showerOn());
    EXPECT_EQ(crowdAlpha(), 1.0f);
    auto* cheer = eng::Object::findObjectOfType<CheerWhenGoal>();
    EXPECT_EQ(cheer->state(), "cheer");
}

TEST_F(GoalEffects, TheInstantReplayOfAGoalShowsNoCrowdOverItsHints) {
    // The goal's session is kept for its instant replay: it is won from the replay's first frame, and
    // the crowd would stand over the camera hint and the playback bar all through it.
    loadWith(situation(KickType::NORMAL, CamType::FORWARD));
    session().setIsWin(true);
    h.step(3);
    ASSERT_EQ(crowdAlpha(), 1.0f);
    // Must come before the load, or the won session would go with the old scene and the replay
    // would start with an undecided one.
    session().object().dontDestroyOnLoad();
    AttemptSession::current().isReplay = true;
    h.loadScene("KickScene");
    h.step(3);
    // Shows that the win survived the load; without it, an alpha of 0 would merely be that of an
    // attempt not yet won.
    EXPECT_TRUE(session().isWin());
    EXPECT_EQ(crowdAlpha(), 0.0f);
    // Looks again a second later, to catch a crowd that comes up late and not in the first frames.
    h.runFor(1.0f);
    EXPECT_EQ(crowdAlpha(), 0.0f);
    AttemptSession::current().isReplay = false;
}

// The crowd is painted off the main thread while the attempt runs: once a goal is in, the cheer
// shows the finished pictures (these figures are those of the crowd as it has always been painted).
TEST_F(GoalEffects, TheCheerAfterAGoalShowsTheWholeCrowdPicture) {
    loadWith(situation(KickType::NORMAL, CamType::FORWARD));
    session().setIsWin(true);
    h.step(3);
    auto* cheer = eng::Object::findObjectOfType<CheerWhenGoal>();
    ASSERT_NE(cheer, nullptr);
    ASSERT_EQ(cheer->frames.size(), 2u);
    // Folds in each byte by xor and multiply, wrapping at 64 bits, so both the values and their
    // order count. Reading the pixels waits for the painting, so no separate wait is needed.
    // KickArtTest uses the same start value and multiplier, which keeps the figures comparable.
    auto hashOf = [](const eng::Texture& t) {
        uint64_t x = 1469598103934665603ull;
        for (uint8_t b : t.pixels()) x = (x ^ b) * 1099511628211ull;
        return x;
    };
    const uint64_t expected[2] = {CROWD_ARMS_DOWN, CROWD_ARMS_UP};
    for (size_t i = 0; i < 2; ++i) {
        const eng::Texture* t = cheer->frames[i]->texture.get();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), 540);
        EXPECT_EQ(t->height(), 200);
        EXPECT_EQ(hashOf(*t), expected[i]) << "frame " << i;
    }
    auto* img = cheer->getComponent<eng::ui::Image>();
    ASSERT_NE(img, nullptr);
    ASSERT_NE(img->sprite, nullptr);
    // Either frame is accepted: the test does not fix which of the two pictures is up at this
    // moment.
    EXPECT_TRUE(img->sprite->texture == cheer->frames[0]->texture || img->sprite->texture == cheer->frames[1]->texture);
}

TEST_F(GoalEffects, FailedLeaguePassShowsTheMissWord) {
    loadWith(situation(KickType::PASS, CamType::FORWARD));
    session().setIsLose(true);
    h.step(2);
    EXPECT_TRUE(shown(GoalEffect::FAILED));
    EXPECT_FALSE(shown(GoalEffect::PASS_DONE));
    EXPECT_FALSE(showerOn());
    // The word rises into place and sinks away a second later.
    GoalEffect* g = word(GoalEffect::FAILED);
    // 0.8 s falls while the word rests in place at full opacity; the further 1.5 s below, about
    // 2.3 s in all, is past the end of its sinking and fading.
    h.runFor(0.8f);
    EXPECT_NEAR(g->spriteArr.front()->object().transform().localPosition().y, 0.0f, 0.05f);
    EXPECT_NEAR(g->spriteArr.front()->color.a, 1.0f, 1e-3);
    h.runFor(1.5f);
    EXPECT_NEAR(g->spriteArr.front()->object().transform().localPosition().y, -GoalEffect::END_DROP, 0.05f);
    EXPECT_NEAR(g->spriteArr.front()->color.a, 0.0f, 1e-3);
}

TEST_F(GoalEffects, TrainingGoalShowsTheWordButNeitherCrowdNorShower) {
    // loadWith would force the league mode, so the scene is loaded directly. trimScene is skipped
    // too, which leaves the people, the outcome check and the continue step switched on.
    AttemptSession::current().mode = GameMode::ACADEMY;
    h.loadScene("KickScene");
    h.step(2);
    // Makes the current level an ordinary shot before the win is set, whatever kind it held, so
    // that the goal word is the one to expect.
    AcademyLevelManager::getLevelData(AttemptSession::current().trainingLevels, AttemptSession::current().level)
        ->kickType = KickType::NORMAL;
    session().setIsWin(true);
    h.step(3);
    EXPECT_TRUE(shown(GoalEffect::GOAL));
    EXPECT_FALSE(shown(GoalEffect::FAILED));
    EXPECT_FALSE(showerOn());
    EXPECT_EQ(crowdAlpha(), 0.0f);
}

class KickWords : public KickFixture {
protected:
    void TearDown() override {
        // The language is shared by the whole process, so the test's last choice would otherwise
        // carry over into later tests.
        LM::setCURRENT_LANG(1);
        KickFixture::TearDown();
    }
};

// Each word is painted, letter by letter, from the current language's text: one picture per
// letter that is not a space, every letter in a face of the bold chain (Chinese from its CJK
// face, not the empty box), and no language paints the English pictures.
TEST_F(KickWords, EveryLanguagePaintsItsOwnWords) {
    const std::pair<int, const char*> words[] = {{GoalEffect::GOAL, "kickWordGoal"},
                                                 {GoalEffect::FAILED, "kickWordMissed"},
                                                 {GoalEffect::PASS_DONE, "kickWordNicePass"},
                                                 {GoalEffect::DRIBBLE_DONE, "kickWordSkills"}};
    std::map<int, std::map<int, std::vector<const eng::Texture*>>> painted;  // language, word
    for (int lang = 0; lang < static_cast<int>(LM::LANG_ARR.size()); ++lang) {
        LM::setCURRENT_LANG(lang);
        const std::string code = LM::LANG_ARR[static_cast<size_t>(lang)];
        // Reloaded after each change of language, so the words are built afresh under it.
        loadWith(situation(KickType::NORMAL, CamType::FORWARD));
        for (auto [type, key] : words) {
            ASSERT_TRUE(LM::hasKey(key)) << code << " " << key;
            const std::string text = LM::getText(key);
            // Shown directly, so all four words can be examined in one scene without winning or
            // losing an attempt.
            word(type)->show();
            ASSERT_TRUE(shown(type)) << code << " " << key;
            std::vector<uint32_t> letters;
            // The loop has no increment because decodeUtf8 moves i past the bytes it reads: "ö"
            // takes two bytes but adds one code point, hence one expected picture.
            for (size_t i = 0; i < text.size();)
                if (uint32_t cp = eng::decodeUtf8(text, i); cp != ' ') letters.push_back(cp);
            std::vector<const eng::Texture*>& got = painted[lang][type];
            for (const auto& w : word(type)->spriteArr)
                if (eng::SpriteRenderer* s = w.get()) got.push_back(s->texture.get());
            EXPECT_EQ(got.size(), letters.size()) << code << " " << text;
            for (uint32_t cp : letters) EXPECT_TRUE(eng::Font::bold().hasGlyph(cp)) << code << " U+" << std::hex << cp;
        }
    }
    for (int lang = 0; lang < static_cast<int>(LM::LANG_ARR.size()); ++lang) {
        // Language 1 is the reference the others are compared with. The lists hold texture
        // addresses, so they differ as soon as one letter's texture or the number of letters does.
        if (lang == 1) continue;
        for (auto [type, key] : words)
            EXPECT_NE(painted[lang][type], painted[1][type]) << LM::LANG_ARR[static_cast<size_t>(lang)] << " " << key;
    }
    // The two Chinese scripts differ too.
    EXPECT_NE(painted[0][GoalEffect::GOAL], painted[2][GoalEffect::GOAL]);
}

class FiguresCard : public KickFixture {
protected:
    void TearDown() override {
        // The simulator is reached through a static instance, so one left behind would give the
        // next test a match. It is null in tests that never call match().
        if (MatchSimulator* s = MatchSimulator::instance.get()) eng::Object::destroy(&s->object());
        KickFixture::TearDown();
    }
    MatchSimulator* match() {
        auto* m = eng::Object::create("MatchSimulator")->addComponent<MatchSimulator>();
        m->result = std::make_shared<MatchResult>();
        return m;
    }
    // Takes the first text under the card, inactive ones included; a card without any gives an
    // empty string, which fails the comparison.
    std::string cardText(GoalOrAssistView* v) {
        auto texts = v->object().getComponentsInChildren<eng::ui::Text>(true);
        return texts.empty() ? std::string() : texts.front()->text();
    }
};

// match() is deliberately not called: with no simulator there must be no card left after two
// frames.
TEST_F(FiguresCard, NoCardOutsideASimulatedMatch) {
    loadWith(situation(KickType::NORMAL, CamType::FORWARD));
    GoalOrAssistView::create(true, false, false);
    h.step(2);
    EXPECT_EQ(eng::Object::findObjectOfType<GoalOrAssistView>(), nullptr);
}

TEST_F(FiguresCard, TextsIconsAndAchievementsByWhatCameOff) {
    loadWith(situation(KickType::NORMAL, CamType::FORWARD));
    MatchSimulator* m = match();
    // Two goals already scored make this one the third: the card reads 3 and the hat-trick is
    // reported, while the first-goal achievement must stay silent.
    m->result->playerGoals = 2;
    m->debugSetClock(45, false);
    // Achievements are observed through the warnings they log, so the capture has to start before
    // the card is created.
    eng::Log::Capture cap;
    GoalOrAssistView* v = GoalOrAssistView::create(true, false, false);
    h.step(2);
    EXPECT_EQ(cardText(v), LM::getText("goaladd_", {"3"}));
    EXPECT_TRUE(v->goalIcon->activeSelf());
    EXPECT_FALSE(v->assistIcon->activeSelf());
    EXPECT_TRUE(cap.hasWarning("achievement_hat_trick"));
    EXPECT_FALSE(cap.hasWarning("achievement_first_goal"));
    EXPECT_TRUE(cap.hasWarning("achievement_key_man"));
    h.runFor(3.6f);
    EXPECT_EQ(eng::Object::findObjectOfType<GoalOrAssistView>(), nullptr);  // gone after 3.5 s

    // Drops the goal's warnings, so that the check after the assist can only match new ones.
    cap.clear();
    GoalOrAssistView* a = GoalOrAssistView::create(false, false, false);
    h.step(2);
    EXPECT_EQ(cardText(a), LM::getText("assistadd_", {"1"}));
    EXPECT_TRUE(a->assistIcon->activeSelf());
    EXPECT_TRUE(cap.hasWarning("achievement_first_assist"));
    // Four dribbles before this one give 4 + 1 = 5 on the card.
    m->result->dribbleSucess = 4;
    // With all three flags set the dribble takes precedence over goal and pass. The previous card
    // has not been given its 3.5 s, so the checks go through the returned pointer and not a search
    // by type.
    GoalOrAssistView* d = GoalOrAssistView::create(true, true, true);
    h.step(2);
    EXPECT_EQ(cardText(d), LM::getText("dribbleadd_", {"5"}));
    EXPECT_TRUE(d->dribbleIcon->activeSelf());
    EXPECT_FALSE(d->passIcon->activeSelf());
    EXPECT_FALSE(d->goalIcon->activeSelf());
}
