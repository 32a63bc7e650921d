#include "engine/render/GpuResource.h"

namespace eng {

namespace {
std::function<void(const GpuNames&)>& handler() {
    static std::function<void(const GpuNames&)> h;
    return h;
}
}  // namespace

void setGpuReleaseHandler(std::function<void(const GpuNames&)> fn) {
    handler() = std::move(fn);
}

GpuNames GpuSlot::names() const {
    GpuNames n;
    for (int i = 0; i < 3; ++i) n.ids[i] = ids[i];
    n.kind = kind;
    n.context = context;
    n.bytes = bytes;
    return n;
}

GpuSlot::~GpuSlot() {
    // The names go by value: a GpuSlot copy would hold none (a copied resource owns no GPU names).
    if (uploaded() && handler()) handler()(names());
}

}  // namespace eng
