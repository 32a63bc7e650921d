#pragma once
// The procedural people of the kick scene. A body is a root object with its
// body component, steering, rigid body and capsule collider, a "body" child
// holding the flip-book (one child per clip, "body/<clip>", whose pose
// objects are made when first shown, each pose a set of named segments a kit
// can dress), a "triggers" child with the ball triggers, and a shadow.

#include "engine/math/Vector.h"

#include "kickscene/Pose.h"

#include <memory>
#include <string>

namespace eng {
class Material;
class Mesh;
class Object;
}  // namespace eng

/** Builds bodies, poses and mannequin figures. */
class Mannequin {
public:
    /** Field player and keeper heights, m. */
    static constexpr float PLAYER_HEIGHT = 1.8f;
    static constexpr float KEEPER_HEIGHT = 1.9f;
    /** Capsule radius of a body, m. */
    static constexpr float BODY_RADIUS = 0.3f;
    /** Mass of a body, kg. */
    static constexpr float BODY_MASS = 70.0f;
    /** Heights of the band edges of a body's ball trigger (middle, high, top) for 1.8 m, m. */
    static constexpr float MIDDLE_BAND = 0.5f, HIGH_BAND = 1.1f, TOP_BAND = 1.65f;
    /** The keeper's child colliders, off until a save switches them on, that stand in for his
     *  capsule in the low block and the jump back (BaseKeeper::setSaveShape). */
    static constexpr const char* SAVE_LOW_SHAPE = "saveLowShape";
    static constexpr const char* SAVE_BACK_SHAPE = "saveBackShape";

    /** A pose object under parent: one mesh for the whole figure (so showing a pose switches one
     *  object), an empty child per kit part and foot at its place in the pose (the parts states and
     *  the kit dresser name), and its ClothManager. */
    static eng::Object* buildPose(eng::Object* parent, const Pose& pose, const std::string& name,
                                  bool withCloth = true);
    /** The mesh of a pose in a kit, coloured part by part (made once per pose and kit, shared). */
    static std::shared_ptr<eng::Mesh> poseMesh(const Pose& pose, int kit);
    /** The material every body's pose meshes use (lit, vertex colours, both faces: clip objects
     *  mirror poses with a negative x scale). */
    static const std::shared_ptr<eng::Material>& bodyMaterial();
    /** A field player (tag "player") or the keeper (tag "keeper"). */
    static eng::Object* buildBody(const std::string& name, bool keeper);
    /** A motionless training figure (tag "model") for walls and opponents. */
    static eng::Object* buildModel(const std::string& name);
    /** The mesh of a segment (shared). */
    static std::shared_ptr<eng::Mesh> segmentMesh(Segment s);
};
