/*
 * Shows one contract and carries it through signing, negotiating or closing. create stores the
 * contract; start runs setUp, which picks the entrance and names the club, then refreshView, which
 * copies the career's record into pvo and rewrites fees, targets, buttons and state from it.
 * Whether a career is loaded decides the mode: without one the view asks for a name and leads to
 * the slot picker, with one it signs an offer after a question. Closing is in two steps: hide
 * starts the animation, and a delayed call destroys the view after hideDuration. The flags hiding_
 * and destroyed keep late clicks and callbacks from acting on a view that is on its way out.
 */
#include "career/ui/ContractDetailView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/NegotiateUtil.h"
#include "career/ui/AcceptNewContractCommand.h"
#include "career/ui/ChooseDataSlotView.h"
#include "career/ui/ChooseFirstContractView.h"
#include "career/ui/ContractMoreView.h"
#include "career/ui/NegotiatingView.h"
#include "career/ui/TypedName.h"
#include "career/ui/WizardKit.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/ViewParts.h"
#include "core/ui/start/MenuKit.h"
#include "matchday/ui/TeamStarBar.h"
#include "simulation/CupSimulator.h"
#include "simulation/WorldSimulator.h"

#include <cmath>

using namespace eng;
using namespace eng::ui;
using viewparts::setText;
using viewparts::show;

// Returns null when the template yields no such component. type and wizard keep their defaults, so
// a caller that needs other values must set them before start runs, because setUp chooses the
// animation and the visible buttons from type.
ContractDetailView* ContractDetailView::create(const PendingContractVO& pvo, std::function<void()> onCloseHandler) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<ContractDetailView>() : nullptr;
    if (!v) return nullptr;
    v->pvo = pvo;
    v->onCloseHandler = std::move(onCloseHandler);
    return v;
}

// An extra amount takes precedence over the raise, and an org of 0 means there is no earlier value
// to compare with. With org 100 and value 120 the text ends in "100 > 120"; with an extra of 10 as
// well it ends in "120 + 10" and the 100 is not shown. An org equal to or above the value prints
// the value alone.
std::string ContractDetailView::feeText(const std::string& key, int org, int value, int extra) {
    std::string s = LM::getText(key) + ": ";
    if (extra != 0) return s + std::to_string(value) + " + <color=#FFF700FF>" + std::to_string(extra) + "</color>";
    if (org != 0 && org < value) return s + std::to_string(org) + " > " + std::to_string(value);
    return s + std::to_string(value);
}

void ContractDetailView::start() {
    setUp();
}

// The flag makes callbacks that still reach the view return early. Clearing the handler means it
// is not called when the view is destroyed by some way other than onClose, which moves the handler
// out before it destroys the object.
void ContractDetailView::onDestroy() {
    destroyed = true;
    onCloseHandler = nullptr;
}

void ContractDetailView::setUp() {
    // One contract alone zooms in; the others slide in.
    Object* panel = object().find("Panel");
    auto* slide = panel ? panel->getComponent<UISlideEffect>() : nullptr;
    // The template leaves the slide without auto-show and the zoom disabled, so the entrance is
    // chosen here. Disabling the slide for a single contract also matters later: hide() looks at
    // whether it is enabled to choose the matching exit.
    if (type == ContractDetailViewType::SIGLE_CONTRACT) {
        if (slide) slide->setEnabled(false);
        if (auto* z = panel->getComponent<UIZoomEffect>()) z->setEnabled(true);
    } else if (slide) {
        slide->show();
    }
    show(object(), "backBtn", type != ContractDetailViewType::MULTIPLE_CONTRACTS);
    if (type == ContractDetailViewType::MULTIPLE_CONTRACTS && !moreView) {
        // The transfer list's offers are paged through from the strip above.
        moreView = ContractMoreView::instance ? ContractMoreView::instance.get() : ContractMoreView::create(this);
        // A strip that already exists is reused instead of building a second one, and it is
        // pointed at this view so that it follows the contract now on screen.
        if (ContractMoreView* m = moreView.get()) m->currentView = this;
    }
    const auto& career = CookieForLeague::currentLeagueData();
    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(pvo.team, career.get());
    // With a career the league is looked up in the loaded world, so it reflects that career;
    // without one the club's configured starting league is used. An unknown club or league is
    // tolerated: its part of the title stays blank, and an unknown club shows 0 stars.
    const std::string leagueIndex = !team    ? std::string()
                                    : career ? WorldSimulator::getTeamLeagueIndex(World::loaded(), pvo.team, *career)
                                             : team->initLeagueIndex;
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    setText(object(), "Panel/simpleInfo/Text",
            (league ? league->name : std::string()) + " " + (team ? team->name : std::string()));
    if (auto* stars = viewparts::part<TeamStarBar>(object(), "Panel/simpleInfo/stars"))
        stars->setStar(team ? team->star : 0);
    refreshView();
}

