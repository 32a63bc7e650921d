/*
 * Spawns particles, moves them step by step and turns the living ones into a single mesh of quads
 * facing the camera. update passes the game's delta time to simulate, which fires the bursts that
 * are due, pays out the steady rate through emit, then moves and ages particles_. collect rebuilds
 * mesh_ from that list without changing the particles. Stopping without clearing ends emission
 * only: living particles keep moving until their life runs out.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace eng {

namespace {
float rnd(Vec2 r) {
    return Random::cosmetic().range(r.x, r.y);
}
}  // namespace

void ParticleSystem::awake() {
    colorOverLifetime = Gradient(Color::white(), Color::white().withAlpha(0));
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    playing_ = true;
    // simulate walks the bursts with one index and halts at the first not yet due, so they must be
    // in time order; equal times keep their listed order.
    std::stable_sort(bursts.begin(), bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    time_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::stop(bool clearNow) {
    playing_ = false;
    if (clearNow) clear();
}

void ParticleSystem::clear() {
    particles_.clear();
}

void ParticleSystem::emit(int n) {
    Rng& rng = Random::cosmetic();
    const Mat4& m = transform().localToWorldMatrix();
    // At maxParticles the rest of the request is dropped, not saved for later.
    for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        Vec3 local, dir;
        switch (shape) {
            case EmitShape::Sphere: {
                Vec3 d{rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f)};
                dir = d.normalized();
                // A unit vector has squared length 1, so less than 0.5 means the random vector was
                // too short to normalise.
                if (dir.sqrMagnitude() < 0.5f) dir = Vec3::up();
                local = dir * (radius * rng.value());
                break;
            }
            case EmitShape::Cone: {
                // The square root spreads the points evenly over the disc: a quarter of them land
                // within half the radius, as sqrt(0.25) = 0.5.
                float a = rng.range(0.0f, 2.0f * Mathf::PI), r = radius * std::sqrt(rng.value());
                local = {std::cos(a) * r, 0, std::sin(a) * r};
                float tilt = rng.range(0.0f, angle) * Mathf::Deg2Rad;
                dir = {std::sin(tilt) * std::cos(a), std::cos(tilt), std::sin(tilt) * std::sin(a)};
                break;
            }
            case EmitShape::Box:
                local = {rng.range(-0.5f, 0.5f) * boxSize.x, rng.range(-0.5f, 0.5f) * boxSize.y,
                         rng.range(-0.5f, 0.5f) * boxSize.z};
                dir = Vec3::up();
                break;
        }
        if (worldSpace) {
            p.pos = m.multiplyPoint3x4(local);
            dir = transform().transformDirection(dir);
        } else {
            // Stays in the object's space; collect applies the matrix when it draws.
            p.pos = local;
        }
        p.vel = dir * rnd(startSpeed);
        // The floor keeps age / life in collect from dividing by zero.
        p.life = std::max(0.01f, rnd(startLifetime));
        p.size = rnd(startSize);
        p.rotation = rnd(startRotation);
        p.spin = rnd(angularVelocity);
        p.color = startColor.evaluate(rng.value());
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    if (playing_) {
        time_ += dt;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) {
            emit(bursts[nextBurst_].count);
            ++nextBurst_;
        }
        emitDebt_ += rateOverTime * dt;
        // Whole particles leave now and the fraction waits: at 50 per second and steps of 0.016 s
        // the debt is 0.8 (none emitted), then 1.6 (one emitted, 0.6 kept).
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        emit(n);
        if (time_ >= duration) {
            if (looping) {
                // Keeps the overshoot so that cycles don't drift: 1.02 s into a 1 s cycle carries
                // on at 0.02.
                time_ -= duration;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    const Vec3 g = gravity * gravityModifier;
    // Clamped so that a long step halts a particle instead of reversing it: drag 2 keeps 0.8 of
    // the speed over 0.1 s, and 0 over 0.6 s.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.vel = (p.vel + g * dt) * keep;
        p.pos += p.vel * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::update() {
    simulate(Time::deltaTime());
}

void ParticleSystem::collect(const Camera& cam, std::vector<DrawItem>& out) {
    if (particles_.empty()) return;
    if (!mat_ || mat_->texture != texture || (mat_->blend == BlendMode::Additive) != additive) {
        static const std::shared_ptr<Texture> dot = Texture::radialBlob(32, 0.3f);
        mat_ = additive ? Material::additive(texture ? texture : dot) : Material::transparentColor(Color::white());
        if (!additive) mat_->texture = texture ? texture : dot;
        mat_->vertexColors = true;
        mat_->cull = CullMode::Off;
        mat_->name = "particles";
    }
    const Mat4& m = transform().localToWorldMatrix();
    Vec3 right = cam.transform().right(), up = cam.transform().up();
    mesh_.vertices.clear();
    mesh_.uv.clear();
    mesh_.colors.clear();
    mesh_.normals.clear();
    mesh_.indices.clear();
    for (const Particle& p : particles_) {
        float t = p.age / p.life;
        // Half the quad's side: size 0.2 with an end factor of 0.5 gives 0.2 * 0.75 * 0.5 = 0.075
        // at half life.
        float s = p.size * Mathf::lerpUnclamped(1.0f, endSizeFactor, t) * 0.5f;
        Color c = p.color * colorOverLifetime.evaluate(t);
        Vec3 pos = worldSpace ? p.pos : m.multiplyPoint3x4(p.pos);
        float ca = std::cos(p.rotation * Mathf::Deg2Rad), sa = std::sin(p.rotation * Mathf::Deg2Rad);
        Vec3 r = (right * ca + up * sa) * s, u = (up * ca - right * sa) * s;
        uint32_t b = static_cast<uint32_t>(mesh_.vertices.size());
        mesh_.vertices.insert(mesh_.vertices.end(), {pos - r - u, pos + r - u, pos + r + u, pos - r + u});
        mesh_.uv.insert(mesh_.uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh_.colors.insert(mesh_.colors.end(), {c, c, c, c});
        mesh_.indices.insert(mesh_.indices.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
    }
    mesh_.apply();
    // The vertices are already in world space, so the item's model matrix keeps its default.
    DrawItem d;
    d.mesh = &mesh_;
    d.material = mat_.get();
    d.sortingOrder = sortingOrder;
    out.push_back(d);
}

}  // namespace eng
