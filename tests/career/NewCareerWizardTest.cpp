// The new-career screens' rules: the first-contract draw over the shipped world, typed names, the
// default name, and the slot picker (what asks before saving, what loading ignores, a write that
// fails).

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include "../matchday/MatchDayDriver.h"
#include "career/ContractGenerator.h"
#include "career/InitLeagueSession.h"
#include "career/ui/ChooseDataSlotView.h"
#include "career/ui/ChooseFirstContractView.h"
#include "career/ui/ChooseNationView.h"
#include "career/ui/ContractDetailView.h"
#include "career/ui/DataSlotRender.h"
#include "career/ui/LeagueMainView.h"
#include "career/ui/TypedName.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/NationConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/Alert.h"
#include "replay/CookieForReplay.h"
#include "services/ui/ConnectGPlayView.h"
#include "services/ui/GPlayService.h"
#include "simulation/CupSimulator.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

// Gives an empty string when the path or its text is missing, so a wrong path shows up as a failed
// comparison and not as a crash.
std::string wizardLabel(eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    auto* t = o ? o->getComponent<eng::ui::Text>() : nullptr;
    return t ? t->text() : std::string();
}

}  // namespace

TEST(TypedName, NamesAreStoredClean) {
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Ayo", "Ayo"},
        {"  Ayo Star  ", "Ayo Star"},
        {"<color=#ff0000>Ayo</color>", "Ayo"},
        {"A\x07y\no\t", "Ayo"},
        {"<b><size=80>Big</size></b> Joe", "Big Joe"},
        {"#0#", "#0#"},
        {"Ayo #p# <", "Ayo #p#"},
        {"   ", ""},
        {"<color=red></color>", ""},
        {"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrstuvwx"},
        {"Ñandú Pérez", "Ñandú Pérez"},
        {"足球小將足球小將足球小將足球小將足球小將足球小將足球小將",
         "足球小將足球小將足球小將足球小將足球小將足球小將"},
    };
    // Tags, control characters and outer spaces go, and marks such as #p# stay. The limit is 24
    // characters, not bytes: 26 letters end at x, and 28 Chinese characters, three bytes each in
    // UTF-8, are cut to 24 whole ones.
    for (const Case& c : cases) EXPECT_EQ(TypedName::clean(c.typed), c.stored) << c.typed;
}

// Starts each test on the start page with a career in slot 0, nothing in slots 1 and 2 and no
// career current, which is how a player enters the wizard.
struct NewCareerWizard : testing::Test {
    eng::test::Harness h;
    matchday::MatchDay day{h};  // slot 0 holds a career

    void SetUp() override {
        ASSERT_TRUE(day.ok);
        for (int s = 1; s < 3; ++s) {
            // The career and its replay are kept separately, so both have to be deleted before a
            // slot is empty.
            CookieForLeague::deleteSlot(CookieForLeague::getNameBySlotIndex(s), s);
            CookieForReplay::deleteSlot(s);
        }
        // The match day leaves its career current. Clearing it does not touch slot 0's file, so
        // the picker still lists that career.
        CookieForLeague::clearCurrentLeagueData();
        h.loadScene("StartScene");
        h.runFor(0.5f);
    }
    /** The wizard's choices the picker saves: club 7, nation 1, "Ayo". */
    const InitLeagueSessionPtr wizard = std::make_shared<InitLeagueSession>(InitLeagueSession{7, 1, "Ayo", {}});
    DataSlotRender* row(ChooseDataSlotView& v, int slot) {
        return v.object().find("Panel/slots/slot" + std::to_string(slot))->getComponent<DataSlotRender>();
    }
    // Opens the picker for loading or for saving and waits until it has come in, so that a row can
    // be clicked at once.
    ChooseDataSlotView* picker(bool forLoad) {
        ChooseDataSlotView* v = ChooseDataSlotView::create(forLoad, wizard);
        h.runFor(1.2f);
        return v;
    }
};

