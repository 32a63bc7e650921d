/*
 * Builds RGBA8 images from PNG data, in code or through a fill that runs later, and reads and
 * writes their pixels. The loaders lead into each other: a resource path becomes a file, a file
 * becomes bytes for loadMemory, and a failure on the way logs a warning and returns null. getPixel
 * and setPixel settle a pending fill first, while setPixels drops it because it replaces the whole
 * image. Changed pixels or a resized render target raise version_.
 */
#include "engine/render/Texture.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/PngImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {
uint8_t toByte(float v) {
    // Rounds to the nearest step, so 0.5 becomes 128.
    return static_cast<uint8_t>(std::lround(Mathf::clamp01(v) * 255.0f));
}
}  // namespace

Texture::Texture(int width, int height, Color fill) : w_(std::max(0, width)), h_(std::max(0, height)) {
    const uint8_t rgba[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    px_.resize(static_cast<size_t>(w_) * static_cast<size_t>(h_) * 4);
    if (rgba[0] == 0 && rgba[1] == 0 && rgba[2] == 0 && rgba[3] == 0) return;  // resize cleared them
    for (size_t i = 0; i < px_.size(); i += 4) std::memcpy(&px_[i], rgba, 4);
}

std::shared_ptr<Texture> Texture::loadFile(const std::string& path) {
    auto bytes = Files::readBytes(path, PngImage::kMaxFileBytes);
    if (!bytes) {
        Log::warn("cannot read the picture " + path + " (missing, unreadable or larger than any picture)");
        return nullptr;
    }
    return loadMemory(bytes->data(), bytes->size(), path);
}

std::shared_ptr<Texture> Texture::loadMemory(const uint8_t* data, size_t size, const std::string& name, int maxSide) {
    PngImage img;
    std::string why;
    if (!PngImage::decode(data, size, img, why, maxSide)) {
        Log::warn("the picture " + name + " is refused: " + why);
        return nullptr;
    }
    auto t = std::make_shared<Texture>();
    t->setPixels(img.width, img.height, std::move(img.rgba));
    t->name = std::filesystem::path(name).stem().string();
    return t;
}

std::shared_ptr<Texture> Texture::loadResource(const std::string& path) {
    const std::string file = Paths::resourceDir() + "/" + path + ".png";
    // With ec the check does not throw; an error counts as a missing picture.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return loadFile(file);
    Log::warn("no picture resource " + path);
    return nullptr;
}

std::shared_ptr<Texture> Texture::solid(Color c) {
    auto t = std::make_shared<Texture>(1, 1, c);
    t->filter = FilterMode::Point;
    return t;
}

const std::shared_ptr<Texture>& Texture::white() {
    // Made on first use and shared by its callers, so writing to it would change it for all of
    // them.
    static std::shared_ptr<Texture> w = [] {
        auto t = solid(Color::white());
        t->name = "white";
        return t;
    }();
    return w;
}

std::shared_ptr<Texture> Texture::radialBlob(int size, float hardness) {
    size = std::max(2, size);
    auto t = std::make_shared<Texture>(size, size, Color::clear());
    const float c = (static_cast<float>(size) - 1.0f) * 0.5f;
    // Staying below 1 leaves the fade from hardness to 1 a width to divide by.
    hardness = Mathf::clamp(hardness, 0.0f, 0.99f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // For size 64, c is 31.5 and the radius 32, so a corner pixel lies at about 1.39 and
            // is clear.
            float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / (c + 0.5f);
            float a = d >= 1.0f ? 0.0f : 1.0f - Mathf::inverseLerp(hardness, 1.0f, d);
            a = a * a * (3.0f - 2.0f * a);
            // The colour stays white even where alpha is 0, so filtering at the rim does not blend
            // in black.
            t->setPixel(x, y, Color(1, 1, 1, a));
        }
    t->name = "blob";
    return t;
}

std::shared_ptr<Texture> Texture::checker(int size, int cells, Color a, Color b) {
    size = std::max(1, size);
    cells = std::max(1, cells);
    auto t = std::make_shared<Texture>(size, size);
    // Integer division finds the cell: with size 8 and cells 2, x = 3 is in cell 0 and x = 4 in
    // cell 1.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->setPixel(x, y, (((x * cells / size) + (y * cells / size)) & 1) ? b : a);
    t->wrap = WrapMode::Repeat;
    return t;
}

void Texture::runPending() const {
    // The fill is moved out before it runs, because the setPixels it calls clears pending_ and
    // would destroy the function in mid-call. With pending_ null, a settle inside the fill does
    // not start it again either.
    std::function<void(Texture&)> fill = std::move(pending_);
    pending_ = nullptr;
    // A texture is made and held as a mutable object (textures are shared, never const objects); only the
    // pending pixels make reading it write.
    Texture& self = const_cast<Texture&>(*this);
    fill(self);
    // A fill that put in no pixels (a painting that failed) leaves the picture clear, of its size.
    if (self.px_.size() != static_cast<size_t>(w_) * static_cast<size_t>(h_) * 4 && !pending_)
        self.setPixels(w_, h_, std::vector<uint8_t>(static_cast<size_t>(w_) * static_cast<size_t>(h_) * 4, 0));
}

std::shared_ptr<Texture> Texture::later(int width, int height, std::function<void(Texture&)> fill) {
    auto t = std::make_shared<Texture>();
    // The size is known at once while px_ stays empty, so code that touches px_ must settle first.
    t->w_ = std::max(0, width);
    t->h_ = std::max(0, height);
    t->setPending(std::move(fill));
    return t;
}

Color Texture::getPixel(int x, int y) const {
    // This comes before the range check because the fill may change the size.
    settle();
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return Color::clear();
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4;
    return {px_[i] / 255.0f, px_[i + 1] / 255.0f, px_[i + 2] / 255.0f, px_[i + 3] / 255.0f};
}

void Texture::setPixel(int x, int y, Color c) {
    settle();
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4;
    px_[i] = toByte(c.r);
    px_[i + 1] = toByte(c.g);
    px_[i + 2] = toByte(c.b);
    px_[i + 3] = toByte(c.a);
    ++version_;
}

void Texture::setPixels(int width, int height, std::vector<uint8_t> rgba) {
    // A refused call leaves the image, its version and a pending fill as they were. Negative sides
    // are tested first, as the casts would turn them into huge numbers.
    if (width < 0 || height < 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::warn("Texture::setPixels: the pixel count does not match the size; ignored");
        return;
    }
    pending_ = nullptr;  // these pixels replace the ones being made
    w_ = width;
    h_ = height;
    px_ = std::move(rgba);
    ++version_;
}

RenderTexture::RenderTexture(int width, int height) {
    w_ = std::max(1, width);
    h_ = std::max(1, height);
}

void RenderTexture::resize(int width, int height) {
    w_ = std::max(1, width);
    h_ = std::max(1, height);
    // The new version is the sign of the new size; no CPU pixels are made here.
    ++version_;
}

}  // namespace eng
