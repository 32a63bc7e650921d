#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

struct RoutineScheduler::Entry {
    uint64_t id = 0;
    Routine::Handle h;
    Weak<Component> owner;
    bool hasOwner = false;
    /** Its owner was not alive and active when it started: each pass looks whether it still is not.
     *  Any other owner's routines are stopped by the owner's own deactivation or destruction (they
     *  stop everything it owns), so a pass has no need to look at it. */
    bool checkOwner = false;
    uint64_t parent = 0;  ///< routine that awaits this one
    bool stopped = false;
    bool running = false;
    bool done = false;
    bool counted = false;  ///< counted in its owner's routines_
    /** What the routine waits for, copied from its promise when it suspended (the passes decide from
     *  these without reaching into the routine's frame; a condition is asked of the frame itself). */
    RoutineWait::Kind kind = RoutineWait::Kind::NextFrame;
    double until = 0;
    uint64_t child = 0;
    uint64_t frame = 0;
};

// Returning from here takes the coroutine to its final suspend point, so resume finishes it like a
// normal end and a waiting parent goes on.
void Routine::promise_type::unhandled_exception() noexcept {
    Log::error("a routine threw an exception; it is stopped");
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

static RoutineScheduler& sched() {
    return Engine::get().routines();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    id = sched().startChild(child, parent);
    // The scheduler's entry owns the child's frame now.
    child = {};
    if (!sched().running(id)) return false;  // finished at once
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, {}, id, Time::frameCount()};
    return true;
}

bool RoutineHandle::running() const {
    return Engine::exists() && id_ != 0 && sched().running(id_);
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
    return id == 0 || !sched().running(id);
}

bool RoutineHandle::Awaiter::await_suspend(Routine::Handle h) {
    // This sets no parent link, so tick resumes the waiting routine, and stopping it leaves the
    // awaited one running.
    h.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, {}, id, Time::frameCount()};
    return true;
}

void WaitSeconds::await_suspend(Routine::Handle h) {
    // The deadline is absolute: 0.5 s awaited at time 2.0 is over at 2.5.
    h.promise().wait = RoutineWait{RoutineWait::Kind::GameSeconds, Time::timeD() + seconds, {}, 0, Time::frameCount()};
}

void WaitRealSeconds::await_suspend(Routine::Handle h) {
    h.promise().wait =
        RoutineWait{RoutineWait::Kind::RealSeconds, Time::unscaledTimeD() + seconds, {}, 0, Time::frameCount()};
}

void NextFrame::await_suspend(Routine::Handle h) {
    h.promise().wait = RoutineWait{RoutineWait::Kind::NextFrame, 0, {}, 0, Time::frameCount()};
}

void EndOfFrame::await_suspend(Routine::Handle h) {
    h.promise().wait = RoutineWait{RoutineWait::Kind::EndOfFrame, 0, {}, 0, Time::frameCount()};
}

void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0, std::move(pred), 0, Time::frameCount()};
}

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    stopAll();
}

RoutineScheduler::Entry* RoutineScheduler::find(uint64_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : it->second;
}

bool RoutineScheduler::running(uint64_t id) const {
    Entry* e = find(id);
    return e && !e->stopped && !e->done;
}

int RoutineScheduler::count() const {
    int n = 0;
    for (auto& e : entries_)
        if (!e->stopped && !e->done) ++n;
    return n;
}

namespace {
/** Whether a routine started now for this owner must have its owner looked at by every pass. */
bool ownerNeedsChecks(const Weak<Component>& owner) {
    Component* o = owner.get();
    return !o || !o->object().activeInHierarchy();
}
}  // namespace

void RoutineScheduler::countIn(Entry* e) {
    if (Component* o = e->owner.get()) {
        ++o->routines_;
        e->counted = true;
    }
}

void RoutineScheduler::countOut(Entry* e) {
    if (!e->counted) return;
    e->counted = false;
    // A destroyed owner keeps its count: every stop of its routines is then a full search, as before.
    if (Component* o = e->owner.get()) --o->routines_;
}

RoutineHandle RoutineScheduler::start(Routine r, Component* owner) {
    Routine::Handle h = r.release();
    if (!h) return {};
    auto e = std::make_unique<Entry>();
    e->id = ++nextId_;
    e->h = h;
    e->owner = owner;
    e->hasOwner = owner != nullptr;
    e->checkOwner = e->hasOwner && ownerNeedsChecks(e->owner);
    countIn(e.get());
    Entry* raw = e.get();
    index_[raw->id] = raw;
    entries_.push_back(std::move(e));
    uint64_t id = raw->id;
    resume(raw);
    compact();
    return RoutineHandle(id);
}

