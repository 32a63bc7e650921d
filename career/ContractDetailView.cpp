/*
 * Shows one contract: a club's offer, the running contract, or a first contract while no career is
 * loaded. The view works on its own copy of the offer; refreshView first takes over the career
 * record's version and then sets the terms, buttons and status from it, so it is called again
 * after a negotiation. Signing goes through onOk and sign, which hands the offer to
 * AcceptNewContractCommand and closes the view. Closing runs through onClose: input off, the hide
 * effects, then after hideDuration the object is destroyed and the caller's handler runs.
 */
#include "career/ContractDetailView.h"

#include "career/AcceptNewContractCommand.h"
#include "career/ContractKit.h"
#include "career/ContractMoreView.h"
#include "career/NegotiateUtil.h"
#include "career/NegotiatingView.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/CupConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/start/MenuKit.h"
#include "core/start/StartArt.h"
#include "core/ui/Alert.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"
#include "matchday/StandingsKit.h"
#include "matchday/TeamStarBar.h"

using namespace eng;
using namespace eng::ui;
using viewparts::setText;
using viewparts::show;

// start reads type and createMoreView, so a caller that wants other values than their defaults
// must set them before it runs. When the template gives no such view, the result is null and the
// handler is dropped.
ContractDetailView* ContractDetailView::create(const PendingContractVO& pvo, Action onCloseHandler) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<ContractDetailView>() : nullptr;
    if (!v) return nullptr;
    v->pvo = pvo;
    v->onCloseHandler = std::move(onCloseHandler);
    return v;
}

void ContractDetailView::start() {
    auto* slide = viewparts::part<UISlideEffect>(object(), "Panel");
    auto* zoom = viewparts::part<UIZoomEffect>(object(), "Panel");
    // A single contract zooms in and the other types slide; hide makes the same choice on the way
    // out.
    if (type == ContractDetailViewType::SIGLE_CONTRACT) {
        if (zoom) zoom->show();
    } else if (slide) {
        slide->show();
    }
    show(object(), "backBtn", type != ContractDetailViewType::MULTIPLE_CONTRACTS);
    // Detail views share one ContractMoreView: the first that asks for it creates it, later ones
    // take the live instance, and the view that fetches it becomes its currentView.
    if (type == ContractDetailViewType::MULTIPLE_CONTRACTS && createMoreView && !moreView) {
        moreView = ContractMoreView::instance ? ContractMoreView::instance.get() : ContractMoreView::create(this);
        if (ContractMoreView* m = moreView.get()) m->currentView = this;
    }
    // Club name and stars are written once: syncFromCareer only takes an offer of the same club,
    // so refreshView never has to change them.
    setText(object(), "Panel/simpleInfo/Text",
            ContractKit::leagueNameOf(pvo.team) + " " + StandingsKit::teamName(pvo.team));
    if (auto* stars = viewparts::part<TeamStarBar>(object(), "Panel/simpleInfo/stars")) {
        TeamVOPtr club = TeamsConfigProxy::instance().getTeamVOByID(pvo.team);
        stars->setStar(club ? club->star : 0);
    }
    refreshView();
}

void ContractDetailView::onDestroy() {
    // A callback may still reach the component after this; refreshView, sign and onClose stop on
    // the flag.
    destroyed = true;
    onCloseHandler = nullptr;
}

void ContractDetailView::syncFromCareer() {
    // The record's copy is the one negotiation changes; the running contract has none.
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c || pvo.isCurrentSeaonContract) return;
    // The first offer of the same club wins. When the record holds none, the view keeps the copy
    // it already has.
    for (const PendingContractVO& p : c->pendingContracts)
        if (p.team == pvo.team) {
            pvo = p;
            return;
        }
}

