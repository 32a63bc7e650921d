#pragma once
// The GPU side of a mesh or texture: names the renderer made for it and the
// CPU version it last uploaded. A resource destroyed while the renderer runs
// queues its names for deletion on the next frame; with no renderer (headless)
// nothing is ever uploaded.

#include <cstdint>
#include <functional>

namespace eng {

/** The GPU names a resource holds, as handed back when it goes (a plain value: copies keep the names). */
struct GpuNames {
    uint32_t ids[3] = {0, 0, 0};  ///< buffers or texture/framebuffer names, renderer-defined
    int kind = 0;                 ///< renderer-defined: what the names are
    uint32_t context = 0;         ///< which GL context made the names
    uint64_t bytes = 0;           ///< GPU memory they hold, as the renderer counts it
};

/** GPU names of one resource (owned by the renderer, stored with the resource). */
struct GpuSlot {
    uint32_t ids[3] = {0, 0, 0};   ///< buffers or texture/framebuffer names, renderer-defined
    uint64_t uploadedVersion = 0;  ///< the resource's version at the last upload (0: never)
    int kind = 0;                  ///< renderer-defined: what the names are
    uint32_t context = 0;          ///< which GL context made the names (a new context starts afresh)
    uint64_t bytes = 0;            ///< GPU memory of the last upload, as the renderer counts it
    uint64_t opaqueVersion = 0;    ///< the picture's version when the renderer last looked at its alpha (0: never)
    bool opaque = false;           ///< then: every pixel fully opaque
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}  ///< a copy owns no GPU names
    GpuSlot& operator=(const GpuSlot&) { return *this; }
    ~GpuSlot();
    bool uploaded() const { return ids[0] != 0; }
    /** The names this slot holds, to be freed. */
    GpuNames names() const;
};

/** Set by the renderer: frees the names of a slot whose resource goes. */
void setGpuReleaseHandler(std::function<void(const GpuNames&)> fn);

}  // namespace eng