TEST_F(NewCareerWizard, OneWeakerClubOfEachTakingPartLeagueTheNationFirst) {
    const LeagueConfProxy& leagues = LeagueConfProxy::instance();
    std::vector<std::string> taking;
    for (const std::string& i : leagues.getLeagueIndexList()) {
        LeagueVOPtr l = leagues.getLeagueVOByIndex(i);
        // A league takes part when its difficulty is 1 or when its upper and lower neighbours are
        // the same index. The draw must bring as many clubs as there are such leagues.
        if (l->difficulty == 1 || l->upLeagueIndex == l->downLeagueIndex) taking.push_back(i);
    }
    ASSERT_FALSE(taking.empty());
    for (const NationVOPtr& n : NationConfProxy::instance().getNationList()) {
        const std::vector<TeamVOPtr> drawn = ChooseFirstContractView::drawClubs(n->id);
        ASSERT_EQ(drawn.size(), taking.size()) << n->name;
        std::set<std::string> seen;
        bool others = false;
        for (const TeamVOPtr& t : drawn) {
            LeagueVOPtr l = leagues.getLeagueVOByIndex(t->initLeagueIndex);
            ASSERT_NE(l, nullptr);
            // insert reports false for a league seen before. Together with the size check above
            // this means one club from every league that takes part.
            EXPECT_TRUE(seen.insert(t->initLeagueIndex).second) << "one club per league";
            // A lower place in the ability order means a higher number. In a league of 20 clubs
            // the drawn one must be at 10 or beyond.
            EXPECT_GE(t->abilityOrder, l->teamNum / 2) << t->name << " is of the weaker half";
            // others stays true from the first foreign club on, so a club of the player's nation
            // that comes after it fails the check below.
            others |= t->nationID != n->id;
            if (others) {
                EXPECT_NE(t->nationID, n->id) << n->name << ": the nation's clubs first";
            }
        }
        // The offer of a club is its generated first contract; club 7 is set a Champions Cup target.
        for (const TeamVOPtr& t : drawn)
            EXPECT_EQ(ChooseFirstContractView::offerOf(*t).contract,
                      ContractGenerator(World::loaded(), CookieForLeague::currentLeagueData().get())
                          .generate(t->id, t->initLeagueIndex));
    }
}

TEST_F(NewCareerWizard, TheCupTargetShowsOnlyForAClubWithACupPlace) {
    struct Case {
        int club;
        bool cupLine;
    };
    // Searched for rather than fixed by id, so the test does not depend on which clubs the data
    // leaves without a cup. National teams and clubs without a league make no such offer and are
    // skipped.
    TeamVOPtr bottom;  // a club that plays no club cup: its contract sets no cup target
    for (const TeamVOPtr& t : TeamsConfigProxy::instance().getTeamList()) {
        if (t->isNationalTeam() || t->initLeagueIndex.empty()) continue;
        if (ChooseFirstContractView::offerOf(*t).contract.cupOrder == 0) {
            bottom = t;
            break;
        }
    }
    ASSERT_NE(bottom, nullptr);
    for (const Case& c : {Case{7, true}, Case{bottom->id, false}}) {
        TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(c.club, nullptr);  // no career yet
        const PendingContractVO offer = ChooseFirstContractView::offerOf(*t);
        ContractDetailView* v = ContractDetailView::create(offer, nullptr);
        // The type is set after create and before the first frame, in time for the view to fill
        // itself as a first contract.
        v->type = ContractDetailViewType::FIRST_CONTRACT;
        h.runFor(0.2f);
        eng::Object* line = v->object().find("Panel/expection/cupOrder");
        // A target of 0 hides the whole line, so that the contract shows no empty cup goal.
        EXPECT_EQ(line->activeSelf(), c.cupLine) << c.club;
        if (c.cupLine) {
            CupVOPtr cup = CupConfProxy::instance().getCupByLeague(t->initLeagueIndex);
            EXPECT_EQ(cup->id, 1);
            EXPECT_EQ(wizardLabel(v->object(), "Panel/expection/cupOrder/Text"),
                      LM::getText("c_cupOrder", cup->name, CupSimulator::getOrderName(offer.contract.cupOrder)));
        }
        EXPECT_EQ(wizardLabel(v->object(), "Panel/award/Image/coinTxt"), std::to_string(offer.contract.finalAward));
        // The contract is removed directly and not through its close button, which would bring up
        // the list of offers. The frame after it completes the removal before the next one opens.
        eng::Object::destroy(&v->object());
        h.step();
    }
}

TEST_F(NewCareerWizard, AnEmptyNameIsFilledOnceThenSigned) {
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(7, nullptr);  // no career yet
    ContractDetailView* v = ContractDetailView::create(ChooseFirstContractView::offerOf(*t), nullptr);
    v->type = ContractDetailViewType::FIRST_CONTRACT;
    v->wizard = wizard;
    h.runFor(1.2f);
    auto* field = v->object().find("Panel/sign/InputField")->getComponent<eng::ui::InputField>();
    // Spaces and empty tags look like input but clean to nothing, so this has to count as no name.
    field->setText("  <b></b> ");
    v->onOk();
    h.runFor(1.2f);
    EXPECT_EQ(field->text(), ContractDetailView::DEFAULT_NAME);
    EXPECT_FALSE(eng::Object::findObjectOfType<ChooseDataSlotView>()) << "the first OK only fills the name";
    v->onOk();
    h.runFor(1.2f);
    // The literal fixes the default name, as the check above only compares the field with the
    // constant.
    EXPECT_EQ(wizard->playerName, "Bramwick");
    ChooseDataSlotView* next = eng::Object::findObjectOfType<ChooseDataSlotView>();
    ASSERT_NE(next, nullptr);
    // The pointers are compared, not the contents: the picker has to work on the same session the
    // contract wrote the name into.
    EXPECT_EQ(next->wizard, wizard) << "the picker saves the wizard's choices";
    EXPECT_FALSE(eng::Object::findObjectOfType<ContractDetailView>());
}

