#include "engine/render/Drawable.h"

#include <algorithm>

namespace eng {

namespace {
/** The enabled drawables in enabling order, with holes where some were disabled since the last
 *  compaction (a flip-book shows and hides its poses' meshes many times a frame: a search of the whole
 *  list on every change cost more than the drawing asks of it). */
struct Listed {
    std::vector<Drawable*> v;
    size_t holes = 0;
};
Listed& listed() {
    static Listed l;
    return l;
}
}  // namespace

void Drawable::compactList() {
    Listed& l = listed();
    if (l.holes == 0) return;
    size_t n = 0;
    for (Drawable* d : l.v)
        if (d) {
            d->slot_ = n;
            l.v[n++] = d;
        }
    l.v.resize(n);
    l.holes = 0;
}

const std::vector<Drawable*>& Drawable::all() {
    compactList();
    return listed().v;
}

void Drawable::onEnable() {
    if (slot_ != kUnlisted) return;
    Listed& l = listed();
    // Holes are squeezed out before they outnumber the listed (whether or not anyone draws).
    if (l.holes > l.v.size() / 2) compactList();
    slot_ = l.v.size();
    l.v.push_back(this);
}

void Drawable::unlist() {
    if (slot_ == kUnlisted) return;
    Listed& l = listed();
    l.v[slot_] = nullptr;
    ++l.holes;
    slot_ = kUnlisted;
}

void Drawable::onDisable() {
    unlist();
}

Drawable::~Drawable() {
    unlist();
}

}  // namespace eng
