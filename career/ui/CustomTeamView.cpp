/*
 * Edits the player's name and the custom club of the running career. The template builds the six
 * fields and buttons, and start fills them from the career through refreshView. OK writes all
 * fields back at once after checking them, while reset writes immediately. Both only raise
 * _changed; the save itself happens in onDestroy, after close has played the exit effects and its
 * delayed call has destroyed the object. Every handler that edits the career stops once closing_
 * is set, so nothing is written during that delay.
 */
#include "career/ui/CustomTeamView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "career/ui/MoreView.h"
#include "career/ui/TypedName.h"
#include "career/ui/WizardKit.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/start/MenuKit.h"
#include "kickscene/scene/kits/ChooseKitView.h"
#include "kickscene/scene/kits/KitIcons.h"

using namespace eng;
using namespace eng::ui;

CustomTeamView* CustomTeamView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<CustomTeamView>() : nullptr;
}

void CustomTeamView::start() {
    refreshView();
}

// Saving here gathers any number of changes into one write. The career is tested again because it
// may be gone by the time the object dies.
void CustomTeamView::onDestroy() {
    if (_changed && CookieForLeague::currentLeagueData()) CookieForLeague::saveCurrentLeague();
}

// Shows what the career holds, so text typed but not yet confirmed is overwritten. Without a
// career the fields stay as they are; without a club only the player's name is filled in.
void CustomTeamView::refreshView() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    TeamVOPtr club = TeamsConfigProxy::instance().getTeamVOByID(c->myTeam, c.get());
    auto put = [](const Weak<InputField>& f, const std::string& s) {
        if (InputField* x = f.get()) x->setText(s);
    };
    // A club may list fewer than two forwards or midfielders; a missing one shows as an empty
    // field instead of reading past the end.
    auto at = [](const std::vector<std::string>& v, size_t i) { return i < v.size() ? v[i] : std::string(); };
    put(teamNameTxt, club ? club->name : std::string());
    put(myNameTxt, c->myPlayerName);
    put(f1, club ? at(club->attackPlayers, 0) : std::string());
    put(f2, club ? at(club->attackPlayers, 1) : std::string());
    put(m1, club ? at(club->middlePlayers, 0) : std::string());
    put(m2, club ? at(club->middlePlayers, 1) : std::string());
    // A custom kit counts only above 0; 0 means none was chosen. With a custom kit of 7 the icon
    // shows 7, with 0 it shows the club's own kit, and with no club either it asks for kit 0.
    const int kit = c->customTeamVO.kit > 0 ? c->customTeamVO.kit : club ? club->kit : 0;
    if (Image* img = kitIcon.get()) img->sprite = KitIcons::sprite(kit);
}

// The test runs on the cleaned text, the same form onOk stores, so a field whose text cleans down
// to nothing counts as empty. The mark is the colour of the field's own image; a field without one
// still gets its result.
bool CustomTeamView::checkText(InputField& txt) {
    const bool ok = !TypedName::clean(txt.text()).empty();
    if (auto* img = txt.getComponent<Image>()) img->color = ok ? enableColor : disableColor;
    return ok;
}

// Checks first and writes afterwards: if one field fails, the career is left untouched and the
// editor stays open.
void CustomTeamView::onOk() {
    if (closing_) return;
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    bool all = true;
    // checkText stands on the left of && on purpose. The other way round, the first failure would
    // short-circuit the rest and leave later fields with an outdated colour.
    for (const Weak<InputField>* f : {&myNameTxt, &teamNameTxt, &f1, &f2, &m1, &m2})
        if (InputField* x = f->get()) all = checkText(*x) && all;  // every empty field is marked
    if (!all) {
        SoundManager::playSound(&SoundManager::academyLoseSound);
        return;
    }
    auto text = [](const Weak<InputField>& f) { return TypedName::clean(f.get()->text()); };
    // A fresh record replaces the old one whole, so whatever should survive has to be copied over.
    // That is why the kit, which has no field here, is carried across from the stored record.
    CustomTeamVO v;
    v.teamID = c->myTeam;
    v.name = text(teamNameTxt);
    v.attackPlayers = {text(f1), text(f2)};
    v.middlePlayers = {text(m1), text(m2)};
    v.kit = c->customTeamVO.kit;
    c->myPlayerName = text(myNameTxt);
    c->customTeamVO = v;
    // Must be set before the object is destroyed, since onDestroy decides by it whether to save.
    _changed = true;
    close();
    SoundManager::playSound(&SoundManager::btnClickSound);
}

// Drops only what is typed in the fields. A reset made earlier is already in the career and is
// still saved, because _changed stays set.
void CustomTeamView::onCancel() {
    close();
    SoundManager::playSound(&SoundManager::btnClickSound);
}

// Clears the club's custom names and kit together and leaves the editor open. The player's name is
// not part of that record, so it keeps its stored value, and refreshView puts that value back over
// an unconfirmed one.
void CustomTeamView::reset() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c || closing_) return;
    c->customTeamVO.kit = 0;
    c->customTeamVO = CustomTeamVO{};
    _changed = true;
    refreshView();
    SoundManager::playSound(&SoundManager::selectSomething);
}