void ContractDetailView::syncFromCareer() {
    const auto& c = CookieForLeague::currentLeagueData();
    // The running contract must not be synced: records are matched by club alone, so a pending
    // offer from the same club would replace the contract being read. Without a career there is
    // nothing to sync from, and pvo stays as it was given.
    if (!c || pvo.isCurrentSeaonContract) return;
    for (const PendingContractVO& p : c->pendingContracts)
        if (p.team == pvo.team) {
            // The first record of the club wins. If none matches, the loop ends without touching
            // pvo and the view goes on showing its last copy.
            pvo = p;
            return;
        }
}

// Runs at setup and again when the negotiation pop-up closes, so it sets elements both ways, shown
// or hidden, instead of relying on their earlier state. The sync comes first because everything
// below reads pvo.
void ContractDetailView::refreshView() {
    if (destroyed) return;
    syncFromCareer();
    if (auto* c = getComponent<Canvas>()) c->inputEnabled = true;
    const auto& career = CookieForLeague::currentLeagueData();
    const ContractVO& k = pvo.contract;
    setText(object(), "Panel/fee/goalFee", LM::getText("goalFee") + ": " + std::to_string(k.goalAward));
    setText(object(), "Panel/fee/assitFee", LM::getText("assitFee") + ": " + std::to_string(k.assitAward));
    // Once the career holds a next contract, every offer loses its negotiate and confirm buttons,
    // including the one that was signed.
    const bool signedNext = career && career->nextContract.has_value();
    // Negotiating needs a career, so a first contract never shows this button. Confirming does
    // not: that button stays for a first contract unless the offer is closed.
    show(object(), "Panel/bottom/negoBtn", !pvo.closed && pvo.canNegotiate && career && !signedNext);
    show(object(), "Panel/bottom/confirmBtn", !(pvo.closed || (career && signedNext)));
    show(object(), "Panel/bottom/closeBtn", type != ContractDetailViewType::MULTIPLE_CONTRACTS);
    setText(object(), "Panel/fee/transterFee/Text",
            feeText("transferFee", pvo.orgTransferFee, k.transterFee, pvo.extraTransterFee));
    setText(object(), "Panel/fee/salary/Text", feeText("salary", pvo.orgSalary, k.salary, pvo.extraSalary));
    // The arrow follows the original and current values only, not the extra. With 100 raised to
    // 120 and an extra of 10 the text reads "120 + 10", and the arrow is then the only sign of the
    // earlier raise.
    show(object(), "Panel/fee/transterFee/hint", pvo.orgTransferFee != 0 && pvo.orgTransferFee < k.transterFee);
    show(object(), "Panel/fee/salary/hint", pvo.orgSalary != 0 && pvo.orgSalary < k.salary);
    // The season's targets.
    const std::string e = "Panel/expection/";
    // A negative order stands for staying in the league and 1 has a wording of its own; other
    // values are put into the general text as a number.
    setText(object(), e + "teamOrder/Text",
            k.teamOrder < 0    ? LM::getText("keepLeague")
            : k.teamOrder == 1 ? LM::getText("c_teamOrder1")
                               : LM::getText("c_teamOrder", k.teamOrder));
    setText(object(), e + "goalNum/Text", LM::getText("c_goalNum", k.goalNum));
    setText(object(), e + "assistNum/Text", LM::getText("c_assitNum", k.assistNum));
    // The ratio is stored as a fraction and shown as a whole percentage. In the default rounding
    // mode nearbyint sends halves to the even neighbour: 0.125 gives 12.5 and shows 12, while
    // 0.375 gives 37.5 and shows 38.
    setText(object(), e + "goalRatio/Text",
            LM::getText("c_goalRatio", static_cast<int>(std::nearbyint(100.0f * k.goalRatio))));
    setText(object(), e + "passRatio/Text",
            LM::getText("c_passRatio", static_cast<int>(std::nearbyint(100.0f * k.passRatio))));
    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(pvo.team, career.get());
    CupVOPtr cup = team ? CupConfProxy::instance().getCupByLeague(team->initLeagueIndex) : nullptr;
    // The line needs both a cup for the club's league and a positive target; the same test guards
    // the text below, which reads the cup's name.
    show(object(), e + "cupOrder", cup && k.cupOrder > 0);
    if (cup && k.cupOrder > 0)
        setText(object(), e + "cupOrder/Text",
                LM::getText("c_cupOrder", cup->name, CupSimulator::getOrderName(k.cupOrder)));
    // The shown targets close up (the cup line only shows for a club in a cup).
    float y = -70;
    // The names are in display order, and the start of -70 and step of 46 match the template's
    // layout. Hidden rows take no step: without the cup line, goalNum moves up from -162 to -116
    // and the rows after it follow. Positions are worked out anew on each refresh, so a cup line
    // that comes back gets its place again.
    for (const char* name : {"teamOrder", "cupOrder", "goalNum", "assistNum", "goalRatio", "passRatio"})
        if (Object* l = object().find(e + name); l && l->activeSelf()) {
            if (auto* rt = l->getComponent<RectTransform>()) rt->setAnchoredPosition({0, y});
            y -= 46;
        }
    show(object(), e + "teamOrder/gem", false);
    show(object(), e + "cupOrder/gem", false);
    setText(object(), "Panel/award/Image/coinTxt", std::to_string(k.finalAward));
    // The name field and the status badge are centred on the same spot of the panel. They never
    // show together, because the field needs the career to be absent and the status text is only
    // filled when there is one.
    show(object(), "Panel/sign", !career);
    // The offer's state.
    std::string status;
    Color color = normalColor;
    // The order of the tests is the precedence. A signed next contract outranks the offer's own
    // flags: its club reads as the deal, in the normal colour, and the others read as closed.
    // After that closed beats accepted, so an offer with both flags shows as closed. An offer with
    // none of these leaves the text empty and the badge hidden.
    if (career) {
        if (signedNext) {
            if (career->nextContract->team == pvo.team) {
                status = LM::getText("contract_deal");
            } else {
                status = LM::getText("contract_closed");
                color = closedColor;
            }
        } else if (pvo.closed) {
            status = LM::getText("contract_closed");
            color = closedColor;
        } else if (pvo.teamAccepted) {
            status = LM::getText("contract_accepted");
            color = acceptedColor;
        }
    }
    show(object(), "Panel/status", !status.empty());
    setText(object(), "Panel/status/Text", status);
    if (auto* img = viewparts::part<Image>(object(), "Panel/status")) img->color = color;
    // This has to come last, since it overrides visibility set above. With the close button gone
    // as well, the view is left through the back button or the back key.
    if (pvo.isCurrentSeaonContract) {
        // The running contract: read only.
        show(object(), "Panel/status", false);
        show(object(), "Panel/bottom/closeBtn", false);
        show(object(), "Panel/bottom/confirmBtn", false);
    }
}

