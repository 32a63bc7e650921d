// The OpenGL ES 3.0 renderer. Every frame is drawn into an off-screen colour
// and depth target the size of the window, then copied to the window and
// presented; screenshots read that target, so they always show the last
// finished frame.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Drawable.h"
#include "engine/render/FrameGrab.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stb/stb_image_write.h>

namespace eng {

namespace {

constexpr int kMeshSlot = 1;
constexpr int kTextureSlot = 2;
constexpr int kTargetSlot = 3;

const char* kMeshVS = R"(#version 300 es
layout(location=0) in vec3 aPos;
layout(location=1) in vec3 aNormal;
layout(location=2) in vec2 aUV;
layout(location=3) in vec4 aColor;
uniform mat4 uMVP;
uniform mat4 uModel;
uniform vec4 uUVTransform;
out vec2 vUV;
out vec4 vColor;
out vec3 vNormal;
void main() {
    vUV = aUV * uUVTransform.xy + uUVTransform.zw;
    vColor = aColor;
    vNormal = mat3(uModel) * aNormal;
    gl_Position = uMVP * vec4(aPos, 1.0);
})";

const char* kMeshFS = R"(#version 300 es
precision mediump float;
in vec2 vUV;
in vec4 vColor;
in vec3 vNormal;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform int uLit;
uniform int uVertexColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 oColor;
void main() {
    vec4 c = uColor * texture(uTex, vUV);
    if (uVertexColor == 1) c *= vColor;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float d = max(dot(n, -uLightDir), 0.0);
        c.rgb *= uAmbient + uLightColor * d;
    }
    oColor = c;
})";

const char* kFlatVS = R"(#version 300 es
layout(location=0) in vec2 aPos;
layout(location=1) in vec2 aUV;
layout(location=2) in vec4 aColor;
uniform vec4 uViewport;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    vec2 p = (aPos - uViewport.xy) / uViewport.zw * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
})";

const char* kFlatFS = R"(#version 300 es
precision mediump float;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUV) * vColor; })";

GLuint compile(GLenum kind, const char* src) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::error(cat("shader does not compile: ", log));
    }
    return s;
}

GLuint link(const char* vs, const char* fs) {
    GLuint p = glCreateProgram();
    GLuint v = compile(GL_VERTEX_SHADER, vs), f = compile(GL_FRAGMENT_SHADER, fs);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::error(cat("shader program does not link: ", log));
    }
    return p;
}

struct MeshVertex {
    float px, py, pz, nx, ny, nz, u, v;
    uint32_t rgba;
};

/** The attributes of a MeshVertex (position, normal, uv, colour) on the bound vertex array, as the mesh
 *  program reads them. */
void meshVertexLayout() {
    const GLsizei st = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, st, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, st, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, st, reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, st, reinterpret_cast<void*>(32));
}

/** The attributes of a Vertex2D (position, uv, colour) on the bound vertex array, as the canvas program
 *  reads them. */
void canvasVertexLayout() {
    const GLsizei st = sizeof(Vertex2D);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, st, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, st, reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, st, reinterpret_cast<void*>(16));
}

bool powerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

/** The sampling part of a draw's state: the picture's filter, wrap, mipmaps and sides. */
void sampling(const Texture* t, DrawState& s) {
    if (!t) t = Texture::white().get();
    if (t->isRenderTarget()) {
        s.filter = FilterMode::Bilinear;  // as ensureRenderTarget makes it
        s.wrap = WrapMode::Clamp;
        s.mipmaps = false;
    } else {
        s.filter = t->filter;
        s.wrap = t->wrap;
        s.mipmaps = t->mipmaps && t->filter == FilterMode::Bilinear;
    }
    s.potWidth = powerOfTwo(t->width());
    s.potHeight = powerOfTwo(t->height());
}

DrawState meshState(const Material& m) {
    DrawState s;
    s.blend = m.blend;
    s.depthTest = m.depthTest;
    s.depthWrite = m.depthWrite;
    s.cull = m.cull;
    sampling(m.texture.get(), s);
    return s;
}

DrawState flatState(const Texture* t) {
    DrawState s = DrawState::flat(FilterMode::Bilinear, WrapMode::Clamp, false, true, true);
    sampling(t, s);
    return s;
}

/** The texture parameters bindTexture gives a picture of this sampling. */
void setSampling(FilterMode filter, WrapMode wrap, bool mip) {
    const GLint mag = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mip ? GL_LINEAR_MIPMAP_LINEAR : mag);
    const GLint w = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

/** Names queued for deletion by resources that went away (deleted at the next frame). */
std::vector<GpuNames>& pendingDeletes() {
    static std::vector<GpuNames> v;
    return v;
}

/** Counts GL contexts: names made under an earlier one are stale and are made again. */
uint32_t g_context = 0;

