#pragma once
// What the league and cup end-of-round runners share: the worker, the
// per-frame poll, the hand-back with what happened, and the callback.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include "core/career/MatchResult.h"
#include "core/data/World.h"
#include "simulation/RoundOutcome.h"
#include "simulation/RoundWorker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class LeagueStatusVO;

/**
 * A short-lived component on an object of its own that finishes one round of the career it was given.
 * Its first frame prepares what the worker needs (prepare) and starts the worker once no other round
 * worker runs; each frame it polls the done flag and, once the worker is done and ready() agrees, hands
 * the round back on the main thread (complete, then the round's own steps), gives what happened to the
 * caller's follow-ups (a dropped round: an outcome that played nothing) and goes. It never hands back in
 * the frame the worker started, however fast the worker was: the frame of the hand-back depends on the
 * worker's speed only when it is still at work a frame later, and a fixed-step run, which waits for the
 * worker before each frame, hands back on the same frame every time. It holds the career without
 * keeping it alive: a round whose career has gone (another career was loaded) is dropped, and without a
 * career it never starts. It shows nothing: the mails, kits, save and overlay after the round are the
 * follow-ups' (runRoundFollowUps). On its destruction (also early, with a scene change) it frees its
 * kind's slot, drops a round that was not handed back (never half-applied) and calls back.
 */
class EndOfRoundRunner : public eng::Component {
public:
    std::weak_ptr<LeagueStatusVO> career;  ///< the career whose round this is
    std::optional<World> world;            ///< the world it was started in; the worker reads it
    float _startTime = 0;                  ///< real seconds since start-up when the worker was started
    std::optional<MatchResult> myResult;   ///< the user's result of this round, or none
    int round = 0;                         ///< the round to finish
    RoundFollowUps followUps;              ///< run with what happened at the hand-back, or none
    std::function<void()> callBack;        ///< called when the runner goes, or none
    bool saveNow = true;                   ///< the follow-ups save the career after the round
    RoundWorker worker;

    void start() override;
    void update() override;
    void onDestroy() override;

protected:
    /** Makes a runner of kind T on a new object of that name and puts it in slot; with the slot taken,
     *  the error line "there have been a <name> running" and none. */
    template <class T>
    static T* make(const char* name, eng::Weak<T>& slot, const World& world,
                   const std::shared_ptr<LeagueStatusVO>& career, std::optional<MatchResult> result, int round,
                   RoundFollowUps followUps, std::function<void()> callBack, bool saveNow) {
        if (slot) {
            logRefused(name);
            return nullptr;
        }
        T* r = newObject(name)->template addComponent<T>();
        slot = r;
        r->career = career;
        r->world.emplace(world);
        r->myResult = std::move(result);
        r->round = round;
        r->followUps = std::move(followUps);
        r->callBack = std::move(callBack);
        r->saveNow = saveNow;
        return r;
    }
    static void logRefused(const char* name);
    static eng::Object* newObject(const char* name);

    /** Main thread, first frame: loads what the worker reads. */
    virtual void prepare() {}
    /** The worker's work on the copy of the career; it captures what it needs by value, so the worker
     *  never reads the runner. */
    virtual RoundWorker::Job job() const = 0;
    /** Whether the completion may run now that the worker is done. */
    virtual bool ready() const { return true; }
    /** Main thread, after the worker's records were taken over: the round's own steps; what happened. */
    virtual RoundOutcome handBack(LeagueStatusVO& record) = 0;
    /** Frees the kind's instance slot when it holds this runner. */
    virtual void releaseInstance() = 0;

private:
    void tryBegin();
    bool completed_ = false;
    uint64_t workerFrame_ = 0;  ///< the frame in which the worker was started
};