// Takes one of two routes. Without a career it stores the typed name in the session and moves on
// to the slot picker; with one it signs the offer, normally after a question.
void ContractDetailView::onOk() {
    if (hiding_ || destroyed) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) {
        auto* field = viewparts::part<InputField>(object(), "Panel/sign/InputField");
        const std::string name = TypedName::clean(field ? field->text() : std::string());
        if (name.empty()) {
            // Filled in once: the player confirms again with it or types his own.
            if (field) field->setText(DEFAULT_NAME);
            return;
        }
        // The slot picker receives this session, so one is made if the caller set none.
        if (!wizard) wizard = std::make_shared<InitLeagueSession>();
        wizard->playerName = name;
        if (auto* s = viewparts::part<UISlideEffect>(object(), "Panel")) s->showEffect = SlideDirection::leftToRight;
        hide();
        Weak<ContractDetailView> self(this);
        // The session is captured by value and the view weakly, so the slot picker opens even if
        // the view has gone in the meantime. This route destroys the view itself and does not call
        // onCloseHandler.
        DelayCall::call(
            [self, w = wizard] {
                if (ContractDetailView* v = self.get()) {
                    v->destroyed = true;
                    Object::destroy(&v->object());
                }
                ChooseDataSlotView::create(false, w);
            },
            hideDuration);
        return;
    }
    Weak<ContractDetailView> self(this);
    // The question can outlive the view, hence the weak reference and the test of destroyed. The
    // contract is read through the view when the answer comes, so it is the copy held at that
    // moment that gets signed. onClose then runs the usual closing, including the handler.
    auto sign = [self] {
        ContractDetailView* v = self.get();
        if (!v || v->destroyed) return;
        AcceptNewContractCommand().excute(v->pvo);
        v->onClose();
    };
    // In auto-play nobody is there to answer, so the offer is signed at once without the question.
    if (GameConfig::AUTO_PLAY()) {
        sign();
        return;
    }
    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(pvo.team, career.get());
    Alert::create(LM::getText("confirmContract", team ? team->name : std::string()), sign, nullptr, true);
}

