#pragma once
// Where a service seam keeps the implementation in use: this computer's
// unless one was installed (a platform build, a test's scripted one).

#include <memory>

/** The implementation of a seam T in use. */
template <class T>
class ServiceSlot {
public:
    using Factory = std::unique_ptr<T> (*)();
    explicit ServiceSlot(Factory desktop) : desktop_(desktop), impl_(desktop()) {}
    T& get() { return *impl_; }
    /** Installs an implementation; null goes back to this computer's. */
    void set(std::unique_ptr<T> impl) { impl_ = impl ? std::move(impl) : desktop_(); }

private:
    Factory desktop_;
    std::unique_ptr<T> impl_;
};
