#pragma once
// Messages by name between the components of one object (and up its
// parents): a component registers a handler for a name on its own object;
// a sender names the message and hands one argument; every registered
// handler of that name on the object runs, in the order registered, and a
// message nobody handles is dropped. The live match announces its events
// this way to the view and the commentary on its object, and list rows tell
// the screen above them that they were tapped.

#include "engine/core/Component.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

/** The handlers registered on one object (added by the first registration). */
class MessageTable : public eng::Component {
public:
    using Handler = std::function<void(const std::any&)>;

    /** Registers a handler of `name` for `receiver`, on the receiver's object. It goes with the receiver. */
    static void listen(eng::Component& receiver, const std::string& name, Handler handler);
    /** Registers a handler whose argument is a T (a message carrying anything else does not reach it). */
    template <class T>
    static void listenFor(eng::Component& receiver, const std::string& name, std::function<void(const T&)> fn) {
        listen(receiver, name, [fn = std::move(fn)](const std::any& a) {
            if (const T* v = std::any_cast<T>(&a)) fn(*v);
        });
    }
    /** Delivers a message to the handlers of that name on the object; the number that ran. */
    static int send(eng::Object& target, const std::string& name, const std::any& arg = {});
    /** Delivers it on the object and on each parent up to the root; the number of handlers that ran. */
    static int sendUpwards(eng::Object& target, const std::string& name, const std::any& arg = {});

    /** Whether a living handler of that name is registered here. */
    bool handles(const std::string& name) const;

private:
    struct Entry {
        eng::LifeRef owner;
        std::string name;
        Handler handler;
    };
    int deliver(const std::string& name, const std::any& arg);
    std::vector<Entry> entries_;
};