// Does nothing without a career and shows a notice when there are too few open offers. Otherwise
// the pop-up gets this contract, and its callback refreshes the view; the refresh pulls the
// changed terms from the career's record, so nothing has to be handed back here.
void ContractDetailView::confirmNegotiate() {
    SoundManager::playSound(&SoundManager::btnClickSound);
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return;
    if (!NegotiateUtil::enoughOpenOffers(*career)) {
        Alert::create(LM::getText("cantNegotiate"), nullptr, nullptr, false);
        return;
    }
    Weak<ContractDetailView> self(this);
    NegotiatingView::create(pvo, [self] {
        if (ContractDetailView* v = self.get()) v->refreshView();
    });
}

// Only starts the exit and blocks input. The view still exists afterwards, and the caller must
// destroy it once hideDuration has passed, as onOk and onClose do. hiding_ is not reset, so a
// hidden view cannot be brought back.
void ContractDetailView::hide() {
    hiding_ = true;
    if (auto* c = getComponent<Canvas>()) c->inputEnabled = false;
    Object* panel = object().find("Panel");
    auto* slide = panel ? panel->getComponent<UISlideEffect>() : nullptr;
    // An enabled slide means the view slid in. For a single contract setUp disabled it, so the
    // zoom plays the exit; it is enabled first because the template creates it switched off.
    if (slide && slide->enabled()) {
        slide->hide(false);
    } else if (auto* z = panel ? panel->getComponent<UIZoomEffect>() : nullptr) {
        z->setEnabled(true);
        z->hide(false);
    }
    if (auto* b = viewparts::part<UISlideEffect>(object(), "backBtn")) b->hide(false);
    if (ContractMoreView* m = moreView.get()) m->onClose();
}

void ContractDetailView::onClose() {
    // Back button, close button, back key and signing can all end up here; the first call wins, so
    // the closing sequence is scheduled once.
    if (hiding_ || destroyed) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    hide();
    Weak<ContractDetailView> self(this);
    DelayCall::call(
        [self] {
            ContractDetailView* v = self.get();
            if (!v || v->destroyed) return;
            // The handler, the type and the session are taken out before the object is destroyed,
            // since the view must not be read after that. Clearing the member ensures a single
            // call, and the handler runs when this view is already marked as gone.
            std::function<void()> handler = std::move(v->onCloseHandler);
            v->onCloseHandler = nullptr;
            const bool first = v->type == ContractDetailViewType::FIRST_CONTRACT;
            InitLeagueSessionPtr wizard = v->wizard;
            v->destroyed = true;
            Object::destroy(&v->object());
            if (handler) handler();
            if (first)
                if (ChooseFirstContractView* list = ChooseFirstContractView::create(wizard))
                    if (auto* s = viewparts::part<UISlideEffect>(list->object(), "Panel"))
                        s->showEffect = SlideDirection::leftToRight;
        },
        hideDuration);
}

namespace {

/** A line of the card: a label "Text" (left) in an element of the card's width. */
Object* line(Object* parent, const std::string& name, float y, int size = TypeSize::body) {
    Object* o = Style::element(name, parent);
    o->getComponent<RectTransform>()->place({0.5f, 1}, {0, y}, {580, 46}, {0.5f, 0.5f});
    Text* t = Style::text(o, "Text", "", size, Palette::text, TextAnchor::MiddleLeft);
    // The 60 units kept free at the right leave room for the raise arrow, 50 wide, or the gem, 30
    // wide.
    t->getComponent<RectTransform>()->stretch(0, 0, 60, 0);
    t->bestFit = true;
    t->raycastTarget = false;
    return o;
}

}  // namespace

