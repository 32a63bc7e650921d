/*
 * Keeps a shared list of enabled cameras and turns camera settings into pixel rectangles,
 * matrices, point conversions and rays. World points pass through the camera's local space into
 * viewport space, then through pixelRect into screen pixels; the inverse methods take the same
 * steps backwards. No derived value is stored here, so a changed field shows in the next call. The
 * list holds raw pointers, which is why both onDisable and the destructor remove the camera.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<Camera*>& enabledList() {
    static std::vector<Camera*> v;
    return v;
}
uint64_t g_enableCounter = 0;
}  // namespace

void Camera::onEnable() {
    // Enabling again takes a new number, so a re-enabled camera comes after others of equal depth.
    enableOrder_ = ++g_enableCounter;
    auto& v = enabledList();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void Camera::onDisable() {
    std::erase(enabledList(), this);
}

Camera::~Camera() {
    std::erase(enabledList(), this);
}

// Returns a filtered copy, so callers may enable or disable cameras while looping over it.
std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : enabledList())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->enableOrder_ < b->enableOrder_;
    });
    return out;
}

Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->object().tag == "MainCamera") return c;
    return nullptr;
}

Vec2 Camera::targetSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const {
    Vec2 s = targetSize();
    // Both edges are clamped before subtracting, so a rectangle hanging off the target is cut, not
    // shifted: x -0.25 with width 1 on an 800-pixel target gives edges 0 and 0.75, 600 pixels
    // wide.
    float x0 = Mathf::clamp01(rect.x), y0 = Mathf::clamp01(rect.y);
    float x1 = Mathf::clamp01(rect.x + rect.width), y1 = Mathf::clamp01(rect.y + rect.height);
    return {x0 * s.x, y0 * s.y, std::max(0.0f, x1 - x0) * s.x, std::max(0.0f, y1 - y0) * s.y};
}

int Camera::pixelWidth() const {
    return Mathf::roundToInt(pixelRect().width);
}
int Camera::pixelHeight() const {
    return Mathf::roundToInt(pixelRect().height);
}

float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::cameraToWorldMatrix() const {
    // Scale is left out so a scaled object does not stretch the view and camera-space z stays in
    // world units.
    return Mat4::trs(transform().position(), transform().rotation(), Vec3::one());
}

Mat4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().inverse();
}

Mat4 Camera::projectionMatrix() const {
    // Near is raised to at least 0.0001 and far held beyond it, since equal planes would divide by
    // zero in the projection.
    float n = std::max(1e-4f, nearClipPlane), f = std::max(n + 1e-3f, farClipPlane);
    if (orthographic) return Mat4::ortho(orthographicSize * aspect(), orthographicSize, n, f);
    return Mat4::perspective(fieldOfView, aspect(), n, f);
}

Mat4 Camera::viewProjectionMatrix() const {
    return projectionMatrix() * worldToCameraMatrix();
}

Vec2 Camera::halfExtentsAt(float distance) const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    // Example: 60 degrees at distance 10 gives tan(30) * 10, about 5.77, as half height; an aspect
    // of 2 doubles that for half width.
    float hh = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * distance;
    return {hh * aspect(), hh};
}

Vec3 Camera::worldToViewportPoint(const Vec3& p) const {
    Vec3 v = worldToCameraMatrix().multiplyPoint3x4(p);
    if (orthographic) {
        Vec2 h = halfExtentsAt(0);
        return {0.5f + 0.5f * v.x / h.x, 0.5f + 0.5f * v.y / h.y, v.z};
    }
    // On the camera's own plane the half extents shrink to zero, so the centre is returned instead
    // of dividing by them. Behind the camera they turn negative, which mirrors x and y; the sign
    // of z tells the cases apart.
    if (std::fabs(v.z) < 1e-7f) return {0.5f, 0.5f, 0};
    Vec2 h = halfExtentsAt(v.z);
    return {0.5f + 0.5f * v.x / h.x, 0.5f + 0.5f * v.y / h.y, v.z};
}

Vec3 Camera::viewportToWorldPoint(const Vec3& vp) const {
    Vec2 h = halfExtentsAt(vp.z);
    Vec3 local{(vp.x * 2.0f - 1.0f) * h.x, (vp.y * 2.0f - 1.0f) * h.y, vp.z};
    return cameraToWorldMatrix().multiplyPoint3x4(local);
}

Vec3 Camera::screenToViewportPoint(const Vec3& s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vec3 Camera::viewportToScreenPoint(const Vec3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& p) const {
    return viewportToScreenPoint(worldToViewportPoint(p));
}

Vec3 Camera::screenToWorldPoint(const Vec3& s) const {
    return viewportToWorldPoint(screenToViewportPoint(s));
}

Ray Camera::viewportPointToRay(const Vec3& v) const {
    Vec3 nearP = viewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(nearP, transform().forward());
    return Ray(nearP, nearP - transform().position());
}

Ray Camera::screenPointToRay(const Vec3& s) const {
    return viewportPointToRay(screenToViewportPoint(s));
}

bool Camera::inView(const Vec3& p) const {
    Vec3 v = worldToViewportPoint(p);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z >= nearClipPlane && v.z <= farClipPlane;
}

}  // namespace eng
