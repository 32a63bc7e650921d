#pragma once
// A list of handlers called in order from a copy of the list, so a handler
// may add or remove handlers (itself included) while it is being called:
// removals and additions take effect from the next call.

#include <functional>
#include <vector>

/** Handlers with ids; add returns the id that remove takes. */
template <class... Args>
class HandlerList {
public:
    using Fn = std::function<void(Args...)>;

    int add(Fn fn) {
        int id = ++nextId_;
        items_.push_back({id, std::move(fn)});
        return id;
    }
    void remove(int id) {
        std::erase_if(items_, [id](const Item& i) { return i.id == id; });
    }
    void clear() { items_.clear(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    /** Calls visit(fn) for each handler of the list as it is now, in order, until visit returns false. */
    template <class V>
    void callEach(V&& visit) const {
        for (const Item& i : items_)
            if (i.fn && !visit(i.fn)) return;
    }
    /** Calls every handler of a copy of the list, in order. */
    void call(Args... args) const {
        std::vector<Item> copy = items_;
        for (const Item& i : copy)
            if (i.fn) i.fn(args...);
    }

private:
    struct Item {
        int id;
        Fn fn;
    };
    std::vector<Item> items_;
    int nextId_ = 0;
};