// Builds the element tree with empty texts that setUp and refreshView fill in by path. The buttons
// hold the view weakly, so a click that arrives after its end does nothing.
void ContractDetailView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        WizardKit::Screen s = WizardKit::screen(parent, "ContractDetailView", "contractTitle", 1060);
        auto* v = s.root->addComponent<ContractDetailView>();
        Weak<ContractDetailView> w(v);
        Object* p = s.panel;
        // Both entrances are held back here because the type is not known while the template is
        // built; setUp starts the right one.
        s.panel->getComponent<UISlideEffect>()->autoShow = false;
        s.panel->addComponent<UIZoomEffect>()->setEnabled(false);
        // The club.
        Object* info = Style::element("simpleInfo", p);
        info->getComponent<RectTransform>()->place({0.5f, 1}, {0, -172}, {600, 80}, {0.5f, 0.5f});
        Text* club = Style::text(info, "Text", "", TypeSize::heading, Palette::accent, TextAnchor::MiddleCenter, true);
        club->getComponent<RectTransform>()->place({0.5f, 1}, {0, -20}, {600, 46}, {0.5f, 0.5f});
        club->bestFit = true;
        // Club names are data, so any markup characters in them are shown as plain text.
        club->richText = false;
        TeamStarBar* stars = TeamStarBar::build(info, "stars", 28);
        stars->getComponent<RectTransform>()->place({0.5f, 0}, {0, 6}, {150, 28}, {0.5f, 0});
        // The money.
        Image* fee = Style::panel(p, "fee", Palette::surface);
        fee->getComponent<RectTransform>()->place({0.5f, 1}, {0, -222}, {620, 220}, {0.5f, 1});
        Object* feeBox = &fee->object();
        for (auto [name, y] : {std::pair{"transterFee", -32.0f}, std::pair{"salary", -82.0f}}) {
            Object* l = line(feeBox, name, y);
            Text* hint =
                Style::text(l, "hint", "▲", TypeSize::caption, Palette::primary, TextAnchor::MiddleRight, true);
            hint->getComponent<RectTransform>()->place({1, 0.5f}, {0, 0}, {50, 46}, {1, 0.5f});
            hint->object().setActive(false);
        }
        for (auto [name, y] : {std::pair{"goalFee", -134.0f}, std::pair{"assitFee", -184.0f}}) {
            Text* t = Style::text(feeBox, name, "", TypeSize::body, Palette::textMuted, TextAnchor::MiddleLeft);
            t->getComponent<RectTransform>()->place({0.5f, 1}, {0, y}, {580, 46}, {0.5f, 0.5f});
            t->bestFit = true;
        }
        // The season's targets.
        Image* exp = Style::panel(p, "expection", Palette::surface);
        // The sections are placed by hand from the panel's top: the fee card ends at 442, this one
        // covers 454 to 784 and the award line starts at 790. Making one taller means moving those
        // below it.
        exp->getComponent<RectTransform>()->place({0.5f, 1}, {0, -454}, {620, 330}, {0.5f, 1});
        MenuKit::keyedText(&exp->object(), "title", "contractTargets", TypeSize::caption, Palette::textMuted)
            ->getComponent<RectTransform>()
            ->place({0.5f, 1}, {0, -26}, {580, 36}, {0.5f, 0.5f});
        const char* targets[] = {"teamOrder", "cupOrder", "goalNum", "assistNum", "goalRatio", "passRatio"};
        for (int i = 0; i < 6; ++i) {
            // The sixth row is centred at -300 and ends at -323, just inside the card's 330. A
            // seventh would be centred at -346 and fall outside, so the card would have to grow
            // with it.
            Object* l = line(&exp->object(), targets[i], -70.0f - 46.0f * i, TypeSize::caption);
            Image* gem = Style::image(l, "gem", Palette::info, Style::circle());
            gem->getComponent<RectTransform>()->place({1, 0.5f}, {0, 0}, {30, 30}, {1, 0.5f});
            gem->object().setActive(false);
        }
        // The award at the season's end.
        Object* award = Style::element("award", p);
        award->getComponent<RectTransform>()->place({0.5f, 1}, {0, -818}, {620, 56}, {0.5f, 0.5f});
        MenuKit::keyedText(award, "Text", "finalAward", TypeSize::body, Palette::text, TextAnchor::MiddleLeft)
            ->getComponent<RectTransform>()
            ->stretch(20, 0, 260, 0);
        Image* coin = Style::image(award, "Image", Palette::accent, Style::pill());
        coin->getComponent<RectTransform>()->place({1, 0.5f}, {-10, 0}, {220, 50}, {1, 0.5f});
        Text* coinTxt = Style::text(&coin->object(), "coinTxt", "", TypeSize::body, Palette::textDark,
                                    TextAnchor::MiddleCenter, true);
        coinTxt->getComponent<RectTransform>()->stretch();
        // Signing (a new career): the player's name.
        Object* sign = Style::element("sign", p);
        sign->getComponent<RectTransform>()->place({0.5f, 1}, {0, -892}, {620, 88}, {0.5f, 0.5f});
        InputField* field = Style::inputField(sign, "InputField", LM::getText("typeYourName"));
        field->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {560, 80});
        field->characterLimit = 2 * TypedName::MAX_CHARS;  // room for what the cleaning drops
        // The offer's state (with a career).
        Image* status = Style::image(p, "status", Palette::surfaceAlt, Style::pill());
        status->getComponent<RectTransform>()->place({0.5f, 1}, {0, -892}, {360, 60}, {0.5f, 0.5f});
        Text* st =
            Style::text(&status->object(), "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleCenter, true);
        st->getComponent<RectTransform>()->stretch();
        status->object().setActive(false);
        // The buttons.
        Object* bottom = Style::element("bottom", p);
        bottom->getComponent<RectTransform>()->place({0.5f, 0}, {0, 30}, {620, 88}, {0.5f, 0});
        Button* nego = MenuKit::keyedButton(bottom, "negoBtn", "negotiate", ButtonKind::Secondary, {190, 80});
        nego->getComponent<RectTransform>()->place({0, 0.5f}, {0, 0}, {190, 80}, {0, 0.5f});
        Button* ok = MenuKit::keyedButton(bottom, "confirmBtn", "signContract", ButtonKind::Primary, {220, 80});
        ok->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {220, 80});
        Button* close = MenuKit::keyedButton(bottom, "closeBtn", "close", ButtonKind::Secondary, {190, 80});
        close->getComponent<RectTransform>()->place({1, 0.5f}, {0, 0}, {190, 80}, {1, 0.5f});
        nego->onClick.add(
            [w] {
                if (ContractDetailView* x = w.get()) x->confirmNegotiate();
            },
            LifeRef(v));
        ok->onClick.add(
            [w] {
                if (ContractDetailView* x = w.get()) x->onOk();
            },
            LifeRef(v));
        close->onClick.add(
            [w] {
                if (ContractDetailView* x = w.get()) x->onClose();
            },
            LifeRef(v));
        s.backBtn->onClick.add(
            [w] {
                if (ContractDetailView* x = w.get()) x->onClose();
            },
            LifeRef(v));
        s.root->addComponent<BackWhenClickESC>()->callBack = [w] {
            ContractDetailView* x = w.get();
            if (!x) return;
            // When the paging strip exists it handles the back key, since it belongs to the whole
            // set of offers and not to this one contract.
            if (ContractMoreView* m = x->moreView.get())
                m->onClickBack();
            else
                x->onClose();
        };
        return s.root;
    });
    // setUp, refreshView and the button code find elements by these strings, so renaming one in
    // the template means changing the lookups and this list with it.
    ViewPaths::declare(TEMPLATE, {"Panel",
                                  "backBtn",
                                  "Panel/simpleInfo/Text",
                                  "Panel/simpleInfo/stars",
                                  "Panel/fee/goalFee",
                                  "Panel/fee/assitFee",
                                  "Panel/fee/transterFee/Text",
                                  "Panel/fee/transterFee/hint",
                                  "Panel/fee/salary/Text",
                                  "Panel/fee/salary/hint",
                                  "Panel/expection/teamOrder/Text",
                                  "Panel/expection/teamOrder/gem",
                                  "Panel/expection/cupOrder",
                                  "Panel/expection/cupOrder/gem",
                                  "Panel/expection/goalNum/Text",
                                  "Panel/expection/assistNum/Text",
                                  "Panel/expection/goalRatio/Text",
                                  "Panel/expection/passRatio/Text",
                                  "Panel/award/Image/coinTxt",
                                  "Panel/sign",
                                  "Panel/sign/InputField",
                                  "Panel/status",
                                  "Panel/status/Text",
                                  "Panel/bottom/negoBtn",
                                  "Panel/bottom/confirmBtn",
                                  "Panel/bottom/closeBtn"});
}
