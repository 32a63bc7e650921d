/*
 * Sells and gives energy through five rows, redrawn by refreshView() from the career record. The
 * coin, gem and free rows change the record, save it and then raise the session's energy event;
 * the pop-up listens to that event itself, so the redraw, and the closing at full energy, follow
 * from it. The video row does the same from the ad's callback, and the store row redraws after a
 * successful purchase. Closing can be asked for from several places, so closing_ lets it through
 * once and blocks the row handlers meanwhile.
 */
#include "progression/ui/AddEnergyView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/TimeUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "progression/EnergyControler.h"
#include "progression/OtherItemConProxy.h"
#include "progression/ui/ItemArt.h"
#include "services/CoinUtil.h"
#include "services/GemsUtil.h"
#include "services/ui/PurchaseStore.h"
#include "services/ui/ServiceArt.h"
#include "services/ui/ShowAwardADCommand.h"
#include "services/ui/ShowBuyCoinViewCommand.h"
#include "services/ui/ViewKit.h"

#include <cmath>

using namespace eng;
using namespace eng::ui;

namespace {

constexpr int FULL = GameConfig::TOTAL_ENERGY;

// The first catalogue item flagged as lifting the energy limit. With none in the catalogue the row
// stays hidden and a purchase does nothing.
OtherItemVOPtr unlimitedItem() {
    for (const OtherItemVOPtr& o : OtherItemConProxy::instance().itemList())
        if (o->noEnergyLimit) return o;
    return nullptr;
}

}  // namespace

AddEnergyView* AddEnergyView::create() {
    // instance is set in awake() and cleared as soon as closing begins, so a new pop-up can open
    // while the old one is still zooming out.
    if (instance) return nullptr;
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<AddEnergyView>() : nullptr;
}

int AddEnergyView::coinsPerEnergy() {
    const auto& c = CookieForLeague::currentLeagueData();
    LeagueVOPtr l = c ? LeagueConfProxy::instance().getLeagueVOByIndex(c->myLeagueIndex) : nullptr;
    // With no career or no league found the difficulty is 0, which takes the last branch and costs
    // 150, the same as the hardest leagues.
    const int d = l ? l->difficulty : 0;
    return d == 1 ? 50 : d == 2 ? 100 : 150;
}

int AddEnergyView::coinToGems(int coins) {
    // At 50 coins to a gem, 125 coins are 2.5 and become 2, while 175 are 3.5 and become 4.
    // Anything that rounds to 0 still costs 1 gem, so no fill is free. The half-to-even rule comes
    // from nearbyint under the default rounding mode.
    return std::max(1, static_cast<int>(std::nearbyint(static_cast<double>(coins) / GameConfig::coinsPerGem)));
}

void AddEnergyView::awake() {
    instance = this;
}

void AddEnergyView::start() {
    // Subscribes before the first draw, so energy changes from elsewhere, not just from these
    // rows, redraw the pop-up. The handler goes through a weak handle because the event belongs to
    // the session, not to this view.
    Weak<AddEnergyView> self(this);
    sub_ = LeagueSession::instance().onEnergyChange.add(
        [self] {
            if (AddEnergyView* v = self.get()) v->refreshView();
        },
        this);
    refreshView();
    startRoutine(countdown());
}

void AddEnergyView::onDestroy() {
    // sub_ stays -1 if start() never ran, and then there is nothing to remove. hasInstance() keeps
    // the teardown from reaching for a session that is not there.
    if (sub_ >= 0 && LeagueSession::hasInstance()) LeagueSession::instance().onEnergyChange.remove(sub_);
    if (instance.get() == this) instance.reset();
    _destroyed = true;
}

