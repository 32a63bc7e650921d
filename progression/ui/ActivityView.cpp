/*
 * Builds the hub's three rows, keeps their badges and status texts current, and sends a tap on to
 * the next screen. A tile's index is its row's place in the list, and the names, countdowns and
 * taps all rely on that order. The two daily tiles each run a routine that ticks once a second
 * until the wait is over, while the events tile is filled once at the start. Leaving goes through
 * hide(), whose flag stops further taps, and the next screen is scheduled to open when the
 * slide-out time has passed.
 */
#include "progression/ui/ActivityView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/TimeGate.h"
#include "core/TimeUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/GameHint.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "modes/EventUtil.h"
#include "progression/ui/ActivityRender.h"
#include "progression/ui/DailyAwardView.h"
#include "services/GMTTimer.h"
#include "services/ui/ConnectInternetView.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

namespace {

// Each key serves twice: as the text key of the tile's title and as the name of its row object.
// The order fixes the tile indexes 0, 1 and 2 used below.
const char* const TILE_KEYS[3] = {"dailyAward", "coinKick", "events"};
// The wait between two claims or two training runs, in seconds: 24 hours.
constexpr double CD = 86400;

/** The badge's pulse, kept on the badge's object. */
struct Badge {
    // The running pulse is killed and the scale put back to 1 first, so a second call neither
    // stacks pulses nor leaves the badge stuck at a size between 1 and 1.2. A badge that is not
    // ready stays still at half opacity; a missing tile or badge is skipped.
    static void set(Object* tile, bool ready) {
        Image* go = tile ? viewparts::part<Image>(*tile, "Panel/go") : nullptr;
        if (!go) return;
        Tweens::killTweensOf(&go->object().transform());
        go->object().transform().setLocalScale(Vec3(1, 1, 1));
        go->color = ready ? Palette::primary : Color(1, 1, 1, 0.5f);
        if (ready) Tweens::scale(go->object().transform(), Vec3(1.2f, 1.2f, 1), 0.5f).setLoops(-1, true);
    }
};

}  // namespace

ActivityView* ActivityView::create() {
    // The waits are measured on the network clock, so the hub is not built without it. The
    // prompt's callback asks again, because the prompt can end with the clock still not ready;
    // create() is then not called again and the career hub opens instead.
    if (!GMTTimer::isReady()) {
        ConnectInternetView::create([] {
            if (GMTTimer::isReady())
                ActivityView::create();
            else
                screenLinks().careerHub();
        });
        return nullptr;
    }
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<ActivityView>() : nullptr;
}

void ActivityView::awake() {
    instance = this;
}

void ActivityView::onDestroy() {
    // A newer hub may already have put itself in instance, so a hub clears the entry only when it
    // is its own.
    if (instance.get() == this) instance.reset();
}

// Only the upper bound is checked, so dex must not be negative. Callers get null for a missing
// list or row and skip that tile.
Object* ActivityView::tile(int dex) const {
    Object* list = const_cast<ActivityView*>(this)->object().find("Panel/list");
    return list && dex < list->childCount() ? list->child(dex) : nullptr;
}

void ActivityView::start() {
    for (int i = 0; i < 3; ++i)
        if (Object* t = tile(i)) viewparts::setText(*t, "Panel/nameTxt", LM::getText(TILE_KEYS[i]));
    // A countdown already running for the tile is stopped first, so two routines do not write to
    // the same text.
    if (_corForDailyAward) stopRoutine(_corForDailyAward);
    _corForDailyAward = startRoutine(tileCountdown(0));
    if (_corForCoinKick) stopRoutine(_corForCoinKick);
    _corForCoinKick = startRoutine(tileCountdown(1));
    Object* events = tile(2);
    if (!events) return;
    // Without a career the badge stays off, the count is 0 and the tile says there are no events.
    const auto& career = CookieForLeague::currentLeagueData();
    Badge::set(events, career && EventUtil::haveEvent(*career));
    const int n = career ? EventUtil::eventNum(*career) : 0;
    if (Text* t = viewparts::part<Text>(*events, "Panel/time/timeTxt")) {
        t->setText(n > 0 ? LM::getText("eventsNum_", n) : LM::getText("noEvent"));
        t->color = n > 0 ? Palette::primary : Palette::text;
    }
}

// Starts with the badge off, then works out the remaining time afresh on each pass instead of
// counting down a stored number, so a late tick causes no drift. With 86,000 seconds elapsed, 400
// are left; from 86,400 on, the result is held at 0, the badge is switched on and the routine
// ends.
Routine ActivityView::tileCountdown(int dex) {
    Object* t = tile(dex);
    if (!t) co_return;
    Badge::set(t, false);
    Text* txt = viewparts::part<Text>(*t, "Panel/time/timeTxt");
    for (;;) {
        // The career is fetched again after each wait and not held across it, since it may be gone
        // by the next tick; the routine then ends.
        const auto& c = CookieForLeague::currentLeagueData();
        if (!c) co_return;
        const double last = dex == 0 ? c->lastGotDailyAwardTime : c->lastTrainTime;
        const double left = std::max(0.0, CD - TimeGate::elapsed(last, GMTTimer::nowServerSeconds()));
        if (left <= 0) {
            if (txt) {
                txt->setText(LM::getText(dex == 0 ? "canGetAward" : "ready"));
                txt->color = Palette::primary;
            }
            Badge::set(t, true);
            co_return;
        }
        if (txt) {
            // Rounding up keeps the text from reading zero while time is left: 0.4 seconds still
            // shows as 1.
            txt->setText(TimeUtil::GetTimeString(static_cast<int64_t>(std::ceil(left))));
            txt->color = Palette::text;
        }
        co_await WaitSeconds{1.0f};
    }
}

