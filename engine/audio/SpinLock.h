#pragma once
// A spin lock for the handful of instructions that the main thread and the
// audio thread share (copying voice parameters). Never held across a call
// that can block or allocate.

#include <atomic>
#include <thread>

namespace eng {

/** Minimal lock usable with std::lock_guard. */
class SpinLock {
public:
    void lock() noexcept {
        while (flag_.test_and_set(std::memory_order_acquire))
            while (flag_.test(std::memory_order_relaxed)) std::this_thread::yield();
    }
    void unlock() noexcept { flag_.clear(std::memory_order_release); }

private:
    std::atomic_flag flag_ = ATOMIC_FLAG_INIT;
};

}  // namespace eng
