#pragma once
// Resumable per-frame routines as C++20 coroutines. A routine is a member
// function returning Routine, started by its owning component:
//
//   Routine MyView::intro() {
//       co_await WaitSeconds{0.3f};         // game time: stands still at time scale 0
//       co_await WaitRealSeconds{0.1f};     // real time
//       co_await NextFrame{};
//       co_await WaitUntil{[this] { return ready; }};
//       co_await other();                   // runs another routine to its end
//   }
//   startRoutine(intro());
//
// A routine runs at once up to its first wait, and is resumed by the engine
// after the frame's updates (EndOfFrame waits: after rendering). It stops
// when its owner is destroyed or its object becomes inactive.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Component;

/** What a suspended routine is waiting for. */
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, Child } kind = Kind::NextFrame;
    double until = 0;            ///< for the timed waits
    std::function<bool()> pred;  ///< for Until
    uint64_t child = 0;          ///< for Child
    uint64_t frame = 0;          ///< the frame in which it suspended
};

/** The return type of a routine function. Move-only; hand it to startRoutine. */
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(h_); }

    /** Awaiting a routine starts it as a child and waits for its end. */
    struct ChildAwaiter {
        Handle child;
        uint64_t id = 0;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

private:
    Handle h_;
};

/** Identifies a started routine; running() is false once it ended or was stopped. */
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    bool running() const;
    uint64_t id() const { return id_; }
    explicit operator bool() const { return running(); }

    struct Awaiter {
        uint64_t id;
        bool await_ready() const noexcept;
        bool await_suspend(Routine::Handle h);
        void await_resume() noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{id_}; }

private:
    uint64_t id_ = 0;
};

/** Waits the given seconds of game time (at least one frame). */
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};

/** Waits the given seconds of real (unscaled) time (at least one frame). */
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};

/** Waits until the next frame's routine pass. */
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};

/** Waits until this frame has been rendered. */
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};

/** Waits until the condition holds (checked once per frame, from the next frame). */
struct WaitUntil {
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};

/** Runs routines; owned by the engine. */
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    /** Starts a routine for an owner (null: free-standing); runs it to its first wait. */
    RoutineHandle start(Routine r, Component* owner);
    void stop(uint64_t id);
    void stopOwner(const Component* owner);
    void stopAll();
    bool running(uint64_t id) const;
    int count() const;

    /** Resumes routines whose wait is over: the update pass, or the end-of-frame pass. */
    void tick(bool endOfFrame);

    // Used by the awaiters.
    uint64_t startChild(Routine::Handle child, Routine::Handle parent);

private:
    struct Entry;
    Entry* find(uint64_t id) const;
    bool resume(Entry* e);
    void finish(Entry* e);
    /** The entry counts among its owner's routines from its start to its end. */
    static void countIn(Entry* e);
    static void countOut(Entry* e);
    void compact();
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<uint64_t, Entry*> index_;
    Entry* current_ = nullptr;
    uint64_t nextId_ = 0;
    int ticking_ = 0;
};

}  // namespace eng
