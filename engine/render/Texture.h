#pragma once
// Textures: RGBA8 images kept on the CPU (so headless runs and tests can read
// them) and uploaded by the renderer when their version changes. Pictures load
// from PNG files only (PngImage: libpng, size-checked) or are generated in code.
// A texture's pixels may still be in the making (a picture painted off the main
// thread): it then has a pending fill that puts them in the first time anything
// reads, writes or uploads them, so nothing ever sees the blank stand-in.

#include "engine/math/Color.h"
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

/** An RGBA8 image, rows from the bottom up (texture coordinate v = 0 is the bottom row). */
class Texture {
public:
    Texture() = default;
    Texture(int width, int height, Color fill = Color::clear());
    virtual ~Texture() = default;

    /** Loads a PNG file; null with a warning naming the file when it cannot be read, is no PNG,
     *  is larger than PngImage allows or is damaged. */
    static std::shared_ptr<Texture> loadFile(const std::string& path);
    /** The same from bytes in memory (a downloaded picture); name says where they came from. A picture
     *  larger than maxSide pixels a side is refused before its pixels are allocated. */
    static std::shared_ptr<Texture> loadMemory(const uint8_t* data, size_t size, const std::string& name,
                                               int maxSide = 4096);
    /** Loads a resource image by path without extension ("textures/ball" is resources/textures/ball.png). */
    static std::shared_ptr<Texture> loadResource(const std::string& path);
    /** A 1x1 texture of one colour (white tints to any colour). */
    static std::shared_ptr<Texture> solid(Color c);
    /** The shared 1x1 white texture. */
    static const std::shared_ptr<Texture>& white();
    /** A soft round dot: opaque centre fading to transparent at the edge (blob shadows, particles). */
    static std::shared_ptr<Texture> radialBlob(int size, float hardness = 0.0f);
    /** A square checkerboard of two colours (cells cells per side). */
    static std::shared_ptr<Texture> checker(int size, int cells, Color a, Color b);

    int width() const { return w_; }
    int height() const { return h_; }
    /** RGBA8 pixels, bottom row first. */
    const std::vector<uint8_t>& pixels() const {
        settle();
        return px_;
    }
    std::vector<uint8_t>& mutablePixels() {
        settle();
        ++version_;
        return px_;
    }
    Color getPixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    /** Replaces the whole image. */
    void setPixels(int width, int height, std::vector<uint8_t> rgba);
    /** Marks the pixels changed (after writing through mutablePixels over several frames). */
    void apply() { ++version_; }
    uint64_t version() const { return version_; }

    /** Pixels still being made elsewhere: fill runs once, on the main thread, before the pixels are first
     *  read, written or uploaded (it waits for them if need be and puts them in with setPixels). The size
     *  stays what it is meanwhile. */
    void setPending(std::function<void(Texture&)> fill) { pending_ = std::move(fill); }
    /** A width × height texture whose pixels are all pending: none are made (not even blank ones) until
     *  fill puts them in, the first time they are read, written or uploaded. A fill that puts in none
     *  leaves the picture clear. */
    static std::shared_ptr<Texture> later(int width, int height, std::function<void(Texture&)> fill);
    bool pending() const { return static_cast<bool>(pending_); }
    /** Runs the pending fill now, if there is one. */
    void settle() const {
        if (pending_) runPending();
    }

    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    bool mipmaps = false;  ///< build mipmaps on upload (large textures seen at a slant: the pitch)
    std::string name;

    /** True for a render target (RenderTexture); its pixels live on the GPU only. */
    virtual bool isRenderTarget() const { return false; }

    mutable GpuSlot gpu;  ///< renderer-owned

protected:
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> px_;
    uint64_t version_ = 1;

private:
    void runPending() const;
    mutable std::function<void(Texture&)> pending_;
};

/** A texture a camera draws into (the close-up ball panel, replays). */
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    bool isRenderTarget() const override { return true; }
    /** Changes the size (the renderer re-creates its target). */
    void resize(int width, int height);
};

}  // namespace eng
