#include "kickscene/scene/SimpleShadow.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/math/Quat.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include "core/GameConfig.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
/** The same value to the bit. */
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void SimpleShadow::start() {
    if (GameConfig::useDynamicShadow) {
        destroy();
        return;
    }
    eng::Object* s = eng::Templates::has(shadowPrefab) ? eng::Templates::instantiate(shadowPrefab) : nullptr;
    if (!s) return;
    _shadow = s;
    if (auto* r = s->getComponentInChildren<eng::MeshRenderer>(true)) {
        // Own copy: every shadow fades on its own.
        _shadowMat = r->material ? r->material->clone() : eng::Material::transparentColor(eng::Color::black());
        r->material = _shadowMat;
    }
    _tall = 1.45f;
    s->setActive(isActiveAndEnabled());
    place();
}

float SimpleShadow::dotScale(float h) const {
    float s = 0.5f + 0.5f * std::min(1.0f, (maxHeight - h) / maxHeight);
    return std::clamp(s, 0.0f, 1.0f);  // far above twice maxHeight the formula goes negative
}

void SimpleShadow::place() {
    eng::Object* s = _shadow.get();
    if (!s) return;
    eng::Vec3 owner = transform().position();
    eng::Vec3 ground(owner.x, 0, owner.z);  // straight below (or above) the owner on the plane
    eng::Transform& st = s->transform();
    if (!isCapsule) {
        const eng::Vec3 at = ground + eng::Vec3(0, 0.01f, 0);
        st.setPosition(at);
        // A shadow without a parent is where it was put (its world pose is its local one): read
        // back only through a parent.
        float h = std::fabs(owner.y - (st.parent() ? st.position().y : at.y));
        float k = dotScale(h);
        eng::Vec3 scale(k, k, k);
        if (needUpdateRotation) {
            eng::Vec3 e = st.eulerAngles();
            st.setEulerAngles({e.x, transform().eulerAngles().y, e.z});
            scale = scale * transform().localScale().x;
        }
        st.setLocalScale(scale);
        if (_shadowMat) _shadowMat->color = eng::Color(1, 1, 1, k);
        return;
    }
    eng::Vec3 up = transform().up();
    eng::Vec3 p(up.x, 0, up.z);
    st.setPosition(ground + eng::Vec3(0, 0.01f, 0) + p);
    st.setLocalScale({(p.magnitude() + 1) * 1.2f, 1, 1});
    if (p.sqrMagnitude() > 0.01f) st.setRotation(eng::Quat::euler(0, 90, 0) * eng::Quat::lookRotation(p));
    if (_shadowMat) _shadowMat->color = eng::Color::white();
}

bool SimpleShadow::shadowAsPlaced(const eng::Transform& st) const {
    // A shadow without a parent: its own values as placed. Under a parent (whose moves move it too):
    // its pose count as placed.
    if (_placedRoot)
        return !st.parent() && sameBits(st.localPosition(), _placedPos) && sameBits(st.localRotation(), _placedRot) &&
               sameBits(st.localScale(), _placedScale);
    return st.parent() && _placedShadow == st.poseChanges();
}

void SimpleShadow::lateUpdate() {
    // Placing again from the same poses gives the same result, except a dot that turns with its
    // owner (it reads its own angles back), so that one is placed every frame.
    eng::Object* s = _shadow.get();
    const bool same = s && _placed && !(needUpdateRotation && !isCapsule) &&
                      _placedOwner == transform().poseChanges() && shadowAsPlaced(s->transform()) &&
                      _placedCapsule == isCapsule && _placedMaxHeight == maxHeight;
    if (same) return;
    place();
    if (!s) return;
    eng::Transform& st = s->transform();
    _placedRoot = !st.parent();
    if (_placedRoot) {
        _placedPos = st.localPosition();
        _placedRot = st.localRotation();
        _placedScale = st.localScale();
    } else {
        // Its world pose read now, so any later move of the shadow or its parent moves its count.
        (void)st.localToWorldMatrix();
        _placedShadow = st.poseChanges();
    }
    _placed = true;
    _placedOwner = transform().poseChanges();
    _placedCapsule = isCapsule;
    _placedMaxHeight = maxHeight;
}

void SimpleShadow::setShadowEnable(bool on) {
    if (eng::Object* s = _shadow.get()) s->setActive(on);
}

void SimpleShadow::onEnable() {
    setShadowEnable(true);
}
void SimpleShadow::onDisable() {
    setShadowEnable(false);
}

void SimpleShadow::onDestroy() {
    if (eng::Object* s = _shadow.get()) eng::Object::destroy(s);
}