uint64_t RoutineScheduler::startChild(Routine::Handle child, Routine::Handle) {
    // The awaiting parent is the routine running right now.
    Entry* parent = current_;
    auto e = std::make_unique<Entry>();
    e->id = ++nextId_;
    e->h = child;
    if (parent) {
        e->owner = parent->owner;
        e->hasOwner = parent->hasOwner;
        e->checkOwner = e->hasOwner && ownerNeedsChecks(e->owner);
        e->parent = parent->id;
        countIn(e.get());
    }
    Entry* raw = e.get();
    index_[raw->id] = raw;
    entries_.push_back(std::move(e));
    uint64_t id = raw->id;
    resume(raw);  // the parent is running, so an immediate end does not resume it twice
    return id;
}

bool RoutineScheduler::resume(Entry* e) {
    if (e->stopped || e->done) return false;
    Entry* saved = current_;
    current_ = e;
    e->running = true;
    e->h.resume();
    e->running = false;
    current_ = saved;
    if (e->h.done()) {
        finish(e);
        return true;
    }
    if (e->stopped) {
        e->h.destroy();
        e->h = {};
        return true;
    }
    const RoutineWait& w = e->h.promise().wait;
    e->kind = w.kind;
    e->until = w.until;
    e->child = w.child;
    e->frame = w.frame;
    return true;
}

void RoutineScheduler::finish(Entry* e) {
    e->done = true;
    countOut(e);
    if (e->h) {
        e->h.destroy();
        e->h = {};
    }
    // The parent continues in the same pass, without waiting for another frame. It must be
    // suspended on exactly this child: one still running is inside ChildAwaiter::await_suspend,
    // which returns false to let it go on.
    if (e->parent) {
        Entry* p = find(e->parent);
        if (p && !p->stopped && !p->done && !p->running && p->h &&
            p->h.promise().wait.kind == RoutineWait::Kind::Child && p->h.promise().wait.child == e->id)
            resume(p);
    }
}

void RoutineScheduler::stop(uint64_t id) {
    Entry* e = find(id);
    if (!e || e->stopped || e->done) return;
    e->stopped = true;
    countOut(e);
    // Children started by awaiting end with their parent.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->parent == id) stop(entries_[i]->id);
    // A running routine keeps its frame here, and resume destroys it at its next suspension.
    if (!e->running && e->h) {
        e->h.destroy();
        e->h = {};
    }
}

void RoutineScheduler::stopOwner(const Component* owner) {
    // An owner's routines all count in its routines_ (and a destroyed owner's were stopped when it
    // was destroyed): one that owns none has nothing to stop.
    if (owner && owner->routines_ == 0) return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        if (e->hasOwner && !e->stopped && !e->done) {
            Component* o = e->owner.get();
            // Routines whose owner is already gone are stopped along with those of the given
            // owner.
            if (o == owner || o == nullptr) stop(e->id);
        }
    }
    compact();
}

void RoutineScheduler::stopAll() {
    for (size_t i = 0; i < entries_.size(); ++i) stop(entries_[i]->id);
    compact();
}

void RoutineScheduler::tick(bool endOfFrame) {
    ++ticking_;
    const uint64_t frame = Time::frameCount();
    size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        if (e->stopped || e->done || e->running || !e->h) continue;
        if (e->checkOwner) {
            Component* o = e->owner.get();
            if (!o || !o->object().activeInHierarchy()) {
                stop(e->id);
                continue;
            }
        }
        bool go = false;
        if (endOfFrame) {
            go = e->kind == RoutineWait::Kind::EndOfFrame;
        } else {
            bool later = frame > e->frame;
            switch (e->kind) {
                case RoutineWait::Kind::NextFrame:
                    go = later;
                    break;
                case RoutineWait::Kind::GameSeconds:
                    go = later && Time::timeD() >= e->until - 1e-9;
                    break;
                case RoutineWait::Kind::RealSeconds:
                    go = later && Time::unscaledTimeD() >= e->until - 1e-9;
                    break;
                case RoutineWait::Kind::Until: {
                    const RoutineWait& w = e->h.promise().wait;
                    go = later && (!w.pred || w.pred());
                    break;
                }
                case RoutineWait::Kind::Child:
                    go = !running(e->child);
                    break;
                case RoutineWait::Kind::EndOfFrame:
                    go = false;
                    break;
            }
        }
        if (go) resume(e);
    }
    --ticking_;
    compact();
}

void RoutineScheduler::compact() {
    // With a pass or a routine under way, callers further up still hold entry pointers, so erasing
    // waits for a later call.
    if (ticking_ > 0 || current_) return;
    std::erase_if(entries_, [this](const std::unique_ptr<Entry>& e) {
        bool gone = (e->done || e->stopped) && !e->running;
        // Erasing an entry does not destroy a coroutine; for these entries finish, stop or resume
        // has already done so. The index is cleared with the entry so that find returns no
        // dangling pointer.
        if (gone) index_.erase(e->id);
        return gone;
    });
}

}  // namespace eng