void AddEnergyView::refreshView() {
    const auto& c = CookieForLeague::currentLeagueData();
    Object& r = object();
    const int e = c ? EnergyControler::currentEnergy(*c) : 0;
    // The missing points drive the fill row. With 3 missing at 100 coins each, it shows "+3" and
    // the gem price of 300 coins, which is 6.
    const int m = FULL - e;
    const int per = coinsPerEnergy();
    viewparts::setText(r, "Panel/content/add1/Button/Text", std::to_string(per));
    // With a single point missing the fill would give the same as the one-point row, so it is
    // hidden.
    viewparts::show(r, "Panel/content/addfull", m > 1);
    viewparts::setText(r, "Panel/content/addfull/Button/Text", std::to_string(coinToGems(m * per)));
    viewparts::setText(r, "Panel/content/addfull/Image/Text", "+" + std::to_string(m));
    // The video is offered when an ad is ready and either the user has less than the price of two
    // points or more than one week has passed since the last video. At 100 a point, 199 coins
    // qualify and 200 do not; after a video in week 5 the offer returns for richer users in week
    // 7, not 6.
    const bool adOffer =
        c && ShowAwardADCommand::haveRewardAds() && (c->coin < 2 * per || c->totalWeeks - c->lastWatchADWeek > 1);
    viewparts::show(r, "Panel/content/ad", adOffer);
    // The free fill asks for empty energy, the first season and a gift not yet taken. All three
    // must hold.
    viewparts::show(r, "Panel/content/free", c && !c->gotFreeEnergy && e == 0 && c->season == 1);
    // Nothing is left to add at full energy, so the pop-up closes itself. Without a career the
    // energy counts as 0 and this does not happen.
    if (e > FULL - 1) {
        onClose();
        return;
    }
    const bool unlimited = c && c->haveNoLimitEnergyItem;
    OtherItemVOPtr item = unlimitedItem();
    // Hidden while unlimited energy is already held, and when the catalogue has no such item.
    viewparts::show(r, "Panel/content/noLimit", !unlimited && item);
    if (!unlimited && item) {
        const std::string text = LM::getText("buff_noEnergyLimit");
        // Only the part after the first bar goes on the row; a text without a bar is shown whole.
        const size_t bar = text.find('|');
        viewparts::setText(r, "Panel/content/noLimit/Image/Text",
                           bar == std::string::npos ? text : text.substr(bar + 1));
        viewparts::setText(r, "Panel/content/noLimit/Button/Text", LM::getText("storeBuy"));
    }
}

// Runs on its own beside refreshView(): it rewrites only the time line, once a second, and has no
// end of its own. A missing text or career skips the write but keeps the loop going.
Routine AddEnergyView::countdown() {
    for (;;) {
        const auto& c = CookieForLeague::currentLeagueData();
        if (Text* t = timeTxt.get(); t && c)
            t->setText(
                LM::getText("energyRecoverTime_", TimeUtil::GetTimeString(EnergyControler::getTotalLeftTime(*c))));
        co_await WaitSeconds{1.0f};
    }
}

void AddEnergyView::raiseEnergyChange() {
    LeagueSession::instance().onEnergyChange();
}

// Checks in order: closing, career and room for a point, then the price. Payment and point are
// both in the record before the single save, so one is not saved without the other, and the events
// come last so listeners read the finished state.
void AddEnergyView::onAdd1() {
    if (closing_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    // A point that cannot be added costs nothing.
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c || EnergyControler::currentEnergy(*c) >= FULL) return;
    const int per = coinsPerEnergy();
    if (CoinUtil::coin(*c) < per) {
        // The alert can outlive this pop-up, hence the weak handle. Confirming opens the shop and
        // destroys the pop-up at once, without the zoom or its sound.
        Weak<AddEnergyView> self(this);
        Alert::create(
            LM::getText("noCoinAlert"),
            [self] {
                ShowBuyCoinViewCommand::excute(false, false);
                if (AddEnergyView* v = self.get()) Object::destroy(&v->object());
            },
            {}, true);
        return;
    }
    CoinUtil::changeCoin(*c, -per);
    EnergyControler::addEnergy(*c, 1);
    CookieForLeague::saveCurrentLeague();
    if (LeagueSession::hasInstance()) LeagueSession::instance().onCoinChange();
    // This comes back to refreshView() through the subscription, so the prices and rows are
    // redrawn, and the pop-up closes if this was the last missing point.
    raiseEnergyChange();
    SoundManager::playSound(&SoundManager::energy, 0, 0.9f);
}

