#pragma once
// Pieces the cloud browser's tests share: entries as the store hands them
// out, owner pictures as PNG files, and taps on a screen's element.

#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

#include "replay/cloud/ReplayItem.h"

#include <cmath>
#include <stb/stb_image_write.h>
#include <string>
#include <vector>

namespace cloudtest {

/** An entry of the table: key "<time>|<device>", the file under the same key. */
inline ReplayItem entry(double time, const std::string& device, const std::string& owner, const std::string& title,
                        int like, const std::string& icon = "") {
    ReplayItem i;
    i.mainKey = "kick";
    i.id = std::to_string(static_cast<long long>(time)) + "|" + device;
    i.url = i.id;
    i.owner = owner;
    i.title = title;
    i.ownerIcon = icon;
    i.time = time;
    i.like = like;
    return i;
}

/** A round owner picture of side px: a shirt colour behind a face, as a PNG file. */
inline std::string avatarPng(int px, uint32_t shirt, uint32_t skin = 0xe0ac69) {
    std::vector<uint8_t> rgba(static_cast<size_t>(px) * px * 4, 0);
    auto put = [&](int x, int y, uint32_t c) {
        uint8_t* p = &rgba[(static_cast<size_t>(y) * px + x) * 4];
        p[0] = (c >> 16) & 0xff, p[1] = (c >> 8) & 0xff, p[2] = c & 0xff, p[3] = 255;
    };
    const float r = px * 0.5f;
    for (int y = 0; y < px; ++y)
        for (int x = 0; x < px; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            if (dx * dx + dy * dy > r * r) continue;
            const float hy = y + 0.5f - px * 0.38f;
            const bool face = dx * dx + hy * hy < (px * 0.2f) * (px * 0.2f);
            const bool shoulders = y > px * 0.62f && std::fabs(dx) < px * 0.36f;
            put(x, y, face ? skin : shoulders ? 0xf5f5f5 : shirt);
        }
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
        &out, px, px, 4, rgba.data(), px * 4);
    return out;
}

/** Taps the centre of a UI element (two frames run). */
inline void tapOn(eng::test::Harness& h, eng::Object* o) {
    if (!o) return;
    eng::Vec2 c[4];
    eng::ui::RectTransform::of(o)->worldCorners(c);
    h.tap((c[0] + c[2]) * 0.5f);
}

}  // namespace cloudtest
