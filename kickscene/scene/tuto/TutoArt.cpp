/*
 * Paints the tutorial pictures from formulas, one pixel at a time, by handing art::shadeLater a
 * function from point to colour. handAt draws the hand for its own textures and, scaled, for the
 * larger pictures. Within each pixel function later shapes cover earlier ones, so the order of the
 * calls is the stacking order. The textures sit in function-local statics, which keeps the
 * returned references valid between calls.
 */
#include "kickscene/scene/tuto/TutoArt.h"

#include "engine/render/Texture.h"

#include "kickscene/scene/art/Shade.h"

#include <algorithm>
#include <cmath>

using eng::Color;
using eng::Vec2;

namespace {

/** Signed distance to the hand (negative inside), pixels, y down, fingertip at (50, 32). */
float handDistance(Vec2 p) {
    // Each helper gives a signed distance, and the smallest of them joins the shapes into one
    // outline. At (50, 32) the finger's segment is 13 away and its radius is 13, so the fingertip
    // lies exactly on the edge.
    auto capsule = [&](Vec2 a, Vec2 b, float r) { return art::segmentDistance(p, a, b) - r; };
    auto circle = [&](Vec2 c, float r) { return (p - c).magnitude() - r; };
    auto roundRect = [&](float x0, float y0, float x1, float y1, float r) {
        // q is how far the point lies outside the rectangle shrunk by r, zero on an axis where it
        // is within. Deep inside, the result stays at -r (-18 for the palm) instead of growing
        // with depth.
        Vec2 q(std::max({x0 + r - p.x, 0.0f, p.x - (x1 - r)}), std::max({y0 + r - p.y, 0.0f, p.y - (y1 - r)}));
        return q.magnitude() - r;
    };
    float d = capsule({50, 45}, {50, 104}, 13);        // the pointing finger
    d = std::min(d, roundRect(37, 92, 102, 162, 18));  // the palm
    d = std::min(d, circle({67, 98}, 12));             // curled fingers
    d = std::min(d, circle({81, 102}, 12));
    d = std::min(d, circle({94, 108}, 11));
    d = std::min(d, capsule({40, 128}, {22, 108}, 11));  // the thumb
    return d;
}

std::shared_ptr<eng::Texture> makeHand(int frame) {
    return art::shadeLater(
        TutoArt::HAND_W, TutoArt::HAND_H, [frame](Vec2 p) { return TutoArt::handAt(p, frame); }, "hand");
}

/** The hand drawn with its fingertip at tip and a height of h pixels, over c. */
Color handOver(Color c, Vec2 p, Vec2 tip, float h, int frame) {
    // k is hand-picture pixels per target pixel: at a height of 110 it is about 1.73, so 10 pixels
    // below the tip reads 17 below the fingertip.
    const float k = static_cast<float>(TutoArt::HAND_H) / h;
    const Vec2 local = (p - tip) * k + Vec2(50, 32);
    if (local.x < 0 || local.y < 0 || local.x > TutoArt::HAND_W || local.y > TutoArt::HAND_H) return c;
    return art::over(c, TutoArt::handAt(local, frame));
}

Color ballOver(Color c, Vec2 p, Vec2 centre, float r) {
    // Dividing by r turns the offset into ball radii, with the edge at length 1.
    Color b = art::ballAt((p - centre) * (1.0f / r));
    return b.a > 0 ? b : c;
}

/** A dashed arrow from a to b (pixels), gold. */
Color arrowOver(Color c, Vec2 p, Vec2 a, Vec2 b, Color col) {
    const Vec2 ab = b - a;
    // The two ends must differ, since the length divides below.
    const float len = ab.magnitude();
    const Vec2 dir = ab * (1.0f / len);
    const float along = Vec2::dot(p - a, dir);
    const float across = std::abs(Vec2::dot(p - a, {-dir.y, dir.x}));
    // Dashes are 16 pixels long with gaps of 10. The shaft stops 26 short of the tip and the head
    // reaches back 28, so the two overlap.
    if (along > 0 && along < len - 26 && across < 5 && std::fmod(along, 26.0f) < 16) return col;
    // The head.
    const Vec2 n(-dir.y, dir.x);
    if (art::insidePolygon(p, {b, b - dir * 28 + n * 16, b - dir * 28 - n * 16})) return col;
    return c;
}

std::shared_ptr<eng::Texture> makePicture(int type) {
    const float W = TutoArt::PICTURE_W, H = TutoArt::PICTURE_H;
    const Color grass = Color::hex(0x2f9e4a), grass2 = Color::hex(0x2a8d42), gold = Color::hex(0xffc83d);
    // The values are captured by copy because the painting can run after this function has
    // returned.
    return art::shadeLater(
        TutoArt::PICTURE_W, TutoArt::PICTURE_H,
        [=](Vec2 p) {
            // A rounded card of striped grass.
            const float r = 26;
            // Only corners can exceed the radius: (0, 0) gives (26, 26), about 37 long, and is
            // cleared, while (0, 100) gives exactly 26 and stays.
            Vec2 q(std::max({r - p.x, 0.0f, p.x - (W - r)}), std::max({r - p.y, 0.0f, p.y - (H - r)}));
            if (q.magnitude() > r) return Color::clear();
            Color c = static_cast<int>(p.y / 48) % 2 ? grass : grass2;
            if (type == 0) {
                // The goal, the aim from the ball to it, the ball and the hand pulled back.
                if ((std::abs(p.y - 40) < 3 && p.x > 190 && p.x < 350) ||
                    (std::abs(p.x - 190) < 3 && p.y > 40 && p.y < 96) ||
                    (std::abs(p.x - 350) < 3 && p.y > 40 && p.y < 96) ||
                    (std::abs(p.y - 96) < 1.5f && p.x > 150 && p.x < 390))
                    c = Color::hex(0xf4f4f2);
                c = arrowOver(c, p, {270, 166}, {270, 100}, gold);
                c = ballOver(c, p, {270, 190}, 24);
                c = arrowOver(c, p, {206, 236}, {206, 330}, Color::hex(0xf4f4f2, 0.85f));
                c = handOver(c, p, {270, 246}, 110, 2);
            } else if (type == 1) {
                // The screen's edge band: a pull released there is cancelled.
                if (p.x > W - 70) c = Color::lerp(c, Color::hex(0xec4a55), 0.75f);
                c = ballOver(c, p, {170, 190}, 26);
                c = arrowOver(c, p, {205, 200}, {430, 260}, Color::hex(0xf4f4f2, 0.85f));
                c = handOver(c, p, {495, 268}, 120, 2);
                // A cross over the pull.
                const Vec2 x0(330, 150);
                if ((art::segmentDistance(p, x0 + Vec2(-22, -22), x0 + Vec2(22, 22)) < 6 ||
                     art::segmentDistance(p, x0 + Vec2(-22, 22), x0 + Vec2(22, -22)) < 6))
                    c = Color::hex(0xec4a55);
            } else {
                // The close-up ball: tap where to strike it.
                c = Color::lerp(Color::hex(0x16294a), Color::hex(0x24703a), std::clamp((p.y - 250) / 30, 0.0f, 1.0f));
                c = ballOver(c, p, {270, 190}, 120);
                c = handOver(c, p, {318, 236}, 150, 1);
            }
            return c;
        },
        "tutoPicture");
}

}  // namespace