void ContractDetailView::refreshView() {
    if (destroyed) return;
    syncFromCareer();
    const auto& c = CookieForLeague::currentLeagueData();
    const bool career = c != nullptr;
    // Without a loaded career nothing counts as signed, so a first contract can be confirmed but
    // not negotiated. Once a next contract is signed, both buttons go from every offer, the signed
    // one included.
    const bool signedOne = career && c->nextContract.has_value();
    if (auto* canvas = getComponent<Canvas>()) canvas->inputEnabled = true;
    setText(object(), "Panel/fee/goalFee", LM::getText("goalFee") + ": " + std::to_string(pvo.contract.goalAward));
    setText(object(), "Panel/fee/assitFee", LM::getText("assitFee") + ": " + std::to_string(pvo.contract.assitAward));
    show(object(), "Panel/bottom/negoBtn", !pvo.closed && pvo.canNegotiate && career && !signedOne);
    show(object(), "Panel/bottom/confirmBtn", !(pvo.closed || (career && signedOne)));
    show(object(), "Panel/bottom/closeBtn", type != ContractDetailViewType::MULTIPLE_CONTRACTS);
    setText(object(), "Panel/fee/transterFee", ContractKit::feeText(pvo, pvo.extraTransterFee));
    setText(object(), "Panel/fee/salary", ContractKit::salaryText(pvo, pvo.extraSalary));
    show(object(), "Panel/fee/transterFee/hint", ContractKit::feeRaised(pvo));
    show(object(), "Panel/fee/salary/hint", ContractKit::salaryRaised(pvo));

    if (Object* targets = object().find("Panel/expection")) {
        ContractKit::writeLeagueTargets(*targets, pvo.contract);
        TeamVOPtr club = TeamsConfigProxy::instance().getTeamVOByID(pvo.team);
        CupVOPtr cup = club ? CupConfProxy::instance().getCupByLeague(club->initLeagueIndex) : nullptr;
        // The row needs both a cup for the club's initLeagueIndex and a cup target in the
        // contract; a cupOrder of 0 hides it.
        const bool cupRow = cup && pvo.contract.cupOrder > 0;
        show(*targets, "cupOrder", cupRow);
        if (cupRow) setText(*targets, "cupOrder/Text", ContractKit::cupOrderText(pvo.contract, cup->name));
        setText(*targets, "award/Image/coinTxt", std::to_string(pvo.contract.finalAward));
        show(*targets, "teamOrder/gem", false);
        show(*targets, "cupOrder/gem", false);
    }
    show(object(), "Panel/sign", !career);

    // The status line.
    std::string key;
    Color color = normalColor;
    // The order decides, and a signed contract outranks the offer's own flags: an offer its club
    // had accepted reads contract_closed once another club's is signed. An open offer without an
    // answer leaves key empty, which hides the badge.
    if (career) {
        if (signedOne) {
            if (c->nextContract->team == pvo.team) {
                key = "contract_deal";
                color = acceptedColor;
            } else {
                key = "contract_closed";
                color = closedColor;
            }
        } else if (pvo.closed) {
            key = "contract_closed";
            color = closedColor;
        } else if (pvo.teamAccepted) {
            key = "contract_accepted";
            color = acceptedColor;
        }
    }
    show(object(), "Panel/status", !key.empty());
    if (!key.empty()) {
        setText(object(), "Panel/status/Text", LM::getText(key));
        if (auto* img = viewparts::part<Image>(object(), "Panel/status")) img->color = color;
    }
    // Must stay after the rules above, as it overrides them: in a career with nothing signed yet
    // they can show confirmBtn on the running contract too.
    if (pvo.isCurrentSeaonContract) {
        show(object(), "Panel/status", false);
        show(object(), "Panel/bottom/closeBtn", false);  // the back button closes it
        show(object(), "Panel/bottom/confirmBtn", false);
        show(object(), "Panel/bottom/negoBtn", false);
    }
}

// ---- Career actions --------------------------------------------------------

void ContractDetailView::confirmNegotiate() {
    SoundManager::playSound(&SoundManager::btnClickSound);
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    if (!NegotiateUtil::enoughOpenOffers(*c)) {
        Alert::create(LM::getText("cantNegotiate"), nullptr, nullptr, false);
        return;
    }
    Weak<ContractDetailView> self(this);
    // Negotiation changes the record's copy of the offer, so the callback only needs refreshView
    // to fetch it. The weak reference covers a view closed in the meantime.
    NegotiatingView::create(pvo, [self] {
        if (ContractDetailView* v = self.get()) v->refreshView();
    });
}

