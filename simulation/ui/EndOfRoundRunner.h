#pragma once
// What the league and cup end-of-round runners share: the busy overlay, the
// worker, the per-frame poll, the hand-back and the callback.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include "simulation/MatchResult.h"
#include "simulation/RoundWorker.h"

#include <functional>
#include <optional>

class LeagueStatusVO;

/**
 * A short-lived component on an object of its own that finishes one round. Its first frame opens the
 * busy overlay when asked, prepares what the worker needs (prepare) and starts the worker once no other
 * round worker runs; each frame it polls the done flag and, once the worker is done and ready() agrees,
 * hands the round back on the main thread (complete), then goes and closes the overlay. On its
 * destruction (also early, with a scene change) it frees its kind's slot, drops a round that was not
 * handed back (never half-applied) and calls back.
 */
class EndOfRoundRunner : public eng::Component {
public:
    float _startTime = 0;                 ///< real seconds since start-up when the worker was started
    std::optional<MatchResult> myResult;  ///< the user's result of this round, or none
    int round = 0;                        ///< the round to finish
    std::function<void()> callBack;       ///< called when the runner goes, or none
    bool showLoading = true;              ///< show the busy overlay while working
    bool saveNow = true;                  ///< save the career after the round
    RoundWorker worker;

    void start() override;
    void update() override;
    void onDestroy() override;

protected:
    /** Makes a runner of kind T on a new object of that name and puts it in slot; with the slot taken,
     *  the error line "there have been a <name> running" and none. */
    template <class T>
    static T* make(const char* name, eng::Weak<T>& slot, std::optional<MatchResult> result, int round,
                   std::function<void()> callBack, bool showLoading, bool saveNow) {
        if (slot) {
            logRefused(name);
            return nullptr;
        }
        T* r = newObject(name)->template addComponent<T>();
        slot = r;
        r->myResult = std::move(result);
        r->round = round;
        r->callBack = std::move(callBack);
        r->showLoading = showLoading;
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
    /** Main thread, after the worker's records were taken over: the round's own steps. */
    virtual void handBack(LeagueStatusVO& record) = 0;
    /** Frees the kind's instance slot when it holds this runner. */
    virtual void releaseInstance() = 0;

private:
    void tryBegin();
    bool completed_ = false;
};
