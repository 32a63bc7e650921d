/*
 * Sells replay slots: shows the stored replays against the career's limit and raises that limit
 * for coins or gems. The four add methods hand their amount and price to buy, which checks the
 * career, the limit and the funds before it changes anything, then saves, tells the session and
 * redraws. registerTemplate names the row objects that refreshView later finds by path, so the two
 * must agree. The offers, the prices and the buy methods are separate lists matched by index, and
 * a new offer needs an entry in each.
 */
#include "replay/ui/AddReplaySlotsView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/start/MenuKit.h"
#include "replay/CookieForReplay.h"
#include "replay/ReplayExits.h"
#include "services/CoinUtil.h"
#include "services/GemsUtil.h"

#include <array>

using namespace eng;
using namespace eng::ui;

namespace {
/** The four offers: slots added, in row order. */
constexpr std::array<int, 4> kSlots = {5, 10, 20, 100};

void setText(Object& root, const std::string& path, const std::string& text) {
    // A missing object or one without a Text is skipped silently, so a renamed path shows as an
    // empty label and not as an error.
    if (Object* o = root.find(path))
        if (Text* t = o->getComponent<Text>()) t->setText(text);
}
}  // namespace

AddReplaySlotsView* AddReplaySlotsView::create() {
    Object* o = Templates::instantiate("ui/league/AddReplaySlotsView");
    return o ? o->getComponent<AddReplaySlotsView>() : nullptr;
}

void AddReplaySlotsView::start() {
    // The template creates its labels empty; this first refresh fills them.
    refreshView();
}

void AddReplaySlotsView::refreshView() {
    const auto& record = CookieForLeague::currentLeagueData();
    // With no career loaded the heading reads 0/0, while the offers and prices are still shown.
    const int count = record ? static_cast<int>(CookieForReplay::replayListOf(*record).size()) : 0;
    const int max = record ? record->maxReplays : 0;
    setText(object(), "Panel/top",
            LM::getText("replays") + "(" + std::to_string(count) + "/" + std::to_string(max) + ")");
    // Same order as kSlots. The prices are read from the members at each refresh, so the labels
    // follow the values that the add methods charge.
    const std::array<int, 4> prices = {coins_5, coins_10, coins_20, gems_100};
    for (size_t i = 0; i < kSlots.size(); ++i) {
        const std::string row = "Panel/r" + std::to_string(i);
        setText(object(), row + "/Text", LM::getText("replaySlot_", kSlots[i]));
        setText(object(), row + "/Button/Image/Text", std::to_string(prices[i]));
    }
}

void AddReplaySlotsView::add5() {
    buy(5, coins_5, false);
}
void AddReplaySlotsView::add10() {
    buy(10, coins_10, false);
}
void AddReplaySlotsView::add20() {
    buy(20, coins_20, false);
}
void AddReplaySlotsView::add100() {
    buy(100, gems_100, true);
}

void AddReplaySlotsView::buy(int n, int price, bool gems) {
    const auto& record = CookieForLeague::currentLeagueData();
    if (!record) {
        Log::warn("replay slots: nothing bought, no career is loaded");
        return;
    }
    // The pack is refused whole and not cut to fit: from 150 slots +100 reaches exactly 250 and is
    // allowed, from 155 it would give 255 and is refused.
    if (record->maxReplays + n > MAX_VALUE) {
        Alert::create(LM::getText("replayReachMax", MAX_VALUE), {}, {}, false);
        return;
    }
    const int funds = gems ? GemsUtil::gems(*record) : CoinUtil::coin(*record);
    // Funds equal to the price are enough. On a shortfall nothing has been changed yet, so
    // returning leaves the career as it was.
    if (funds < price) {
        // The alert's action may run after the shop is gone, so it holds the shop weakly.
        Weak<AddReplaySlotsView> self(this);
        Alert::create(
            LM::getText(gems ? "noGemAlert" : "noCoinAlert"),
            [self, gems] {
                // The coin shop is an optional hook and an empty one must not be called. This
                // pop-up closes in both cases, and gems tells the hook which currency ran short.
                if (ReplayExits::openCoinShop)
                    ReplayExits::openCoinShop(gems);
                else
                    Log::info("replay slots: the coin and gem shop is not in this build");
                if (AddReplaySlotsView* v = self.get()) v->close();
            },
            {}, true);
        return;
    }
    // All checks are behind this point, so the limit and the payment change together. The price is
    // passed negated because the change functions add to the balance.
    record->maxReplays += n;
    if (gems)
        GemsUtil::changeGems(*record, -price);
    else
        CoinUtil::changeCoin(*record, -price);
    // Saved after both changes, so the stored career pairs the higher limit with the reduced
    // balance.
    CookieForLeague::saveCurrentLeague();
    // A session is optional here. Its handlers run after the save and so see the final balance and
    // limit.
    if (LeagueSession::hasInstance()) {
        LeagueSession& s = LeagueSession::instance();
        if (gems)
            s.onGemChange();
        else
            s.onCoinChange();
        s.onReplaySlotChange();
    }
    SoundManager::playSound(&SoundManager::pruchaseSuccess);
    // Redraws the heading with the raised limit; the pop-up stays open for another purchase.
    refreshView();
}