TEST_F(NewCareerWizard, BackFromTheContractOrThePickerShowsTheOffersAsDrawn) {
    // Reads the offers as club ids, in list order, so two drawings can be compared as a whole.
    auto ids = [](const ChooseFirstContractView& l) {
        std::vector<int> out;
        for (const TeamVOPtr& t : l.res) out.push_back(t->id);
        return out;
    };
    ChooseFirstContractView* list = ChooseFirstContractView::create(wizard);
    h.runFor(1.2f);
    ASSERT_NE(list, nullptr);
    const std::vector<int> drawn = ids(*list);
    ASSERT_GT(drawn.size(), 1u);
    // Into each offer's contract and back: the same clubs each time, in the same order.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The modulo keeps the index valid when fewer than four clubs are offered. The list is
        // looked up again in every turn, because going into a contract and back creates a new one.
        list->onChooseContract(ChooseFirstContractView::offerOf(*list->res[i % list->res.size()]));
        h.runFor(1.5f);
        ContractDetailView* v = eng::Object::findObjectOfType<ContractDetailView>();
        ASSERT_NE(v, nullptr);
        v->onClose();
        h.runFor(1.5f);
        list = eng::Object::findObjectOfType<ChooseFirstContractView>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(ids(*list), drawn);
    }
    // The old list is destroyed first, so the one found after the picker's cancel must have been
    // opened by the picker.
    eng::Object::destroy(&list->object());
    ChooseDataSlotView* p = picker(false);
    p->onCancel();
    h.runFor(1.5f);
    list = eng::Object::findObjectOfType<ChooseFirstContractView>();
    ASSERT_NE(list, nullptr) << "the picker's back goes to the offers";
    EXPECT_FALSE(eng::Object::findObjectOfType<ChooseDataSlotView>());
    EXPECT_EQ(ids(*list), drawn);
    EXPECT_EQ(list->wizard, wizard);
    // A new wizard draws anew: it has choices of its own.
    eng::Object::destroy(&list->object());
    ChooseNationView* fresh = ChooseNationView::create();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->wizard, wizard);
    // The drawn clubs are kept in the wizard's session, which is why going back shows the same
    // offers. A new session starts without any and so leads to a new draw.
    EXPECT_TRUE(fresh->wizard->firstContractClubs.empty());
}

TEST_F(NewCareerWizard, SavingAsksBeforeAUsedOrUnreadableSlotAndNotBeforeAnEmptyOne) {
    // Slot 2 holds a file that cannot be read.
    const std::string damaged = CookieForLeague::slotPath(CookieForLeague::getNameBySlotIndex(2));
    const std::string junk = "not a career";
    // The slot now has a file that is no career. It must not pass for an empty slot, or saving
    // would overwrite it without a question.
    ASSERT_TRUE(eng::Files::writeAtomic(damaged, junk.data(), junk.size()));
    ChooseDataSlotView* v = picker(false);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(wizardLabel(*row(*v, 0)->object().parent(), "slot0/Panel/nameTxt"), "Ayo");
    EXPECT_EQ(wizardLabel(row(*v, 1)->object(), "Panel/noDataLabel"), LM::getText("noCareerInSlot"));
    EXPECT_EQ(wizardLabel(row(*v, 2)->object(), "Panel/noDataLabel"), LM::getText("slotDamaged"));
    // Slot 0 holds a career and slot 2 the unreadable file. Both must ask, and cancelling must
    // leave no career made.
    for (int slot : {0, 2}) {
        row(*v, slot)->onClickRender();
        h.step();
        ASSERT_TRUE(Alert::instance) << slot;
        EXPECT_EQ(wizardLabel(Alert::instance->object(), "Panel/Text"), LM::getText("saveAlert"));
        Alert::instance->onCancel();
        h.step(2);
        EXPECT_FALSE(CookieForLeague::currentLeagueData()) << "nothing made while asked";
    }
    row(*v, 1)->onClickRender();
    h.step();
    // An empty slot has nothing to lose, so one click makes the career at once, makes it current
    // and fills the row for round 1 of season 1.
    EXPECT_FALSE(Alert::instance);
    ASSERT_TRUE(CookieForLeague::currentLeagueData());
    EXPECT_EQ(CookieForLeague::current_league_name, CookieForLeague::getNameBySlotIndex(1));
    EXPECT_EQ(wizardLabel(row(*v, 1)->object(), "Panel/nameTxt"), "Ayo");
    EXPECT_EQ(wizardLabel(row(*v, 1)->object(), "Panel/roundTxt"), LM::getText("roundAndSeasonInfo", 1, 1));
}

