#include "engine/render/GpuResource.h"

namespace eng {

namespace {
std::function<void(const GpuSlot&)>& handler() {
    static std::function<void(const GpuSlot&)> h;
    return h;
}
} // namespace

void setGpuReleaseHandler(std::function<void(const GpuSlot&)> fn) { handler() = std::move(fn); }

GpuSlot::~GpuSlot() {
    if (uploaded() && handler()) handler()(*this);
}

} // namespace eng
