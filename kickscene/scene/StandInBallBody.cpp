/*
 * Assembles a ball object in code from a trigger sphere, a kinematic body, a textured mesh and a
 * ground shadow, and hands it back for the caller to extend.
 */
#include "kickscene/scene/StandInBallBody.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include "kickscene/scene/KickArt.h"
#include "kickscene/scene/KickSceneBuilder.h"
#include "kickscene/scene/SimpleShadow.h"

eng::Object* makeStandInBallBody(const char* name, eng::Object* parent) {
    eng::Object* o = eng::Object::create(name, parent);
    // One radius feeds both collider and mesh, so what is touched matches what is seen.
    float r = KickSceneBuilder::BALL_RADIUS;
    auto* col = o->addComponent<eng::SphereCollider>();
    col->setRadius(r);
    col->setTrigger(true);
    auto* rb = o->addComponent<eng::Rigidbody>();
    rb->setUseGravity(false);
    rb->setKinematic(true);
    o->addComponent<eng::MeshRenderer>(eng::Mesh::sphere(r, 20, 14), eng::Material::textured(KickArt::ball(), true));
    auto* shadow = o->addComponent<SimpleShadow>();
    // SimpleShadow::start() reads this name, so it has to be set before then.
    shadow->shadowPrefab = "prefabs/BallShadow";
    return o;
}