TEST_F(NewCareerWizard, TheBackKeyOnTheGamesProfileOfferGoesOnToTheNewCareersHub) {
    GPlayService::setPlugin(nullptr);  // a local games profile, signed out: the offer shows
    h.loadScene("LeagueScene");        // without a career: the wizard, whose scene's back leads to the start page
    h.runFor(1.5f);
    ChooseDataSlotView* v = picker(false);
    ASSERT_NE(v, nullptr);
    row(*v, 1)->onClickRender();
    // The offer comes some time after the save, so the test waits for it for up to three seconds
    // instead of a fixed time.
    ASSERT_TRUE(h.runUntil([] { return eng::Object::findObjectOfType<ConnectGPlayView>() != nullptr; }, 3.0f));
    h.runFor(1.0f);
    h.key(eng::Key::Escape);
    h.step(2);
    // The press must be used up by the offer. If it reached the scene as well, the player would
    // land on the start page right after creating a career.
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
    EXPECT_FALSE(eng::Object::findObjectOfType<ConnectGPlayView>());
    ASSERT_TRUE(h.runUntil([] { return LeagueMainView::instance.get() != nullptr; }, 3.0f)) << "the new career's hub";
    // With the career made, a press no view takes stays in the career.
    h.runFor(1.0f);
    // With the hub gone no view is left to take the key, so the press falls through to the scene,
    // which must not leave while a career is current.
    eng::Object::destroy(&LeagueMainView::instance->object());
    h.step(2);
    h.key(eng::Key::Escape);
    h.step(2);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
}

TEST_F(NewCareerWizard, ACareerThatCannotBeWrittenKeepsThePicker) {
    // The slot's file cannot be written (a folder stands in its place).
    const std::string path = CookieForLeague::slotPath(CookieForLeague::getNameBySlotIndex(1));
    // The folder is given something inside, so it can be neither written as a file nor replaced by
    // one, and the save has to fail.
    std::filesystem::create_directories(path + "/blocked");
    ChooseDataSlotView* v = picker(false);
    row(*v, 1)->onClickRender();
    h.step();
    if (Alert::instance) Alert::instance->onOk();  // the slot reads as something to overwrite
    // Long enough for the next screen to have opened had the save gone through, so its absence
    // below means something.
    h.runFor(1.5f);
    EXPECT_FALSE(CookieForLeague::currentLeagueData()) << "no career left current";
    EXPECT_TRUE(eng::Object::findObjectOfType<ChooseDataSlotView>()) << "the picker stays for another slot";
    EXPECT_FALSE(eng::Object::findObjectOfType<ConnectGPlayView>());
    // Removes the folder so that later tests can write to slot 1 again. The checks above are
    // EXPECTs and do not return early, so this line is reached.
    std::filesystem::remove_all(path);
}

TEST_F(NewCareerWizard, ALoadingPickerIgnoresEmptySlotsAndShowsRetired) {
    CookieForLeague::setCurrentLeauge(0);
    // The change is made in memory and then written back under slot 0's name. Clearing the current
    // career afterwards makes the picker depend on the file.
    CookieForLeague::currentLeagueData()->retired = true;
    ASSERT_TRUE(CookieForLeague::createLeagueData(*CookieForLeague::currentLeagueData(),
                                                  CookieForLeague::getNameBySlotIndex(0)));
    CookieForLeague::clearCurrentLeagueData();
    ChooseDataSlotView* v = picker(true);
    EXPECT_EQ(wizardLabel(v->object(), "Panel/top/Text"), LM::getText("forLoad"));
    EXPECT_EQ(wizardLabel(row(*v, 0)->object(), "Panel/roundTxt"), LM::getText("retired"));
    // There is nothing to load in slot 1, so the click must neither close the picker nor change
    // the scene.
    row(*v, 1)->onClickRender();
    h.runFor(1.5f);
    EXPECT_TRUE(eng::Object::findObjectOfType<ChooseDataSlotView>());
    EXPECT_EQ(eng::Engine::get().scenes().activeSceneName(), "StartScene");
    // A retired career can still be opened: it becomes the current one, and its retired flag comes
    // back from the file.
    row(*v, 0)->onClickRender();
    h.runFor(1.5f);
    EXPECT_EQ(eng::Engine::get().scenes().activeSceneName(), "LeagueScene");
    ASSERT_TRUE(CookieForLeague::currentLeagueData());
    EXPECT_TRUE(CookieForLeague::currentLeagueData()->retired);
}
