#pragma once
// The renderer as an engine system. With a GL context it draws every enabled
// camera (render-texture cameras first, then by depth), each followed by the
// canvases bound to it, then the overlay canvases, and presents the frame.
// Without one (headless runs, tests) the null renderer does no GPU work but
// still takes the canvases' submissions, so the same scene code runs.

#include "engine/core/Engine.h"

#include <memory>
#include <vector>

namespace eng {

class Camera;
class DrawList2D;
class Texture;
struct AppContext;

/** What the last frame drew. */
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    int overlayLists = 0;
    /** Nothing the frame draws changed since the last drawn one: that frame was presented again and
     *  the figures above are its. */
    bool reused = false;
};

/** What the renderer holds on the GPU right now, by its own count (not the driver's). */
struct GpuStats {
    int textures = 0;       ///< picture textures
    int meshes = 0;         ///< meshes (a vertex array and two buffers each)
    int renderTargets = 0;  ///< render textures (texture, framebuffer, depth buffer)
    uint64_t bytes = 0;     ///< their pixels, mip levels, depth buffers and vertex and index data
    bool operator==(const GpuStats&) const = default;
};

/** The renderer (null or OpenGL ES 3). */
class RenderSystem : public System {
public:
    /** The installed renderer, or null when the engine has none. */
    static RenderSystem* get();
    /** Makes the renderer for a context: OpenGL ES when it has a GL context, null otherwise. */
    static std::unique_ptr<RenderSystem> create(const AppContext& ctx);

    RenderSystem();
    ~RenderSystem() override;

    virtual bool hasGpu() const { return false; }
    /** Queues flat geometry to draw after a camera's scene (null camera: over everything), for this frame only.
     *  Lower orders draw first. The list must live until the end of the frame. */
    void submitOverlay(const Camera* camera, int order, const DrawList2D* list);
    const RenderStats& stats() const { return stats_; }
    /** The GPU objects the renderer holds (none for the null renderer). Names of resources that went
     *  this frame are freed at the start of the next drawn frame. */
    const GpuStats& gpuStats() const { return gpu_; }

    /** Whether frames are drawn (on by default). Off, a frame draws nothing and its overlays are
     *  dropped: a test that looks only at a few frames of a long flow turns it on for those. */
    void setDrawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }

    void render() override;

protected:
    struct Overlay {
        const Camera* camera;
        int order;
        size_t seq;
        const DrawList2D* list;
    };
    /** The overlays of one camera (or of none) in draw order. */
    std::vector<const DrawList2D*> overlaysFor(const Camera* cam) const;
    virtual void drawFrame() {}
    std::vector<Overlay> overlays_;
    RenderStats stats_;
    GpuStats gpu_;
    bool drawing_ = true;
};

}  // namespace eng
