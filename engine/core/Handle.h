#pragma once
// Weak handles. Anything that keeps a reference to a scene object or a
// component across frames (delayed calls, tweens, routines, event handlers)
// holds a Weak<T>: it reads as empty the moment its target is destroyed, even
// though the memory is only freed at the end of the frame.

#include <memory>

namespace eng {

/** Shared liveness flag of one object or component. */
struct LifeToken {
    bool alive = true;
};

/** Base of everything a weak handle can point at. */
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { token_->alive = false; }

    /** False from the moment destroy is asked for. */
    bool alive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

protected:
    void markDead() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
};

/** A liveness reference without a type: "is the owner still there?". */
class LifeRef {
public:
    LifeRef() = default;
    LifeRef(const Lifetime* l) : token_(l ? l->lifeToken() : nullptr) {}
    /** True when it never had an owner (free-standing) or the owner lives. */
    bool valid() const { return !token_ || token_->alive; }
    bool hasOwner() const { return token_ != nullptr; }

private:
    std::shared_ptr<LifeToken> token_;
};

/** A typed weak handle; get() is null once the target is destroyed. */
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* t) : ptr_(t), token_(t ? t->lifeToken() : nullptr) {}
    template <class U>
    Weak(const Weak<U>& o) : ptr_(o.ptr_), token_(o.token_) {}

    T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Weak& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    template <class U>
    friend class Weak;
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace eng