// The editor's canvas is switched off while the kit chooser is open and comes back in its onClose.
// If the chooser cannot be created, no onClose will ever come, so the canvas is switched on again
// at once.
void CustomTeamView::onEditKit() {
    if (closing_) return;
    auto* canvas = getComponent<Canvas>();
    if (canvas) canvas->setEnabled(false);
    ChooseKitView* k = ChooseKitView::create(ChooseKitViewType::CUSTOME_LEAGUE);
    if (!k) {
        if (canvas) canvas->setEnabled(true);
        return;
    }
    // The chooser may outlive the editor, so its callback holds a weak handle and does nothing
    // when the editor is gone.
    Weak<CustomTeamView> self(this);
    k->onClose = [self] {
        CustomTeamView* v = self.get();
        if (!v) return;
        v->refreshView();
        if (auto* cv = v->getComponent<Canvas>()) cv->setEnabled(true);
        // Alpha goes to 0 before the tween starts, so the editor fades in from nothing over 0.65
        // seconds; the group is added on the first return and reused later.
        auto* g = v->object().getOrAddComponent<CanvasGroup>();
        g->alpha = 0;
        UITween::fade(*g, 1.0f, 0.65f);
    };
}

// Runs once: a second tap or Escape during the exit finds closing_ set, so there is never a second
// delayed call and a second more menu.
void CustomTeamView::close() {
    if (closing_) return;
    closing_ = true;
    if (auto* c = getComponent<Canvas>()) c->inputEnabled = false;
    for (UIZoomEffect* z : object().getComponentsInChildren<UIZoomEffect>(true)) z->hide(false);
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>(true)) s->hide(false);
    if (LeagueSession::hasInstance()) LeagueSession::instance().slidingUI();
    Weak<CustomTeamView> self(this);
    // The object has to live until the exit effects have run. The more menu opens even if the
    // editor was destroyed in the meantime, as only the destruction depends on the weak handle.
    DelayCall::call(
        [self] {
            if (CustomTeamView* v = self.get()) Object::destroy(&v->object());
            MoreView::create();
        },
        CLOSE_DELAY);
}

void CustomTeamView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        WizardKit::Screen s = WizardKit::screen(parent, "CustomTeamView", "moreClub", 1000);
        auto* v = s.root->addComponent<CustomTeamView>();
        Weak<CustomTeamView> w(v);
        struct Field {
            const char* name;
            const char* key;
            Weak<InputField> CustomTeamView::*slot;
        };
        // Order matters: the first two entries become full-width rows and the rest are laid out in
        // pairs. The member pointer tells the loop which handle of the view receives the new
        // field.
        const Field fields[] = {
            {"teamName", "clubName", &CustomTeamView::teamNameTxt},
            {"myName", "typeYourName", &CustomTeamView::myNameTxt},
            {"f1", "forwardName", &CustomTeamView::f1},
            {"f2", "forwardName", &CustomTeamView::f2},
            {"m1", "midfielderName", &CustomTeamView::m1},
            {"m2", "midfielderName", &CustomTeamView::m2},
        };
        for (int i = 0; i < 6; ++i) {
            InputField* f = Style::inputField(s.panel, fields[i].name, LM::getText(fields[i].key));
            // Rows lie 100 units apart. Fields 0 and 1 sit centred at -170 and -270, fields 2 and
            // 3 share -370 at x -150 and 150, and 4 and 5 share -470. A pair of 280 wide fields
            // leaves a gap of 20 between them.
            f->getComponent<RectTransform>()->place(
                {0.5f, 1},
                {i < 2 ? 0.0f : (i % 2 ? 150.0f : -150.0f), -170.0f - 100.0f * (i < 2 ? i : 2 + (i - 2) / 2)},
                {i < 2 ? 560.0f : 280.0f, 80}, {0.5f, 0.5f});
            // The field accepts twice MAX_CHARS while typing; checkText and onOk work on what
            // TypedName::clean makes of it.
            f->characterLimit = 2 * TypedName::MAX_CHARS;
            v->*(fields[i].slot) = f;
        }
        Image* kit = Style::image(s.panel, "kitIcon", Color::white());
        kit->getComponent<RectTransform>()->place({0.5f, 1}, {-120, -640}, {140, 140}, {0.5f, 0.5f});
        kit->preserveAspect = true;
        v->kitIcon = kit;
        Button* kitBtn = MenuKit::keyedButton(s.panel, "kitBtn", "chooseKit", ButtonKind::Secondary, {240, 80});
        kitBtn->getComponent<RectTransform>()->place({0.5f, 1}, {110, -640}, {240, 80}, {0.5f, 0.5f});
        Button* resetBtn = MenuKit::keyedButton(s.panel, "resetBtn", "resetClub", ButtonKind::Ghost, {240, 70});
        resetBtn->getComponent<RectTransform>()->place({0.5f, 1}, {0, -770}, {240, 70}, {0.5f, 0.5f});
        Button* ok = MenuKit::keyedButton(s.panel, "okBtn", "ok", ButtonKind::Primary, {280, 88});
        ok->getComponent<RectTransform>()->place({0.5f, 0}, {0, 40}, {280, 88}, {0.5f, 0});
        kitBtn->onClick.add(
            [w] {
                if (CustomTeamView* x = w.get()) x->onEditKit();
            },
            LifeRef(v));
        resetBtn->onClick.add(
            [w] {
                if (CustomTeamView* x = w.get()) x->reset();
            },
            LifeRef(v));
        ok->onClick.add(
            [w] {
                if (CustomTeamView* x = w.get()) x->onOk();
            },
            LifeRef(v));
        s.backBtn->onClick.add(
            [w] {
                if (CustomTeamView* x = w.get()) x->onCancel();
            },
            LifeRef(v));
        // Escape takes the same way out as the back button, so both are covered by the closing_
        // guard.
        s.root->addComponent<BackWhenClickESC>()->callBack = [w] {
            if (CustomTeamView* x = w.get()) x->onCancel();
        };
        return s.root;
    });
    ViewPaths::declare(
        TEMPLATE, {"Panel", "backBtn", "Panel/teamName", "Panel/myName", "Panel/f1", "Panel/f2", "Panel/m1", "Panel/m2",
                   "Panel/kitIcon", "Panel/kitBtn", "Panel/resetBtn", "Panel/okBtn"});
}
