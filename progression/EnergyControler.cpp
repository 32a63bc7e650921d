#include "progression/EnergyControler.h"

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"

#include "core/GameConfig.h"
#include "core/TimeGate.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "services/GMTTimer.h"

#include <algorithm>
#include <cmath>
#include <optional>

void EnergyControler::awake() {
    own_ = eng::claimPersistentInstance(this, instance);
}

void EnergyControler::start() {
    if (own_) startRoutine(recover());
}

void EnergyControler::onDestroy() {
    if (own_ && instance.get() == this) instance.reset();
}

void EnergyControler::destroy() {
    if (EnergyControler* e = instance.get()) eng::Object::destroy(&e->object());
}

void EnergyControler::init(const std::shared_ptr<LeagueStatusVO>& career) {
    if (!instance) eng::Object::create("EnergyControler")->addComponent<EnergyControler>();
    if (EnergyControler* e = instance.get()) e->career = career;
}

int EnergyControler::currentEnergy(const LeagueStatusVO& c) {
    return c.energy;
}

int EnergyControler::energyRecoverTime(const LeagueStatusVO& c) {
    return c.energyRecoverFast ? FAST_RECOVER_SECONDS : GameConfig::ENERGY_RECOVER_SECONDS;
}

float EnergyControler::getProgress(const LeagueStatusVO& c) {
    if (c.energy > GameConfig::TOTAL_ENERGY - 1) return 0;
    const double period = energyRecoverTime(c);
    const double elapsed = TimeGate::elapsed(c.energyBeginTime, GMTTimer::nowLocalSeconds());
    const double part = elapsed - std::trunc(elapsed / period) * period;
    return static_cast<float>(std::clamp(part / period, 0.0, 1.0));
}

int EnergyControler::getLeftTime(const LeagueStatusVO& c) {
    const int period = energyRecoverTime(c);
    if (c.energy > GameConfig::TOTAL_ENERGY - 1) return period;
    const double elapsed = TimeGate::elapsed(c.energyBeginTime, GMTTimer::nowLocalSeconds());
    if (elapsed < 0) return period;
    // In double from the elapsed seconds: going through the float progress loses a second at some
    // whole seconds (5 energy at 1799 s would read 2).
    return period - static_cast<int>(std::trunc(std::fmod(elapsed, static_cast<double>(period))));
}

int EnergyControler::getTotalLeftTime(const LeagueStatusVO& c) {
    const int left = getLeftTime(c);
    const int energy = currentEnergy(c);
    if (energy > GameConfig::TOTAL_ENERGY - 2) return left;
    return left + energyRecoverTime(c) * (GameConfig::TOTAL_ENERGY - 1 - energy);
}

void EnergyControler::addEnergy(LeagueStatusVO& c, int num) {
    c.energy = std::min(c.energy + num, GameConfig::TOTAL_ENERGY);
}

bool EnergyControler::costOneEnergy(LeagueStatusVO& c) {
    if (c.energy <= 0) return false;
    if (c.energy > GameConfig::TOTAL_ENERGY - 1) c.energyBeginTime = GMTTimer::nowLocalSeconds();
    --c.energy;
    return true;
}

bool EnergyControler::settleClocks(LeagueStatusVO& c, double now) {
    // Starts taken on a wrong clock restart from now, and the record keeps that.
    std::optional<double> networkNow;
    if (GMTTimer::isReady()) networkNow = GMTTimer::nowServerSeconds();
    return c.settleClockStamps(networkNow, now);
}

void EnergyControler::tick(LeagueStatusVO& c, double now) {
    const double period = energyRecoverTime(c);
    const double elapsed = now - c.energyBeginTime;
    if (elapsed > 0 && c.energy <= GameConfig::TOTAL_ENERGY - 1 && elapsed >= period) {
        c.energyBeginTime = now;
        // Capped at 6 by addEnergy; the count itself is capped so a clock years ahead cannot wrap it.
        addEnergy(c, static_cast<int>(std::min(std::trunc(elapsed / period), 1000.0)));
        if (LeagueSession::hasInstance()) LeagueSession::instance().onEnergyChange();
    }
    if (c.haveNoLimitEnergyItem && now - c.noLimitEnergyStartTime >= GameConfig::NO_ENERGY_LIMIT_TIME) {
        c.haveNoLimitEnergyItem = false;
        if (LeagueSession::hasInstance()) LeagueSession::instance().onItemExpire();
    }
}

eng::Routine EnergyControler::recover() {
    co_await eng::WaitSeconds{FIRST_CHECK_DELAY};
    for (;;) {
        // A check falls due: its moment on the device clock; the next one is due a check interval of
        // game time after this frame (as WaitSeconds{CHECK_INTERVAL} from here).
        due_.assign(1, GMTTimer::nowLocalSeconds());
        double next = eng::Time::timeD() + CHECK_INTERVAL;
        // The record is neither read nor changed while a save of it is under way. The checks that fall
        // due meanwhile wait for it and then run in turn, each as of its own moment, and the next is due
        // when it would have been: how long the save took changes neither what the checks find nor when
        // the later ones come.
        while (BackgroundSaver::busy()) {
            co_await eng::NextFrame{};
            if (eng::Time::timeD() >= next - 1e-9) {
                due_.push_back(GMTTimer::nowLocalSeconds());
                next = eng::Time::timeD() + CHECK_INTERVAL;
            }
        }
        // The meter ticks the career it was handed; it stops once that career is gone.
        const std::shared_ptr<LeagueStatusVO> c = career.lock();
        if (!c) co_return;
        for (double at : due_) {
            if (settleClocks(*c, at)) CookieForLeague::saveCurrentLeague();
            tick(*c, at);
        }
        co_await eng::WaitUntil{[next] { return eng::Time::timeD() >= next - 1e-9; }};
    }
}