void ActivityView::onClickRender(int dex) {
    // Once the hub is on its way out, a second tap must not schedule a second screen.
    if (hiding_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    if (dex == 0) {
        // A refused tap returns before hide(), so the hub stays open under the hint. The events
        // tile does the same below the needed level.
        if (DailyAwardView::leftSeconds() > 0) {
            GameHint::create(LM::getText("getAfterCDDown"), Color::red());
            return;
        }
        // The next screen waits for hideDuration, the same time after which hide() destroys the
        // hub, so the two do not overlap for long.
        DelayCall::call([] { DailyAwardView::create(false); }, hideDuration);
    } else if (dex == 1) {
        DelayCall::call([] { screenLinks().coinKick(); }, hideDuration);
    } else if (dex == 2) {
        const auto& career = CookieForLeague::currentLeagueData();
        // No career counts as level 1, which is below EVENT_LEVEL and so is refused.
        if ((career ? ExpUtil::currentLevel(*career) : 1) < EVENT_LEVEL) {
            GameHint::create(LM::getText("eventLevelNeed", EVENT_LEVEL), Color::red());
            return;
        }
        DelayCall::call([] { screenLinks().eventList(); }, hideDuration);
    }
    hide();
}

void ActivityView::hide() {
    if (hiding_) return;
    // The flag is set before anything else, so taps, close() and the back key do nothing during
    // the slide.
    hiding_ = true;
    if (auto* cv = getComponent<Canvas>()) cv->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>()) s->hide(false);
    for (UIZoomEffect* z : object().getComponentsInChildren<UIZoomEffect>()) z->hide(false);
    LeagueSession::instance().slidingUI();
    // The hub can be destroyed by other means before the delay ends; the weak handle then turns
    // the late call into nothing.
    Weak<ActivityView> self(this);
    Tweens::delayedCall(this, hideDuration, [self] {
        if (ActivityView* v = self.get()) Object::destroy(&v->object());
    });
}

void ActivityView::close() {
    // hide() has the same test, but without this one a second close would still schedule the
    // career hub again.
    if (hiding_) return;
    hide();
    DelayCall::call([] { screenLinks().careerHub(); }, hideDuration);
}

// The object names given here are the paths that tile(), start() and the countdown look up, so a
// rename has to be made in both places.
void ActivityView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        svc::Popup p = svc::popup(parent, "ActivityView", "activities", {640, 760});
        Object* list = Style::element("list", p.panel);
        // Three rows of 150 with two gaps of 18 need 486, which fits in the 510 given here.
        list->getComponent<RectTransform>()->place({0.5f, 1}, {0, -150}, {560, 3 * 170}, {0.5f, 1});
        auto* col = list->addComponent<VerticalLayoutGroup>();
        col->childControlWidth = true;
        col->childForceExpandWidth = true;
        col->childControlHeight = true;  // each row takes its preferred height
        col->spacing = 18;
        const std::shared_ptr<Sprite> icons[3] = {MatchDayArt::coin(), MatchDayArt::ball(), MatchDayArt::starFull()};
        for (int i = 0; i < 3; ++i) {
            Object* row = Style::element(TILE_KEYS[i], list);
            row->addComponent<LayoutElement>()->preferredHeight = 150;
            Image* card = Style::image(row, "Panel", Palette::surface, Style::roundedSmall());
            card->getComponent<RectTransform>()->stretch();
            Image* ic = Style::image(&card->object(), "icon", Color::white(), icons[i]);
            ic->getComponent<RectTransform>()->place({0, 0.5f}, {24, 0}, {96, 96}, {0, 0.5f});
            // The icon, texts and badge take no raycasts, so a tap on them lands on the card
            // beneath.
            ic->raycastTarget = false;
            Text* n = Style::text(&card->object(), "nameTxt", "", TypeSize::heading, Palette::text,
                                  TextAnchor::MiddleLeft, true);
            n->getComponent<RectTransform>()->place({0, 1}, {140, -14}, {344, 56}, {0, 1});
            n->bestFit = true;  // "Allenamento giornaliero" comes down a little to stay on one line
            n->minFontSize = 24;
            n->raycastTarget = false;
            Object* time = Style::element("time", &card->object());
            // The status or countdown under the title, on up to two lines.
            time->getComponent<RectTransform>()->place({0, 0}, {140, 10}, {344, 76}, {0, 0});
            Text* tt = Style::text(time, "timeTxt", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft);
            tt->getComponent<RectTransform>()->stretch();
            tt->bestFit = true;
            tt->minFontSize = 20;
            tt->raycastTarget = false;
            Image* go = Style::image(&card->object(), "go", Palette::primary, Style::circle());
            go->getComponent<RectTransform>()->place({1, 0.5f}, {-40, 0}, {40, 40}, {0.5f, 0.5f});
            go->raycastTarget = false;
            // The tap handler sits on the row itself, a direct child of the list, because its
            // index among its siblings is the tile number. Another child placed before the rows
            // would shift all three.
            row->addComponent<ActivityRender>();
        }
        auto* v = p.root->addComponent<ActivityView>();
        core::wire(p.closeBtn, v, &ActivityView::close);
        // The back key takes the same way out as the close button, through a weak handle in case
        // the view has gone.
        p.root->addComponent<BackWhenClickESC>()->callBack = [w = Weak<ActivityView>(v)] {
            if (ActivityView* x = w.get()) x->close();
        };
        return p.root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel/list", "Panel/closeBtn"});
}
