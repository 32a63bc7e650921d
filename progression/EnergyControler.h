#pragma once
// The energy meter: how many career matches the player can start in a row.
// A career holds at most 6 energy; a match start spends one, and one comes
// back for every 30 minutes of device time (15 with the fast-recovery item)
// while energy is below 6. The unlimited-energy item lets matches start
// without spending energy for 24 hours of device time.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

class LeagueStatusVO;

/**
 * The meter's rules (static, on the career they are handed) and the recovery clock: a persistent
 * component on its own object "EnergyControler", made when the career hub wakes and destroyed when the
 * career is left, that ticks the career the hub hands it (the career in memory). Times are the device's
 * local seconds (GMTTimer::nowLocalSeconds). Main thread.
 */
class EnergyControler : public eng::Component {
public:
    /** Seconds of a recovery period with the fast-recovery item. */
    static constexpr int FAST_RECOVER_SECONDS = 900;
    /** Game seconds before the first check, and between two checks. */
    static constexpr float FIRST_CHECK_DELAY = 0.03f;
    static constexpr float CHECK_INTERVAL = 1.0f;

    static inline eng::Weak<EnergyControler> instance;
    /** The career the meter ticks; the checks stop once it is gone. */
    std::weak_ptr<LeagueStatusVO> career;

    /** Makes the meter when there is none, and has it tick that career (the career hub does when it
     *  wakes, with the career in memory). */
    static void init(const std::shared_ptr<LeagueStatusVO>& career);
    /** Destroys the meter's object when one exists. */
    static void destroy();

    /** The career's energy. */
    static int currentEnergy(const LeagueStatusVO& c);
    /** The recovery period: 900 s with the fast-recovery item, else 1800 s. */
    static int energyRecoverTime(const LeagueStatusVO& c);
    /** How far the running period is, 0..1; 0 when energy is above 5. */
    static float getProgress(const LeagueStatusVO& c);
    /** Whole seconds until the next point: the whole period when energy is above 5 or the device clock
     *  stands before the period's begin. */
    static int getLeftTime(const LeagueStatusVO& c);
    /** Seconds until energy is full. */
    static int getTotalLeftTime(const LeagueStatusVO& c);
    /** Adds energy, capped at 6. Saves nothing and raises no notification (callers save and raise
     *  onEnergyChange). */
    static void addEnergy(LeagueStatusVO& c, int num);
    /** Spends one point: false (no change) at 0; from 6 the recovery clock starts now. Saves nothing
     *  (true: the career changed, the caller saves). */
    static bool costOneEnergy(LeagueStatusVO& c);
    /** The first step of a check at local time now: the career's time-gate starts that lie more than a
     *  day ahead restart from now (LeagueStatusVO::settleClockStamps, the network ones against the
     *  network clock once it is ready). True when one changed: the caller saves. */
    static bool settleClocks(LeagueStatusVO& c, double now);
    /** The rest of a check of the recovery clock at local time now (after settleClocks): whole periods
     *  passed since the begin add their points (the part of a period already run is dropped) and the
     *  clock restarts; the unlimited-energy item ends 24 h after its purchase. */
    static void tick(LeagueStatusVO& c, double now);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    /** The checks, one every CHECK_INTERVAL of game time. The checks that fall due while the career is
     *  being saved wait for the save and then tick in turn, each with the device time at which it fell
     *  due, and the next is due when it would have been without the save: a slow save never costs the
     *  player any recovery time, and a fast one never gives any. */
    eng::Routine recover();
    bool own_ = false;
    std::vector<double> due_;  ///< the device times of the checks that are due (recover)
};
