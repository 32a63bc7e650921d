/*
 * Decides for each badge or hint whether it shows, from the career in memory, saved flags, the
 * network clock or the device language. The activity and event badges poll in a routine and change
 * only their group's alpha, so their objects stay active and the routine can go on. The others
 * decide once in start and switch their whole object off.
 */
#include "core/ui/behaviours/Badges.h"

#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"

#include "core/Cookie.h"
#include "core/GameConfig.h"
#include "core/TimeGate.h"
#include "core/career/CookieForLeague.h"
#include "modes/EventUtil.h"
#include "services/GMTTimer.h"
#include "simulation/StatisticsUtil.h"

#include <cctype>

using eng::ui::CanvasGroup;

namespace {

/** A daily thing whose last time is `last` is due: the network clock is ready, the career is past its
 *  first-season quiet rounds, and `cooldown` seconds of network time have passed. */
bool dailyDue(double LeagueStatusVO::*last, int cooldown) {
    // Without a career or a ready clock nothing is due. The member pointer picks which timestamp
    // to test, so both daily checks share these rules.
    const auto& r = CookieForLeague::currentLeagueData();
    if (!r || !GMTTimer::isReady()) return false;
    // Season 1 is quiet up to and including round 3; round 4, or round 1 of season 2, passes.
    if (r->season == 1 && r->round <= ShowWhenHaveActivity::FIRST_SEASON_QUIET_ROUNDS) return false;
    return TimeGate::elapsed((*r).*last, GMTTimer::nowServerSeconds()) >= cooldown;
}

void showGroup(eng::Component& c, bool on) {
    c.object().getOrAddComponent<CanvasGroup>()->alpha = on ? 1.0f : 0.0f;
}

}  // namespace

bool ShowWhenHaveActivity::trainingReady() {
    return dailyDue(&LeagueStatusVO::lastTrainTime, GameConfig::COIN_KICK_CD_SECONDS);
}

bool ShowWhenHaveActivity::dailyAwardReady() {
    return dailyDue(&LeagueStatusVO::lastGotDailyAwardTime, GameConfig::DAILY_AWARD_CD_SECONDS);
}

bool ShowWhenHaveActivity::haveActivity() {
    // The quiet rounds do not hold back an event match, which can light the badge by itself.
    return trainingReady() || dailyAwardReady() || ShowWhenHaveEvent::eventOpen();
}

void ShowWhenHaveActivity::start() {
    _canvasGroup = object().getOrAddComponent<CanvasGroup>();
    // Transparent until the first check, so the badge does not flash up before its state is known.
    _canvasGroup->alpha = 0;
    startRoutine(poll());
}

eng::Routine ShowWhenHaveActivity::poll() {
    co_await eng::WaitSeconds{FIRST_CHECK};
    for (;;) {
        if (CanvasGroup* g = _canvasGroup.get()) g->alpha = haveActivity() ? 1.0f : 0.0f;
        co_await eng::WaitSeconds{CHECK_EVERY};
    }
}

bool ShowWhenHaveEvent::eventOpen() {
    const auto& c = CookieForLeague::currentLeagueData();
    return c && EventUtil::haveEvent(*c);
}

void ShowWhenHaveEvent::start() {
    startRoutine(poll());
}

eng::Routine ShowWhenHaveEvent::poll() {
    for (;;) {
        // Checks at once, before the first wait, so the group is set as soon as the routine runs.
        showGroup(*this, eventOpen());
        co_await eng::WaitSeconds{CHECK_EVERY};
    }
}

void ShowWhenHaveSkillPoints::start() {
    const auto& career = CookieForLeague::currentLeagueData();
    // Read only at start: points gained or spent later do not change this object.
    if (!career || StatisticsUtil::enableSkills(*career) <= 0) object().setActive(false);
}

bool ShowWhenPolish::systemIsPolish() {
    const std::string locale = eng::Device::systemLanguage();
    // Accepts "pl", "PL" and "pl-PL" but not a longer word such as "pls". The length tests come
    // first, so no missing character is read, and the casts keep tolower and isalpha within their
    // valid range.
    return locale.size() >= 2 && std::tolower(static_cast<unsigned char>(locale[0])) == 'p' &&
           std::tolower(static_cast<unsigned char>(locale[1])) == 'l' &&
           (locale.size() == 2 || !std::isalpha(static_cast<unsigned char>(locale[2])));
}

void ShowWhenPolish::start() {
    const bool polish = systemIsPolish();
    if (needShowWHenPolish) {
        if (!polish && !GameConfig::IS_DEBUG) object().setActive(false);
    } else if (polish) {
        object().setActive(false);
    }
}

void ShopHint::start() {
    if (Cookie::seeWCPack()) object().setActive(false);
}

void CanSeeTeamInfoHint::start() {
    const auto& r = CookieForLeague::currentLeagueData();
    // The null test must precede the round test. Round 7 still hides the hint; round 8 lets it
    // show.
    if (Cookie::teamInfoHint() || !r || r->round < FROM_ROUND) object().setActive(false);
}

void CanSeeTeamInfoHint::onClick() {
    Cookie::setTeamInfoHint(true);
    object().setActive(false);
}
