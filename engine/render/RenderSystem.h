#pragma once
// The renderer as an engine system. With a GL context it draws every enabled
// camera (render-texture cameras first, then by depth), each followed by the
// canvases bound to it, then the overlay canvases, and presents the frame.
// Without one (headless runs, tests) the null renderer does no GPU work but
// still takes the canvases' submissions, so the same scene code runs.

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <compare>
#include <cstdint>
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

/** One pipeline state a draw runs under: what a GL driver compiles a shader variant for the first
 *  time it is drawn with (Mesa's software renderer takes milliseconds per variant). The program, its
 *  blend, depth and cull state and the sampled picture's kind: filter, wrap, mipmaps and whether
 *  each side is a power of two. Canvas (flat) draws always blend alpha with no depth or culling. */
struct DrawState {
    enum class Program : uint8_t { Mesh, Flat };
    Program program = Program::Mesh;
    BlendMode blend = BlendMode::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    CullMode cull = CullMode::Back;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    bool mipmaps = false;
    bool potWidth = true;
    bool potHeight = true;
    auto operator<=>(const DrawState&) const = default;

    /** The state of a canvas draw of a picture of this kind. */
    static DrawState flat(FilterMode filter, WrapMode wrap, bool mipmaps, bool potWidth, bool potHeight);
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
    /** The GL renderer leaves out what a later opaque picture over the whole frame hides (a menu's own
     *  backdrop over the background behind every menu): the pixels are the same either way. Off, it
     *  draws everything (the pixel-identity tests compare the two). */
    static inline bool skipHidden = true;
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

    /** The distinct draw states the frames drawn so far used, in the order first used (none for the
     *  null renderer); a picture is known by its sampling, not by itself. */
    const std::vector<DrawState>& drawStates() const { return drawStates_; }
    /** Has the driver ready the states a later screen will draw: each drawn frame from now on first
     *  draws a few of those not used yet (at most kWarmDrawsPerFrame) as one pixel into a private
     *  1 × 1 target that never reaches the screen, until all are done. Replaces what is still
     *  queued. The null renderer does nothing. */
    void warmUp(std::vector<DrawState> states);
    /** States queued by warmUp and not drawn yet. */
    size_t warmUpLeft() const { return warmQueue_.size(); }
    static constexpr size_t kWarmDrawsPerFrame = 2;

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
    /** Counts a state a visible draw used. */
    void noteState(const DrawState& s) {
        if (s != lastState_ || drawStates_.empty()) {
            lastState_ = s;
            if (std::find(drawStates_.begin(), drawStates_.end(), s) == drawStates_.end()) drawStates_.push_back(s);
        }
    }
    std::vector<Overlay> overlays_;
    std::vector<DrawState> drawStates_;
    DrawState lastState_;
    /** What warmUp queued, first to draw first; the GL renderer drops those already drawn. */
    std::vector<DrawState> warmQueue_;
    RenderStats stats_;
    GpuStats gpu_;
    bool drawing_ = true;
};

}  // namespace eng