void AddReplaySlotsView::close() {
    // The close button, the Escape handler and the alert's action can all arrive here, and only
    // the first call destroys the object.
    if (closing_) return;
    closing_ = true;  // the close button plays its own click
    Object::destroy(&object());
}

void AddReplaySlotsView::registerTemplate() {
    Templates::add("ui/league/AddReplaySlotsView", [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "AddReplaySlotsView", "replaySlots", {620, 760});
        // The slot count under the title.
        Text* top = Style::text(p.panel, "top", "", TypeSize::body, Palette::textMuted);
        RectTransform::of(&top->object())->place({0.5f, 1}, {0, -150}, {540, 48}, {0.5f, 0.5f});
        auto* view = p.root->addComponent<AddReplaySlotsView>();
        Weak<AddReplaySlotsView> w(view);
        using Fn = void (AddReplaySlotsView::*)();
        // Indexed like kSlots, so row i calls the method that buys kSlots[i] slots.
        const std::array<Fn, 4> buys = {&AddReplaySlotsView::add5, &AddReplaySlotsView::add10,
                                        &AddReplaySlotsView::add20, &AddReplaySlotsView::add100};
        for (size_t i = 0; i < kSlots.size(); ++i) {
            Image* row = Style::image(p.panel, "r" + std::to_string(i), Palette::surface, Style::roundedSmall());
            // Rows step 124 down from -230 and are 104 high, which leaves 20 between them; the
            // fourth starts at -602 and ends at -706, inside the 760 of the pop-up.
            RectTransform::of(&row->object())
                ->place({0.5f, 1}, {0, -230 - static_cast<float>(i) * 124}, {540, 104}, {0.5f, 1});
            row->raycastTarget = false;
            Text* label =
                Style::text(&row->object(), "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
            // The right inset of 214 covers the button's 184 and its 16 margin, leaving 14 between
            // label and button.
            RectTransform::of(&label->object())->stretch(28, 0, 214, 0);
            // On two lines when one is too short (long words in Spanish or Italian), never under the button.
            label->bestFit = true;
            label->minFontSize = 20;
            Button* b = Style::button(&row->object(), "Button", "", ButtonKind::Primary, {184, 76});
            RectTransform::of(&b->object())->place({1, 0.5f}, {-16, 0}, {184, 76}, {1, 0.5f});
            // The button's own caption is removed because the price is a separate text under the
            // mark, at the path Button/Image/Text that refreshView fills.
            if (Object* caption = b->object().find("Text")) Object::destroy(caption);
            // The price with a coin (gold) or a gem (blue) before it.
            Image* mark =
                Style::image(&b->object(), "Image", i == 3 ? Palette::info : Palette::accent, Style::circle());
            RectTransform::of(&mark->object())->place({0, 0.5f}, {14, 0}, {34, 34}, {0, 0.5f});
            mark->raycastTarget = false;
            Text* price = Style::text(&mark->object(), "Text", "", TypeSize::body, Palette::textDark,
                                      TextAnchor::MiddleLeft, true);
            // Anchored to the mark's right edge, so the price keeps its gap of 12 if the mark is
            // moved.
            RectTransform::of(&price->object())->place({1, 0.5f}, {12, 0}, {140, 60}, {0, 0.5f});
            // A copy for this row: the listener outlives the loop and the local array, so it
            // captures the method pointer by value.
            const Fn f = buys[i];
            b->onClick.add(
                [w, f] {
                    if (AddReplaySlotsView* v = w.get()) (v->*f)();
                },
                LifeRef(view));
        }
        p.closeBtn->onClick.add(
            [w] {
                if (AddReplaySlotsView* v = w.get()) v->close();
            },
            LifeRef(view));
        p.root->addComponent<BackWhenClickESC>()->callBack = [w] {
            if (AddReplaySlotsView* v = w.get()) v->close();
        };
        return p.root;
    });
    // Lists the paths refreshView writes to, plus the close button; renaming a row or its children
    // means changing this list too.
    ViewPaths::declare(
        "ui/league/AddReplaySlotsView",
        {"Panel/top", "Panel/r0/Text", "Panel/r1/Text", "Panel/r2/Text", "Panel/r3/Text", "Panel/r0/Button/Image/Text",
         "Panel/r1/Button/Image/Text", "Panel/r2/Button/Image/Text", "Panel/r3/Button/Image/Text", "Panel/closeBtn"});
}
