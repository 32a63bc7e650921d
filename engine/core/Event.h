#pragma once
// A list of handlers. A handler may name an owner; it is skipped and dropped
// once the owner is gone. Handlers added or removed while the event fires take
// effect for the next firing.

#include "engine/core/Handle.h"

#include <functional>
#include <vector>

namespace eng {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    /** Adds a handler; returns an id for remove(). */
    int add(Fn fn, LifeRef owner = {}) {
        int id = ++nextId_;
        handlers_.push_back({id, std::move(fn), std::move(owner)});
        return id;
    }
    void remove(int id) {
        for (auto& h : handlers_)
            if (h.id == id) h.removed = true;
        compact();
    }
    void clear() {
        for (auto& h : handlers_) h.removed = true;
        compact();
    }
    int count() const {
        int n = 0;
        for (auto& h : handlers_)
            if (!h.removed && h.owner.valid()) ++n;
        return n;
    }
    void operator()(Args... args) {
        ++firing_;
        size_t n = handlers_.size();
        for (size_t i = 0; i < n; ++i) {
            if (handlers_[i].removed) continue;
            if (!handlers_[i].owner.valid()) {
                handlers_[i].removed = true;
                continue;
            }
            Fn fn = handlers_[i].fn;  // copy: the handler may remove itself
            fn(args...);
        }
        --firing_;
        compact();
    }

private:
    struct Handler {
        int id;
        Fn fn;
        LifeRef owner;
        bool removed = false;
    };
    void compact() {
        if (firing_ > 0) return;
        std::erase_if(handlers_, [](const Handler& h) { return h.removed; });
    }
    std::vector<Handler> handlers_;
    int nextId_ = 0;
    int firing_ = 0;
};

}  // namespace eng