Color TutoArt::handAt(Vec2 p, int frame) {
    Color c = Color::clear();
    // The press ring under the fingertip.
    if (frame > 0) {
        const float r = (p - Vec2(50, 32)).magnitude();
        const float ringR = frame == 1 ? 24.0f : 17.0f, alpha = frame == 1 ? 0.95f : 0.5f;
        // The ring is 8 pixels wide, from 20 to 28 out when pressing and 13 to 21 when dragging.
        // The hand painted later hides the part under the finger.
        if (std::abs(r - ringR) < 4) c = Color::hex(0xffc83d, alpha);
    }
    // The cuff.
    if (p.y > 158 && p.y < 184 && p.x > 40 && p.x < 100) c = art::over(c, Color::hex(0x3d8bfd));
    const float d = handDistance(p);
    // The outer 4 pixels inside the edge form the dark outline. Just outside, the outline fades
    // over one pixel: at a distance of 0.25 its alpha is 0.75.
    if (d < 0)
        c = art::over(c, d > -4.0f ? Color::hex(0x0b1826)
                                   : Color::lerp(Color::hex(0xffffff), Color::hex(0xdde6f0), (p.y - 30) / 140));
    else if (d < 1.0f)
        c = art::over(c, Color::hex(0x0b1826, 1 - d));
    return c;
}