void ContractDetailView::sign() {
    // The confirming Alert can outlast the start of the closing, so the test is made again here
    // and a second confirmation does not run the command twice.
    if (destroyed || closing_) return;
    AcceptNewContractCommand().excute(pvo);
    // Comes after the command, so onCloseHandler runs with the signing already handed over.
    onClose();
}

void ContractDetailView::onOk() {
    SoundManager::playSound(&SoundManager::btnClickSound);
    if (closing_) return;
    if (!CookieForLeague::currentLeagueData()) {
        // The new-career wizard's signing belongs to its own flow.
        Log::warn("the first contract is signed by the new-career wizard");
        return;
    }
    // Auto-play signs at once, without a question that would wait for an answer.
    if (GameConfig::AUTO_PLAY()) {
        sign();
        return;
    }
    Weak<ContractDetailView> self(this);
    Alert::create(
        LM::getText("confirmContract", StandingsKit::teamName(pvo.team)),
        [self] {
            if (ContractDetailView* v = self.get()) v->sign();
        },
        nullptr, true);
}

void ContractDetailView::hide() {
    // Keeps the view's buttons from taking presses while it moves out; refreshView turns input on
    // again.
    if (auto* canvas = getComponent<Canvas>()) canvas->inputEnabled = false;
    auto* slide = viewparts::part<UISlideEffect>(object(), "Panel");
    // When the slide effect is missing or disabled, the other types leave by the zoom as well.
    if (slide && slide->enabled() && type != ContractDetailViewType::SIGLE_CONTRACT)
        slide->hide(false);
    else if (auto* zoom = viewparts::part<UIZoomEffect>(object(), "Panel"))
        zoom->hide(false);
    if (auto* back = viewparts::part<UISlideEffect>(object(), "backBtn")) back->hide(false);
}

void ContractDetailView::onClose() {
    if (closing_ || destroyed) return;
    // Set before moreView is closed, so a call that came back here from it would end at the guard
    // above and not start a second closing.
    closing_ = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    hide();
    if (ContractMoreView* m = moreView.get()) m->onClose();
    Weak<ContractDetailView> self(this);
    DelayCall::call(
        [self] {
            ContractDetailView* v = self.get();
            // A view destroyed by other means within the delay ends here, and its handler does not
            // run.
            if (!v || v->destroyed) return;
            // Taken out before the destroy, because onDestroy clears onCloseHandler, and run after
            // it, when this view has already been given up.
            Action handler = std::move(v->onCloseHandler);
            v->onCloseHandler = nullptr;
            Object::destroy(&v->object());
            if (handler) handler();
        },
        hideDuration);
}