void AddEnergyView::onAddFull() {
    if (closing_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    // Counted again at the tap instead of taken from the drawn row, because energy may have
    // recovered since. The price and the points added both use this number: 4 missing at 150 coins
    // make 600 coins, or 12 gems.
    const int missing = FULL - EnergyControler::currentEnergy(*c);
    if (missing <= 0) return;
    const int g = coinToGems(missing * coinsPerEnergy());
    if (GemsUtil::gems(*c) < g) {
        Weak<AddEnergyView> self(this);
        Alert::create(
            LM::getText("noGemAlert"),
            [self] {
                ShowBuyCoinViewCommand::excute(false, true);
                if (AddEnergyView* v = self.get()) Object::destroy(&v->object());
            },
            {}, true);
        return;
    }
    // Same order as for one point: pay, add, save, then tell the listeners.
    GemsUtil::changeGems(*c, -g);
    EnergyControler::addEnergy(*c, missing);
    CookieForLeague::saveCurrentLeague();
    if (LeagueSession::hasInstance()) LeagueSession::instance().onGemChange();
    raiseEnergyChange();
    SoundManager::playSound(&SoundManager::energy, 0, 0.9f);
}

void AddEnergyView::onAd() {
    if (closing_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    if (!ShowAwardADCommand::haveRewardAds()) Alert::create(LM::getText("noAdsForNow"), {}, {}, false);
    // The button goes dead at the first tap, so the same row cannot ask for a second video while
    // one is pending.
    if (Button* b = viewparts::part<Button>(object(), "Panel/content/ad/Button")) b->interactable = false;
    Weak<AddEnergyView> self(this);
    ShowAwardADCommand::excute(
        [self] {
            AddEnergyView* v = self.get();
            const auto& c = CookieForLeague::currentLeagueData();
            // The reward arrives later, when the pop-up or the career may be gone. The point is
            // given only while both are still there.
            if (!v || v->_destroyed || !c) return;
            // The week is noted before the save and the redraw, so both already see the video as
            // watched.
            c->lastWatchADWeek = c->totalWeeks;
            EnergyControler::addEnergy(*c, 1);
            CookieForLeague::saveCurrentLeague();
            v->raiseEnergyChange();
            SoundManager::playSound(&SoundManager::energy, 0, 0.9f);
            // The redraw just above may have closed the pop-up already, if the point filled the
            // energy; closing_ then makes this call do nothing.
            v->onClose();
        },
        0);
}

void AddEnergyView::onAddFree() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (closing_ || !c || c->gotFreeEnergy) return;
    // The flag is set before the save and the event, so a second tap is turned away and the redraw
    // hides the row. The row shows only at zero energy, which is why adding FULL points makes
    // exactly a fill.
    c->gotFreeEnergy = true;
    EnergyControler::addEnergy(*c, FULL);
    CookieForLeague::saveCurrentLeague();
    raiseEnergyChange();
    SoundManager::playSound(&SoundManager::energy, 0, 0.9f);
    SoundManager::playSound(&SoundManager::btnClickSound);
}

void AddEnergyView::onBuyUnlimitEnergy() {
    if (closing_) return;
    OtherItemVOPtr item = unlimitedItem();
    if (!item) return;
    Weak<AddEnergyView> self(this);
    // The store answers later and the pop-up may have closed by then. Nothing is granted here:
    // success only redraws, which hides the row once the record shows the unlimited item.
    PurchaseStore::buyProduct(item->productID, [self](PurchaseStore::Answer a) {
        if (AddEnergyView* v = self.get(); v && a == PurchaseStore::Answer::Success) v->refreshView();
    });
}

void AddEnergyView::onClose() {
    if (closing_) return;
    // Set first, since closing is reached from the button, from refreshView() at full energy and
    // from the ad callback, sometimes twice in a row.
    closing_ = true;
    if (instance.get() == this) instance.reset();
    SoundManager::playSound(&SoundManager::btnClickSound);
    svc::zoomOut(object());
}

// Lays the rows out from a table. The names in it become the paths that refreshView() writes to,
// so the two must change together.
void AddEnergyView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        svc::Popup p = svc::popup(parent, "AddEnergyView", "addEnergyTitle", {640, 960});
        Text* time = Style::text(p.panel, "timeTxt", "", TypeSize::caption, Palette::textMuted);
        time->getComponent<RectTransform>()->place({0.5f, 1}, {0, -150}, {560, 40}, {0.5f, 1});
        Object* content = Style::element("content", p.panel);
        // Five rows of 136 with four gaps of 12 need 728 of the 740 here. Hidden rows leave less
        // to stack.
        content->getComponent<RectTransform>()->place({0.5f, 1}, {0, -200}, {580, 740}, {0.5f, 1});
        auto* col = content->addComponent<VerticalLayoutGroup>();
        col->childControlWidth = true;
        col->childForceExpandWidth = true;
        col->childControlHeight = true;  // each row takes its preferred height
        col->spacing = 12;
        auto* v = p.root->addComponent<AddEnergyView>();
        v->timeTxt = time;
        // One row: its object name, its label's text key, the icon on its button (null when it has
        // no price in coins or gems) and the handler for its button.
        struct RowDef {
            const char* name;
            const char* key;
            std::shared_ptr<Sprite> price;
            void (AddEnergyView::*fn)();
        };
        // The order matters beyond the look: the loop below picks icons, amounts and button texts
        // by index, with 2 the video, 3 the gift and 4 the unlimited offer.
        const RowDef rows[5] = {{"add1", "energyAddOne", MatchDayArt::coin(), &AddEnergyView::onAdd1},
                                {"addfull", "energyFill", ServiceArt::gem(), &AddEnergyView::onAddFull},
                                {"ad", "energyForVideo", nullptr, &AddEnergyView::onAd},
                                {"free", "energyFree", nullptr, &AddEnergyView::onAddFree},
                                {"noLimit", "energyUnlimited", nullptr, &AddEnergyView::onBuyUnlimitEnergy}};
        for (int i = 0; i < 5; ++i) {
            const RowDef& d = rows[i];
            Image* row = Style::image(content, d.name, Palette::surface, Style::roundedSmall());
            row->object().addComponent<LayoutElement>()->preferredHeight = 136;
            Image* img = Style::image(&row->object(), "Image", Color::white(),
                                      i == 4 ? ItemArt::icon("buffs/noEnergyLimit") : MatchDayArt::energy());
            if (i != 4) img->color = Palette::accent;
            img->getComponent<RectTransform>()->place({0, 0.5f}, {20, 0}, {84, 84}, {0, 0.5f});
            Text* label = svc::keyedText(&row->object(), "label", d.key, TypeSize::body, Palette::text,
                                         TextAnchor::MiddleLeft, true);
            // The offer of unlimited energy takes two lines over its description.
            label->getComponent<RectTransform>()->place({0, 1}, {120, i == 4 ? -6.0f : -16.0f},
                                                        {260, i == 4 ? 72.0f : 50.0f}, {0, 1});
            label->bestFit = true;
            label->minFontSize = 20;
            // Only the one-point and video rows have a fixed amount. The fill row's is written by
            // refreshView(), the gift's stays empty, and the last row uses this text for its
            // description.
            Text* amount = Style::text(&img->object(), "Text", i == 2 || i == 0 ? "+1" : "", TypeSize::caption,
                                       Palette::accent, TextAnchor::MiddleLeft, true);
            amount->getComponent<RectTransform>()->place({0, 0.5f}, {100, -22}, {200, 50}, {0, 0.5f});
            // The description is longer than an amount, so it gets a wider box, a muted colour and
            // a size that shrinks to fit, down to 19.
            if (i == 4) {
                amount->getComponent<RectTransform>()->place({0, 0.5f}, {100, -38}, {260, 52}, {0, 0.5f});
                amount->color = Palette::textMuted;
                amount->alignment = TextAnchor::MiddleLeft;
                amount->bestFit = true;
                amount->minFontSize = 19;
            }
            Button* b = Style::button(&row->object(), "Button", "", i == 4 ? ButtonKind::Accent : ButtonKind::Primary,
                                      {180, 80});
            svc::place(&b->object(), {1, 0.5f}, {-20, 0}, {180, 80});
            // Priced rows get an icon here and their number from refreshView(); the video and gift
            // rows get a fixed word; the unlimited row's word also comes from refreshView().
            if (d.price) {
                Image* pi = Style::image(&b->object(), "icon", Color::white(), d.price);
                pi->getComponent<RectTransform>()->place({0, 0.5f}, {14, 0}, {40, 40}, {0, 0.5f});
                pi->raycastTarget = false;
            } else if (i == 2 || i == 3) {
                svc::setText(b->object(), "Text", LM::getText(i == 2 ? "watchVideo" : "energyTake"));
            }
            core::wire(b, v, d.fn);
        }
        core::wire(p.closeBtn, v, &AddEnergyView::onClose);
        return p.root;
    });
    // These paths repeat the names built above and the lookups in refreshView(); a renamed row has
    // to be changed here too.
    ViewPaths::declare(
        TEMPLATE,
        {"Panel", "Panel/timeTxt", "Panel/content/add1", "Panel/content/add1/Button/Text", "Panel/content/addfull",
         "Panel/content/addfull/Button/Text", "Panel/content/addfull/Image/Text", "Panel/content/ad",
         "Panel/content/ad/Button", "Panel/content/free", "Panel/content/noLimit", "Panel/content/noLimit/Button",
         "Panel/content/noLimit/Button/Text", "Panel/content/noLimit/Image/Text", "Panel/closeBtn"});
}