const std::shared_ptr<eng::Texture>& TutoArt::picture(int type) {
    static std::shared_ptr<eng::Texture> pics[3];  // each painted the first time it is asked for
    // Out-of-range types share the end slots: -1 gives picture 0 and 5 gives picture 2.
    std::shared_ptr<eng::Texture>& pic = pics[std::clamp(type, 0, 2)];
    if (!pic) pic = makePicture(std::clamp(type, 0, 2));
    return pic;
}

const std::shared_ptr<eng::Texture>& TutoArt::dribblePicture() {
    static const std::shared_ptr<eng::Texture> pic = [] {
        const float W = PICTURE_W, H = PICTURE_H;
        // A simple figure: head, body and legs, in a shirt colour, feet at foot.
        auto figure = [](Color c, Vec2 p, Vec2 foot, Color shirt) {
            const Color skin = Color::hex(0xc68e63), ink = Color::hex(0x0b1826);
            // The first match wins, so the head covers the shirt and the shirt the legs. With the
            // foot at y 170 the shirt spans 92 to 144, right below the head.
            if ((p - (foot + Vec2(0, -92))).magnitude() < 14) return skin;
            const Vec2 q = p - (foot + Vec2(0, -52));
            if (std::abs(q.x) < 20 && std::abs(q.y) < 26) return shirt;
            if (art::segmentDistance(p, foot + Vec2(-8, -26), foot + Vec2(-12, 0)) < 6 ||
                art::segmentDistance(p, foot + Vec2(8, -26), foot + Vec2(12, 0)) < 6)
                return ink;
            return c;
        };
        return art::shadeLater(
            PICTURE_W, PICTURE_H,
            [=](Vec2 p) {
                const float r = 26;
                Vec2 q(std::max({r - p.x, 0.0f, p.x - (W - r)}), std::max({r - p.y, 0.0f, p.y - (H - r)}));
                if (q.magnitude() > r) return Color::clear();
                Color c = static_cast<int>(p.y / 48) % 2 ? Color::hex(0x2f9e4a) : Color::hex(0x2a8d42);
                c = figure(c, p, {300, 170}, Color::hex(0xd7262e));  // the defender
                // The way past him: a dashed curve from the dribbler round the defender's side.
                const Vec2 s0(205, 318), s1(430, 318), s2(420, 96);
                for (int i = 0; i < 30; ++i) {
                    // Skipping every third sample leaves pairs of dots with gaps.
                    if (i % 3 == 2) continue;
                    const float t = static_cast<float>(i) / 29.0f, u = 1 - t;
                    // A quadratic Bezier curve: s1 pulls it to the right without lying on it, and
                    // halfway it passes near (371, 263), clear of the defender at x 300.
                    const Vec2 a = s0 * (u * u) + s1 * (2 * u * t) + s2 * (t * t);
                    if ((p - a).magnitude() < 5) c = Color::hex(0xffc83d);
                }
                if (art::insidePolygon(p, {{420, 76}, {404, 104}, {436, 104}})) c = Color::hex(0xffc83d);
                c = figure(c, p, {150, 330}, Color::hex(0x1f4fc4));  // the user's dribbler
                c = ballOver(c, p, {184, 320}, 13);
                return c;
            },
            "dribblePicture");
    }();
    return pic;
}

const std::shared_ptr<eng::Texture>& TutoArt::hand(int frame) {
    // The first call makes all three frames, whichever one it asks for.
    static const std::shared_ptr<eng::Texture> frames[3] = {makeHand(0), makeHand(1), makeHand(2)};
    return frames[std::clamp(frame, 0, 2)];
}