void ContractDetailView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* root = ContractKit::fullView(parent, "ContractDetailView", 40, true);
        Object* panel = root->find("Panel");
        auto* v = root->addComponent<ContractDetailView>();
        v->closedColor = ContractKit::CLOSED;
        v->acceptedColor = ContractKit::ACCEPTED;
        v->normalColor = ContractKit::NORMAL;
        Image* bg = Style::panel(panel, "bg", Palette::panel);
        // Offsets count from the top edge, negative downwards. The background spans 120 to 1260,
        // so the button bar, centred at 1180 and 96 high, ends inside it at 1228. Rows sit close:
        // the club block ends at 240 and the status badge begins at 248, so moving one means
        // checking its neighbours.
        bg->getComponent<RectTransform>()->place({0.5f, 1}, {0, -120}, {680, 1140}, {0.5f, 1});
        // The club.
        Object* info = Style::element("simpleInfo", panel);
        info->getComponent<RectTransform>()->place({0.5f, 1}, {0, -130}, {640, 110}, {0.5f, 1});
        Text* name = Style::text(info, "Text", "", TypeSize::heading, Palette::text, TextAnchor::MiddleCenter, true);
        name->getComponent<RectTransform>()->place({0.5f, 1}, {0, -30}, {620, 56}, {0.5f, 0.5f});
        name->bestFit = true;
        TeamStarBar* stars = TeamStarBar::build(info, "stars", 30);
        stars->getComponent<RectTransform>()->place({0.5f, 1}, {0, -80}, {160, 30}, {0.5f, 0.5f});
        Image* status = ContractKit::badge(panel, "status", {320, 48}, TypeSize::body);
        status->getComponent<RectTransform>()->place({0.5f, 1}, {0, -272}, {320, 48}, {0.5f, 0.5f});
        // The terms.
        Object* fee = Style::element("fee", panel);
        fee->getComponent<RectTransform>()->stretch();
        ContractKit::termLabel(fee, "transterFee", 330, 720);
        ContractKit::termLabel(fee, "salary", 384, 720);
        // refreshView switches the hint only for the transfer fee and the salary, so the hints of
        // these two are turned off here once.
        ContractKit::termLabel(fee, "goalFee", 438, 720)->object().find("hint")->setActive(false);
        ContractKit::termLabel(fee, "assitFee", 492, 720)->object().find("hint")->setActive(false);
        ContractKit::targetsCard(panel, 530, 640, false);
        // The name of a new career's player.
        Object* sign = Style::element("sign", panel);
        sign->getComponent<RectTransform>()->place({0.5f, 1}, {0, -1075}, {560, 80}, {0.5f, 0.5f});
        InputField* input = Style::inputField(sign, "InputField", "");
        input->getComponent<RectTransform>()->stretch();
        // The buttons.
        Object* bottom = Style::element("bottom", panel);
        bottom->getComponent<RectTransform>()->place({0.5f, 1}, {0, -1180}, {660, 96}, {0.5f, 0.5f});
        // Three buttons and two gaps take 200 + 210 + 210 + 2 * 16 = 652 of the bar's 660, so a
        // wider button needs a wider bar.
        auto* row = bottom->addComponent<HorizontalLayoutGroup>();
        row->spacing = 16;
        row->childAlignment = TextAnchor::MiddleCenter;
        Button* close = StandingsKit::keyedButton(bottom, "closeBtn", "back", false, {200, 88});
        Button* nego = StandingsKit::keyedButton(bottom, "negoBtn", "negotiate", false, {210, 88});
        Button* ok = StandingsKit::keyedButton(bottom, "confirmBtn", "signContract", true, {210, 88});
        core::wire(close, v, &ContractDetailView::onClose);
        core::wire(nego, v, &ContractDetailView::confirmNegotiate);
        core::wire(ok, v, &ContractDetailView::onOk);
        Button* back = MenuKit::iconButton(root, "backBtn", MenuIcon::Close, 76, Palette::surface);
        back->getComponent<RectTransform>()->place({1, 1}, {-60, -60}, {76, 76}, {0.5f, 0.5f});
        auto* backSlide = back->object().addComponent<UISlideEffect>();
        backSlide->showEffect = SlideDirection::topToBottom;
        core::wire(back, v, &ContractDetailView::onClose);
        Weak<ContractDetailView> w(v);
        // An attached ContractMoreView takes ESC first; only a view without one closes directly.
        root->addComponent<BackWhenClickESC>()->callBack = [w] {
            if (ContractDetailView* x = w.get()) {
                if (ContractMoreView* m = x->moreView.get())
                    m->onClickBack();
                else
                    x->onClose();
            }
        };
        return root;
    });
    // start and refreshView look elements up by these names, so renaming one above means changing
    // its path here and in them.
    ViewPaths::declare(TEMPLATE,
                       {"Panel", "backBtn", "Panel/simpleInfo/Text", "Panel/simpleInfo/stars", "Panel/status",
                        "Panel/status/Text", "Panel/fee/transterFee", "Panel/fee/salary", "Panel/fee/transterFee/hint",
                        "Panel/fee/salary/hint", "Panel/fee/goalFee", "Panel/fee/assitFee", "Panel/expection",
                        "Panel/expection/cupOrder", "Panel/expection/award/Image/coinTxt", "Panel/sign/InputField",
                        "Panel/bottom/negoBtn", "Panel/bottom/confirmBtn", "Panel/bottom/closeBtn"});
}