/** Forgets names made under another context (they died with it). */
bool current(GpuSlot& s) {
    if (s.uploaded() && s.context != g_context) {
        s.ids[0] = s.ids[1] = s.ids[2] = 0;
        s.uploadedVersion = 0;
    }
    return s.uploaded();
}

/** Where the frame's drawing starts: at the last quad that hides the whole frame (an opaque picture
 *  over every pixel), which makes everything drawn on the frame before it invisible. */
struct Cut {
    bool found = false;
    size_t camera = 0;  ///< its camera's place in the frame's cameras; their count: the screen's own lists
    size_t list = 0, command = 0;
    uint32_t firstIndex = 0;  ///< the quad's first index in its list
};

class GLRenderer : public RenderSystem {
public:
    explicit GLRenderer(void* window) : window_(window) {
        ++g_context;
        meshProg_ = link(kMeshVS, kMeshFS);
        flatProg_ = link(kFlatVS, kFlatFS);
        glUseProgram(meshProg_);
        glUniform1i(glGetUniformLocation(meshProg_, "uTex"), 0);
        uMVP_ = glGetUniformLocation(meshProg_, "uMVP");
        uModel_ = glGetUniformLocation(meshProg_, "uModel");
        uUV_ = glGetUniformLocation(meshProg_, "uUVTransform");
        uColor_ = glGetUniformLocation(meshProg_, "uColor");
        uLit_ = glGetUniformLocation(meshProg_, "uLit");
        uVC_ = glGetUniformLocation(meshProg_, "uVertexColor");
        uLightDir_ = glGetUniformLocation(meshProg_, "uLightDir");
        uLightColor_ = glGetUniformLocation(meshProg_, "uLightColor");
        uAmbient_ = glGetUniformLocation(meshProg_, "uAmbient");
        glUseProgram(flatProg_);
        glUniform1i(glGetUniformLocation(flatProg_, "uTex"), 0);
        uFlatViewport_ = glGetUniformLocation(flatProg_, "uViewport");
        glGenVertexArrays(1, &flatVao_);
        glGenBuffers(1, &flatVbo_);
        glGenBuffers(1, &flatIbo_);
        glBindVertexArray(flatVao_);
        glBindBuffer(GL_ARRAY_BUFFER, flatVbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, flatIbo_);
        canvasVertexLayout();
        glBindVertexArray(0);
        primeMipmaps();
        setGpuReleaseHandler([](const GpuNames& n) {
            if (n.context == g_context) pendingDeletes().push_back(n);
        });
        setScreenshotHandler([this](const std::string& path) { return writeScreenshot(path); });
        FrameGrab::setGrabber([this] { return grabFrame(); });
        Log::info(cat("renderer: ", reinterpret_cast<const char*>(glGetString(GL_RENDERER)), ", ",
                      reinterpret_cast<const char*>(glGetString(GL_VERSION))));
    }

    ~GLRenderer() override {
        setScreenshotHandler(nullptr);
        FrameGrab::setGrabber(nullptr);
        setGpuReleaseHandler(nullptr);
        // Resources that outlive the renderer (shared statics) keep stale names;
        // the context goes with the window, which frees them.
        deleteTarget();
        endWarmUp();
        glDeleteProgram(meshProg_);
        glDeleteProgram(flatProg_);
        glDeleteBuffers(1, &flatVbo_);
        glDeleteBuffers(1, &flatIbo_);
        glDeleteVertexArrays(1, &flatVao_);
        pendingDeletes().clear();
    }

