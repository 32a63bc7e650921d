#pragma once
// A small particle system for bursts and showers (goal confetti, turf kicked
// up, sparks of a super-power shot). Particles move on game time, are drawn as
// camera-facing quads and draw their randomness from the cosmetic generator,
// so effects never change the game's own random draws.

#include "engine/render/Drawable.h"
#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"

namespace eng {

class Texture;

/** Where new particles start and which way they fly. */
enum class EmitShape {
    Sphere,  ///< anywhere in a sphere of `radius`, flying outwards
    Cone,    ///< from a disc of `radius`, within `angle` of the object's +y
    Box,     ///< anywhere in a box of `boxSize`, flying along +y
};

/** A burst of `count` particles `time` seconds after play. */
struct ParticleBurst {
    float time = 0;
    int count = 10;
};

/** Emits, moves and draws particles. */
class ParticleSystem : public Drawable {
public:
    // Emission.
    float duration = 1.0f;  ///< seconds of one cycle
    bool looping = false;
    bool playOnAwake = true;
    float rateOverTime = 0;  ///< particles per second while playing
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;
    EmitShape shape = EmitShape::Cone;
    float radius = 0.1f;     ///< metres (sphere, cone)
    float angle = 25.0f;     ///< degrees off +y (cone)
    Vec3 boxSize{1, 1, 1};   ///< metres (box)
    bool worldSpace = true;  ///< particles stay where emitted when the object moves

    // Each particle.
    Vec2 startLifetime{0.8f, 1.2f};  ///< seconds, min..max
    Vec2 startSpeed{2, 4};           ///< m/s, min..max
    Vec2 startSize{0.1f, 0.2f};      ///< metres, min..max
    Vec2 startRotation{0, 360};      ///< degrees, min..max
    Vec2 angularVelocity{0, 0};      ///< degrees per second, min..max
    Gradient startColor;             ///< a random point of this gradient
    Gradient colorOverLifetime;      ///< multiplies the start colour over the life (alpha fades)
    float endSizeFactor = 1.0f;      ///< size multiplier at the end of a particle's life
    Vec3 gravity{0, -9.81f, 0};      ///< m/s², times gravityModifier
    float gravityModifier = 0;
    float drag = 0;                    ///< fraction of speed lost per second
    std::shared_ptr<Texture> texture;  ///< null: a soft round dot
    bool additive = false;

    void play();
    /** Stops emitting; with clear the particles vanish at once. */
    void stop(bool clear = false);
    void clear();
    /** Emits n particles now. */
    void emit(int n);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /** Advances by dt seconds (update does this with the game's delta time). */
    void simulate(float dt);

    void awake() override;
    void update() override;
    void collect(const Camera& cam, std::vector<DrawItem>& out) override;

    struct Particle {
        Vec3 pos, vel;
        float age = 0, life = 1, size = 0.1f, rotation = 0, spin = 0;
        Color color;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    std::vector<Particle> particles_;
    Mesh mesh_;
    std::shared_ptr<Material> mat_;
    bool playing_ = false;
    float time_ = 0, emitDebt_ = 0;
    size_t nextBurst_ = 0;
};

}  // namespace eng
