/*
 * Keeps named handlers in a table component on the receiver's object, which the first listen()
 * adds. send() looks that table up and deliver() runs the matches; sendUpwards() repeats this on
 * each parent and does not stop where a handler was found.
 */
#include "core/behaviours/MessageTable.h"

#include "engine/core/Object.h"

void MessageTable::listen(eng::Component& receiver, const std::string& name, Handler handler) {
    MessageTable* t = receiver.object().getOrAddComponent<MessageTable>();
    t->entries_.push_back({eng::LifeRef(&receiver), name, std::move(handler)});
}

int MessageTable::deliver(const std::string& name, const std::any& arg) {
    // Copy the matching handlers first: one may register or destroy others while it runs.
    std::vector<Entry> due;
    // Handlers registered during this delivery are not in the copy and first hear the next
    // message.
    for (const Entry& e : entries_)
        if (e.name == name && e.owner.valid()) due.push_back(e);
    int n = 0;
    for (Entry& e : due) {
        // An earlier handler may have destroyed this owner since the copy was made.
        if (!e.owner.valid()) continue;
        e.handler(arg);
        ++n;
    }
    // Entries of dead owners are swept here whatever their name; until then handles() skips them.
    std::erase_if(entries_, [](const Entry& e) { return !e.owner.valid(); });
    return n;
}

int MessageTable::send(eng::Object& target, const std::string& name, const std::any& arg) {
    if (!target.alive()) return 0;
    MessageTable* t = target.getComponent<MessageTable>();
    return t ? t->deliver(name, arg) : 0;
}

int MessageTable::sendUpwards(eng::Object& target, const std::string& name, const std::any& arg) {
    int n = 0;
    for (eng::Object* o = &target; o; o = o->parent()) n += send(*o, name, arg);
    return n;
}

bool MessageTable::handles(const std::string& name) const {
    for (const Entry& e : entries_)
        if (e.name == name && e.owner.valid()) return true;
    return false;
}