    bool hasGpu() const override { return true; }

protected:
    void drawFrame() override {
        flushDeletes();
        warmSome();
        const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
        ensureTarget(w, h);
        std::vector<Camera*> cams = Camera::allCameras();
        std::stable_partition(cams.begin(), cams.end(), [](Camera* c) { return c->targetTexture != nullptr; });
        const Cut cut = skipHidden ? findCut(cams, w, h) : Cut{};
        if (sameAsLastFrame(cams, w, h, cut)) {
            // The target already holds exactly this frame (a screen left alone): present it again.
            const int drawn = stats_.overlayLists;
            stats_ = lastStats_;
            stats_.overlayLists = drawn;
            stats_.reused = true;
            present(w, h);
            return;
        }
        // The frame starts dark so areas no camera covers do not show old pixels.
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        for (size_t i = 0; i < cams.size(); ++i) {
            if (cut.found && !cams[i]->targetTexture && i < cut.camera) {
                ++stats_.cameras;  // all it would draw on the frame is hidden
                continue;
            }
            drawCamera(*cams[i], cut.found && i == cut.camera ? &cut : nullptr);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, w, h);
        glDisable(GL_SCISSOR_TEST);
        drawOverlays(nullptr, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                     cut.found && cut.camera == cams.size() ? &cut : nullptr);
        present(w, h);
        frameDrawn_ = true;
        lastStats_ = stats_;
        std::swap(lastFrame_, frame_);
        lastFrameValid_ = frameValid_;
    }

private:
    void present(int w, int h) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (window_) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
    }

    /** Appends raw bytes to the description of the frame being drawn. */
    void note(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        frame_.insert(frame_.end(), b, b + n);
    }
    template <class T>
    void note(const T& v) {
        note(&v, sizeof v);
    }
    /** Notes a list for the frame's description; false when it shows something that may change
     *  without its list changing (a render target). A picture not on the GPU as it is now (new, or
     *  changed) makes the frame one to draw (uploaded_ false). */
    bool noteList(const DrawList2D& l, size_t hiddenCommands = 0) {
        note(l.vertices.size());
        note(l.vertices.data(), l.vertices.size() * sizeof(Vertex2D));
        note(l.indices.size());
        note(l.indices.data(), l.indices.size() * sizeof(uint32_t));
        note(l.commands.size());
        for (size_t ci = 0; ci < l.commands.size(); ++ci) {
            const DrawCmd2D& c = l.commands[ci];
            const Texture* t = c.texture ? c.texture : Texture::white().get();
            if (t->isRenderTarget()) return false;
            // A picture made where a freed one was is not uploaded yet, so its frame is drawn (one hidden
            // under a cut is never drawn, so it need not be).
            if (ci >= hiddenCommands && (!current(t->gpu) || t->gpu.uploadedVersion != t->version())) uploaded_ = false;
            note(t);
            note(t->version());
            note(c.firstIndex);
            note(c.indexCount);
        }
        return true;
    }
    /** Whether this frame would draw exactly what the target holds from the last drawn frame: the same
     *  size, cameras that draw no scene and no render target, each with the same viewport and clear,
     *  and the same canvas lists over pictures already uploaded as they are. A frame with any scene
     *  object to draw is always drawn. Describes the frame for the next one either way. */
    bool sameAsLastFrame(const std::vector<Camera*>& cams, int w, int h, const Cut& cut) {
        frame_.clear();
        uploaded_ = true;
        frameValid_ = describeFrame(cams, w, h, cut);
        return frameValid_ && uploaded_ && lastFrameValid_ && frameDrawn_ && frame_ == lastFrame_;
    }
    bool describeFrame(const std::vector<Camera*>& cams, int w, int h, const Cut& cut) {
        note(w);
        note(h);
        // The commands of list li at camera place p that the cut hides (all of them before it).
        auto hidden = [&cut](size_t p, size_t li) -> size_t {
            if (!cut.found || p > cut.camera || (p == cut.camera && li > cut.list)) return 0;
            return p == cut.camera && li == cut.list ? cut.command : SIZE_MAX;
        };
        for (size_t p = 0; p < cams.size(); ++p) {
            Camera* c = cams[p];
            if (c->targetTexture) return false;
            for (Drawable* d : Drawable::all())
                if (d->isActiveAndEnabled() && c->drawsLayer(d->object().layer)) return false;
            const Rect vp = c->pixelRect();
            note(vp);
            note(c->clearFlags);
            note(c->backgroundColor);
            const std::vector<const DrawList2D*> lists = overlaysFor(c);
            note(lists.size());
            for (size_t li = 0; li < lists.size(); ++li)
                if (!noteList(*lists[li], hidden(p, li))) return false;
        }
        const std::vector<const DrawList2D*> lists = overlaysFor(nullptr);
        note(lists.size());
        for (size_t li = 0; li < lists.size(); ++li)
            if (!noteList(*lists[li], hidden(cams.size(), li))) return false;
        return true;
    }

    /** Whether every pixel of a picture is fully opaque (looked at once per version of it). */
    bool opaquePicture(const Texture* t) {
        if (!t) return true;  // white
        if (t->isRenderTarget() || t->pending()) return false;
        GpuSlot& s = t->gpu;
        if (s.opaqueVersion != t->version()) {
            const std::vector<uint8_t>& px = t->pixels();
            bool all = !px.empty();
            for (size_t i = 3; all && i < px.size(); i += 4) all = px[i] == 255;
            s.opaque = all;
            s.opaqueVersion = t->version();
        }
        return s.opaque;
    }

    /** Whether indices q..q+5 of a list are a quad of fully opaque corners (two triangles over one
     *  upright rectangle, as addQuad makes them) covering the whole w x h frame. */
    static bool coversFrame(const DrawList2D& l, size_t q, int w, int h) {
        const uint32_t* i = &l.indices[q];
        if (i[0] != i[3] || i[2] != i[4]) return false;
        const uint32_t corner[4] = {i[0], i[1], i[2], i[5]};
        for (uint32_t k : corner)
            if (k >= l.vertices.size() || (l.vertices[k].rgba >> 24) != 255) return false;
        const Vertex2D &a = l.vertices[corner[0]], &b = l.vertices[corner[1]], &c = l.vertices[corner[2]],
                       &d = l.vertices[corner[3]];
        // Corners in order around the edge: opposite corners differ in both x and y, neighbours in one.
        if (a.x == c.x || a.y == c.y || b.x == d.x || b.y == d.y) return false;
        const bool abShareX = a.x == b.x, abShareY = a.y == b.y;
        if (abShareX == abShareY) return false;
        if (abShareX ? (b.y != c.y || c.x != d.x || d.y != a.y) : (b.x != c.x || c.y != d.y || d.x != a.x))
            return false;
        const float x0 = std::min(a.x, c.x), x1 = std::max(a.x, c.x), y0 = std::min(a.y, c.y), y1 = std::max(a.y, c.y);
        return x0 <= 0 && y0 <= 0 && x1 >= static_cast<float>(w) && y1 >= static_cast<float>(h);
    }

    /** The frame's last cut, if it has one and nothing after it depends on what is left out: every camera
     *  after it that draws something of a scene clears the depth first. */
    Cut findCut(const std::vector<Camera*>& cams, int w, int h) {
        Cut cut;
        auto fullFrame = [w, h](const Rect& vp) {
            return vp.x <= 0 && vp.y <= 0 && vp.xMax() >= static_cast<float>(w) && vp.yMax() >= static_cast<float>(h);
        };
        for (size_t p = 0; p <= cams.size(); ++p) {
            const Camera* c = p < cams.size() ? cams[p] : nullptr;
            if (c && c->targetTexture) continue;
            if (c && !fullFrame(c->pixelRect())) continue;
            const std::vector<const DrawList2D*> lists = overlaysFor(c);
            for (size_t li = 0; li < lists.size(); ++li) {
                const DrawList2D& l = *lists[li];
                for (size_t ci = 0; ci < l.commands.size(); ++ci) {
                    const DrawCmd2D& cmd = l.commands[ci];
                    if (cmd.indexCount < 6 || !opaquePicture(cmd.texture)) continue;
                    for (size_t q = cmd.firstIndex; q + 6 <= cmd.firstIndex + cmd.indexCount; q += 6)
                        if (coversFrame(l, q, w, h)) cut = {true, p, li, ci, static_cast<uint32_t>(q)};
                }
            }
        }
        if (!cut.found) return cut;
        for (size_t p = cut.camera + 1; p < cams.size(); ++p) {
            const Camera* c = cams[p];
            if (c->targetTexture || c->clearFlags != ClearFlags::Nothing) continue;
            for (Drawable* d : Drawable::all())
                if (d->isActiveAndEnabled() && c->drawsLayer(d->object().layer)) return Cut{};
        }
        return cut;
    }

    void flushDeletes() {
        for (const GpuNames& n : pendingDeletes()) releaseNames(n);
        pendingDeletes().clear();
    }

    /** Frees the names of a resource and takes them off the count. */
    void releaseNames(const GpuNames& n) {
        if (n.kind == kMeshSlot) {
            glDeleteVertexArrays(1, &n.ids[0]);
            glDeleteBuffers(2, &n.ids[1]);
            --gpu_.meshes;
        } else if (n.kind == kTextureSlot) {
            glDeleteTextures(1, &n.ids[0]);
            --gpu_.textures;
        } else if (n.kind == kTargetSlot) {
            glDeleteTextures(1, &n.ids[0]);
            glDeleteFramebuffers(1, &n.ids[1]);
            glDeleteRenderbuffers(1, &n.ids[2]);
            --gpu_.renderTargets;
        }
        gpu_.bytes -= n.bytes;
    }

    /** Sets the bytes a slot holds after an upload, keeping the total. */
    void account(GpuSlot& s, uint64_t bytes) {
        gpu_.bytes = gpu_.bytes - s.bytes + bytes;
        s.bytes = bytes;
    }

    void ensureTarget(int w, int h) {
        if (fbo_ && w == tw_ && h == th_) return;
        deleteTarget();
        tw_ = w;
        th_ = h;
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(2, rbo_);
        glBindRenderbuffer(GL_RENDERBUFFER, rbo_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, rbo_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rbo_[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rbo_[1]);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::error("the frame target is incomplete");
        frameDrawn_ = false;
    }

    void deleteTarget() {
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        if (rbo_[0]) glDeleteRenderbuffers(2, rbo_);
        fbo_ = 0;
        rbo_[0] = rbo_[1] = 0;
    }

    /** The last finished frame's pixels, opaque, rows bottom first; empty before the first frame. */
    std::vector<uint8_t> readPixels() {
        if (!fbo_ || !frameDrawn_) return {};
        std::vector<uint8_t> px(static_cast<size_t>(tw_) * static_cast<size_t>(th_) * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, tw_, th_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
        return px;
    }

    /** The last finished frame as a texture (GL rows run bottom-up, as a texture's do). */
    std::shared_ptr<Texture> grabFrame() {
        std::vector<uint8_t> px = readPixels();
        if (px.empty()) return nullptr;
        auto t = std::make_shared<Texture>();
        t->setPixels(tw_, th_, std::move(px));
        t->name = "screenshot";
        return t;
    }

    ScreenshotResult writeScreenshot(const std::string& path) {
        std::vector<uint8_t> px = readPixels();
        if (px.empty()) return ScreenshotResult::NoFrame;
        // GL rows run bottom-up; a PNG's run top-down.
        const int stride = tw_ * 4;
        errno = 0;
        int ok = stbi_write_png(path.c_str(), tw_, th_, 4,
                                px.data() + static_cast<size_t>(stride) * static_cast<size_t>(th_ - 1), -stride);
        if (ok) return ScreenshotResult::Written;
        Log::warn("cannot write the screenshot " + path + (errno ? std::string(": ") + std::strerror(errno) : ""));
        return ScreenshotResult::WriteFailed;
    }

    // ---- Resources

    void bindTexture(const Texture* t) {
        if (!t) t = Texture::white().get();
        if (t->isRenderTarget()) {
            ensureRenderTarget(*static_cast<const RenderTexture*>(t));
            glBindTexture(GL_TEXTURE_2D, t->gpu.ids[0]);
            return;
        }
        GpuSlot& s = t->gpu;
        if (!current(s)) {
            glGenTextures(1, &s.ids[0]);
            s.kind = kTextureSlot;
            s.context = g_context;
            s.bytes = 0;
            ++gpu_.textures;
        }
        glBindTexture(GL_TEXTURE_2D, s.ids[0]);
        if (s.uploadedVersion != t->version()) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         t->pixels().empty() ? nullptr : t->pixels().data());
            const bool mip = t->mipmaps && t->filter == FilterMode::Bilinear;
            if (mip) glGenerateMipmap(GL_TEXTURE_2D);
            setSampling(t->filter, t->wrap, mip);
            s.uploadedVersion = t->version();
            const uint64_t px = static_cast<uint64_t>(t->width()) * static_cast<uint64_t>(t->height()) * 4;
            account(s, mip ? px * 4 / 3 : px);
        }
    }

    void ensureRenderTarget(const RenderTexture& rt) {
        GpuSlot& s = rt.gpu;
        if (current(s) && s.uploadedVersion == rt.version()) return;
        if (s.uploaded()) releaseNames(s.names());
        s.bytes = 0;
        ++gpu_.renderTargets;
        GLint prevFbo = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prevFbo);
        s.kind = kTargetSlot;
        s.context = g_context;
        glGenTextures(1, &s.ids[0]);
        glBindTexture(GL_TEXTURE_2D, s.ids[0]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt.width(), rt.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &s.ids[1]);
        glGenRenderbuffers(1, &s.ids[2]);
        glBindRenderbuffer(GL_RENDERBUFFER, s.ids[2]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, rt.width(), rt.height());
        glBindFramebuffer(GL_FRAMEBUFFER, s.ids[1]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.ids[0], 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s.ids[2]);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(prevFbo));
        s.uploadedVersion = rt.version();
        account(s, static_cast<uint64_t>(rt.width()) * static_cast<uint64_t>(rt.height()) * 8);  // colour + depth
    }

    void bindMesh(const Mesh& m) {
        GpuSlot& s = m.gpu;
        if (!current(s)) {
            s.kind = kMeshSlot;
            s.context = g_context;
            s.bytes = 0;
            ++gpu_.meshes;
            glGenVertexArrays(1, &s.ids[0]);
            glGenBuffers(2, &s.ids[1]);
            glBindVertexArray(s.ids[0]);
            glBindBuffer(GL_ARRAY_BUFFER, s.ids[1]);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ids[2]);
            meshVertexLayout();
        }
        glBindVertexArray(s.ids[0]);
        if (s.uploadedVersion != m.version()) {
            scratch_.resize(m.vertices.size());
            const bool hasN = m.normals.size() == m.vertices.size(), hasUV = m.uv.size() == m.vertices.size(),
                       hasC = m.colors.size() == m.vertices.size();
            for (size_t i = 0; i < m.vertices.size(); ++i) {
                MeshVertex& v = scratch_[i];
                v.px = m.vertices[i].x;
                v.py = m.vertices[i].y;
                v.pz = m.vertices[i].z;
                Vec3 n = hasN ? m.normals[i] : Vec3::up();
                v.nx = n.x;
                v.ny = n.y;
                v.nz = n.z;
                v.u = hasUV ? m.uv[i].x : 0;
                v.v = hasUV ? m.uv[i].y : 0;
                v.rgba = hasC ? DrawList2D::pack(m.colors[i]) : 0xffffffffu;
            }
            glBindBuffer(GL_ARRAY_BUFFER, s.ids[1]);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(MeshVertex)),
                         scratch_.data(), GL_DYNAMIC_DRAW);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ids[2]);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)),
                         m.indices.data(), GL_DYNAMIC_DRAW);
            s.uploadedVersion = m.version();
            account(s, scratch_.size() * sizeof(MeshVertex) + m.indices.size() * sizeof(uint32_t));
        }
    }

    // ---- Drawing

    /** Draws a camera; from a cut in its lists on, leaving out its clear, its scene and what its lists
     *  draw before the cut. */
    void drawCamera(Camera& cam, const Cut* cut = nullptr) {
        ++stats_.cameras;
        Rect vp = cam.pixelRect();
        if (vp.width < 1 || vp.height < 1) return;
        if (cam.targetTexture) {
            ensureRenderTarget(*cam.targetTexture);
            glBindFramebuffer(GL_FRAMEBUFFER, cam.targetTexture->gpu.ids[1]);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        }
        const GLint x = static_cast<GLint>(vp.x), y = static_cast<GLint>(vp.y);
        const GLsizei w = static_cast<GLsizei>(vp.width), h = static_cast<GLsizei>(vp.height);
        glViewport(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glDepthMask(GL_TRUE);
        if (cut) {
            drawOverlays(&cam, vp, cut);
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        if (cam.clearFlags == ClearFlags::SolidColor) {
            const Color& b = cam.backgroundColor;
            glClearColor(b.r, b.g, b.b, b.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        } else if (cam.clearFlags == ClearFlags::Depth) {
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        drawScene(cam);
        drawOverlays(&cam, vp);
        glDisable(GL_SCISSOR_TEST);
    }

    void drawScene(const Camera& cam) {
        items_.clear();
        for (Drawable* d : Drawable::all()) {
            if (!d->isActiveAndEnabled() || !cam.drawsLayer(d->object().layer)) continue;
            d->collect(cam, items_);
        }
        if (items_.empty()) return;
        const Mat4 view = cam.worldToCameraMatrix();
        const Mat4 vpm = cam.projectionMatrix() * view;
        for (DrawItem& it : items_) {
            Vec3 c = it.mesh->bounds().center;
            it.viewDepth = view.multiplyPoint3x4(it.model.multiplyPoint3x4(c)).z;
        }
        std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.material->renderQueue != b.material->renderQueue)
                return a.material->renderQueue < b.material->renderQueue;
            if (a.material->transparent()) {
                if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
                return a.viewDepth > b.viewDepth;  // far to near
            }
            if (a.material != b.material) return a.material < b.material;
            return a.viewDepth < b.viewDepth;  // near to far saves fill
        });
        glUseProgram(meshProg_);
        const Light* light = Light::active();
        Vec3 ld = light ? light->direction() : RenderSettings::defaultLightDirection.normalized();
        Color lc = light ? light->color * light->intensity : RenderSettings::defaultLightColor;
        glUniform3f(uLightDir_, ld.x, ld.y, ld.z);
        glUniform3f(uLightColor_, lc.r, lc.g, lc.b);
        const Color& amb = RenderSettings::ambientLight;
        glUniform3f(uAmbient_, amb.r, amb.g, amb.b);
        glEnable(GL_DEPTH_TEST);
        glFrontFace(GL_CW);
        glActiveTexture(GL_TEXTURE0);
        const float t = Time::time();
        for (const DrawItem& it : items_) {
            const Material& m = *it.material;
            if (it.mesh->indices.empty()) continue;
            applyState(m);
            bindTexture(m.texture.get());
            noteState(meshState(m));
            Mat4 mvp = vpm * it.model;
            glUniformMatrix4fv(uMVP_, 1, GL_FALSE, mvp.m);
            glUniformMatrix4fv(uModel_, 1, GL_FALSE, it.model.m);
            Vec2 off = m.currentOffset(t);
            glUniform4f(uUV_, m.textureScale.x, m.textureScale.y, off.x, off.y);
            Color c = m.color * it.tint;
            glUniform4f(uColor_, c.r, c.g, c.b, c.a);
            glUniform1i(uLit_, m.shading == Shading::Lit ? 1 : 0);
            glUniform1i(uVC_, m.vertexColors ? 1 : 0);
            bindMesh(*it.mesh);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(it.mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
            ++stats_.drawCalls;
            stats_.triangles += it.mesh->triangleCount();
        }
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
    }

    void applyState(const Material& m) { applyState(m.blend, m.depthTest, m.depthWrite, m.cull); }
    void applyState(BlendMode blend, bool depthTest, bool depthWrite, CullMode cull) {
        if (depthTest)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
        if (cull == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
        if (blend == BlendMode::Opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            if (blend == BlendMode::Alpha)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        }
    }

    /** Makes the mipmaps of a small picture once, at start-up: a software driver sets up the way it
     *  makes them (tens of milliseconds) the first time, which would otherwise fall in the frame
     *  that first shows a mipmapped picture. */
    void primeMipmaps() {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        const std::vector<uint8_t> px(4 * 4 * 4, 255);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &id);
    }

    // ---- Warm-up: draws of states a later screen will use, into a private 1 x 1 target

    /** Draws up to kWarmDrawsPerFrame queued states not drawn yet; frees the warm-up's objects once
     *  none is left. Leaves the bindings a frame starts from (no program, no vertex array). */
    void warmSome() {
        if (warmQueue_.empty()) return;
        size_t drawn = 0, i = 0;
        for (; i < warmQueue_.size() && drawn < kWarmDrawsPerFrame; ++i) {
            const DrawState& s = warmQueue_[i];
            const auto known = [&s](const std::vector<DrawState>& v) {
                return std::find(v.begin(), v.end(), s) != v.end();
            };
            if (known(drawStates_) || known(warmed_)) continue;
            if (!warmFbo_) makeWarmTarget();
            warmDraw(s);
            warmed_.push_back(s);
            ++drawn;
        }
        warmQueue_.erase(warmQueue_.begin(), warmQueue_.begin() + static_cast<std::ptrdiff_t>(i));
        if (drawn) {
            glBindVertexArray(0);
            glUseProgram(0);
            glDisable(GL_CULL_FACE);
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        if (warmQueue_.empty()) endWarmUp();
    }

    /** The 1 x 1 target (the frame target's formats, so the driver's variants are the ones the
     *  screen needs) and a triangle over its pixel: front-facing drawn from index 0, back-facing
     *  from index 3, in both vertex layouts. */
    void makeWarmTarget() {
        glGenFramebuffers(1, &warmFbo_);
        glGenRenderbuffers(2, warmRbo_);
        glBindRenderbuffer(GL_RENDERBUFFER, warmRbo_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
        glBindRenderbuffer(GL_RENDERBUFFER, warmRbo_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 1, 1);
        glBindFramebuffer(GL_FRAMEBUFFER, warmFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, warmRbo_[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, warmRbo_[1]);
        // Clockwise on screen is front-facing (glFrontFace(GL_CW), as drawScene sets).
        const float corners[3][2] = {{-1, -1}, {-1, 3}, {3, -1}};
        const uint32_t idx[6] = {0, 1, 2, 0, 2, 1};
        MeshVertex mv[3]{};
        Vertex2D fv[3]{};
        for (int k = 0; k < 3; ++k) {
            mv[k] = {corners[k][0], corners[k][1], 0, 0, 0, -1, 0, 0, 0xffffffffu};
            fv[k] = {corners[k][0], corners[k][1], 0, 0, 0xffffffffu};
        }
        glGenVertexArrays(2, warmVao_);
        glGenBuffers(4, warmBuf_);
        for (int k = 0; k < 2; ++k) {
            glBindVertexArray(warmVao_[k]);
            glBindBuffer(GL_ARRAY_BUFFER, warmBuf_[k]);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, warmBuf_[2 + k]);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof idx, idx, GL_STATIC_DRAW);
            if (k == 0) {
                glBufferData(GL_ARRAY_BUFFER, sizeof mv, mv, GL_STATIC_DRAW);
                meshVertexLayout();
            } else {
                glBufferData(GL_ARRAY_BUFFER, sizeof fv, fv, GL_STATIC_DRAW);
                canvasVertexLayout();
            }
        }
        glBindVertexArray(0);
    }

    /** A small picture sampled as a state samples: 4 or 5 pixels a side (a power of two or not), so
     *  making its mipmaps takes the driver through the steps a large picture's take (the first
     *  level from the picture, later ones from a level above). */
    GLuint warmTexture(const DrawState& s) {
        for (const auto& [key, id] : warmTextures_)
            if (key.filter == s.filter && key.wrap == s.wrap && key.mipmaps == s.mipmaps &&
                key.potWidth == s.potWidth && key.potHeight == s.potHeight)
                return id;
        const int w = s.potWidth ? 4 : 5, h = s.potHeight ? 4 : 5;
        const std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), 255);
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        if (s.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        setSampling(s.filter, s.wrap, s.mipmaps);
        warmTextures_.emplace_back(s, id);
        return id;
    }

    void warmDraw(const DrawState& s) {
        glBindFramebuffer(GL_FRAMEBUFFER, warmFbo_);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, 1, 1);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, warmTexture(s));
        const bool mesh = s.program == DrawState::Program::Mesh;
        glUseProgram(mesh ? meshProg_ : flatProg_);
        if (mesh) {
            const Mat4 id = Mat4::identity();
            glUniformMatrix4fv(uMVP_, 1, GL_FALSE, id.m);
            glUniformMatrix4fv(uModel_, 1, GL_FALSE, id.m);
            glUniform4f(uUV_, 1, 1, 0, 0);
            glUniform4f(uColor_, 1, 1, 1, 1);
            glUniform1i(uLit_, 0);
            glUniform1i(uVC_, 0);
            glFrontFace(GL_CW);
        } else {
            glUniform4f(uFlatViewport_, -1, -1, 2, 2);
        }
        applyState(s.blend, s.depthTest, s.depthWrite, s.cull);
        glBindVertexArray(warmVao_[mesh ? 0 : 1]);
        const uintptr_t first = s.cull == CullMode::Front ? 3 : 0;
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(uint32_t)));
    }

    /** Frees the warm-up's target, triangles and pictures (made again if warmUp is asked again). */
    void endWarmUp() {
        if (!warmFbo_) return;
        glDeleteFramebuffers(1, &warmFbo_);
        glDeleteRenderbuffers(2, warmRbo_);
        glDeleteVertexArrays(2, warmVao_);
        glDeleteBuffers(4, warmBuf_);
        for (const auto& [key, id] : warmTextures_) glDeleteTextures(1, &id);
        warmTextures_.clear();
        warmFbo_ = 0;
    }

    /** Draws the lists over a camera (null: over the frame); from the cut on when there is one. */
    void drawOverlays(const Camera* cam, const Rect& vp, const Cut* cut = nullptr) {
        std::vector<const DrawList2D*> lists = overlaysFor(cam);
        if (cut) lists.erase(lists.begin(), lists.begin() + static_cast<std::ptrdiff_t>(cut->list));
        if (lists.empty()) return;
        glUseProgram(flatProg_);
        glUniform4f(uFlatViewport_, vp.x, vp.y, vp.width, vp.height);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(flatVao_);
        for (size_t li = 0; li < lists.size(); ++li) {
            const DrawList2D* l = lists[li];
            if (l->empty()) continue;
            glBindBuffer(GL_ARRAY_BUFFER, flatVbo_);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(l->vertices.size() * sizeof(Vertex2D)),
                         l->vertices.data(), GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(l->indices.size() * sizeof(uint32_t)),
                         l->indices.data(), GL_STREAM_DRAW);
            const bool cutHere = cut && li == 0;
            for (size_t ci = cutHere ? cut->command : 0; ci < l->commands.size(); ++ci) {
                const DrawCmd2D& c = l->commands[ci];
                // The cut's own command is drawn from its quad on.
                const uint32_t first = cutHere && ci == cut->command ? cut->firstIndex : c.firstIndex;
                const uint32_t count = c.firstIndex + c.indexCount - first;
                if (!count) continue;
                bindTexture(c.texture);
                noteState(flatState(c.texture));
                glBindVertexArray(flatVao_);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
                ++stats_.drawCalls;
                stats_.triangles += static_cast<int>(count / 3);
            }
        }
        glBindVertexArray(0);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }

    void* window_;
    GLuint meshProg_ = 0, flatProg_ = 0;
    GLint uMVP_ = -1, uModel_ = -1, uUV_ = -1, uColor_ = -1, uLit_ = -1, uVC_ = -1, uLightDir_ = -1, uLightColor_ = -1,
          uAmbient_ = -1, uFlatViewport_ = -1;
    GLuint flatVao_ = 0, flatVbo_ = 0, flatIbo_ = 0;
    GLuint fbo_ = 0, rbo_[2] = {0, 0};
    int tw_ = 0, th_ = 0;
    bool frameDrawn_ = false;
    // What the last drawn frame drew and what this one draws, byte for byte (see sameAsLastFrame).
    std::vector<uint8_t> frame_, lastFrame_;
    bool frameValid_ = false, lastFrameValid_ = false, uploaded_ = true;
    RenderStats lastStats_;
    std::vector<DrawItem> items_;
    std::vector<MeshVertex> scratch_;
    // The warm-up's own objects (see warmSome) and the states it has drawn.
    GLuint warmFbo_ = 0, warmRbo_[2] = {0, 0}, warmVao_[2] = {0, 0}, warmBuf_[4] = {0, 0, 0, 0};
    std::vector<std::pair<DrawState, GLuint>> warmTextures_;
    std::vector<DrawState> warmed_;
};

}  // namespace

std::unique_ptr<RenderSystem> makeGlRenderer(const AppContext& ctx) {
    const GLubyte* v = glGetString(GL_VERSION);
    if (!v) {
        Log::warn("no usable GL context; drawing nothing");
        return nullptr;
    }
    return std::make_unique<GLRenderer>(ctx.window);
}

}  // namespace eng
