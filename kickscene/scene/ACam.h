#pragma once
// The kick scene's five gameplay cameras, all orthographic and looking down
// at the pitch: forward (behind the ball, facing the goal), left and right
// corner, left and right side. The set-up switches on the one the situation
// names, calls its init and then its putBall. The enabled camera turns a
// situation's view ratios into pitch positions (ratioToPos), gives the
// playable bounds of its view, and after a won league chance follows the
// team-mate holding the ball.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

#include "kickscene/Randomor.h"

#include <optional>

namespace eng {
class Camera;
}
struct LevelData;

/** Base of the gameplay and replay cameras: a camera with its own light. */
class ABaseCam : public eng::Component {
public:
    /** A light that belongs to this camera; switched on and off with it. */
    eng::Weak<eng::Object> light;
    /** Switches the camera, this component and its light on or off. */
    void setCamOn(bool on);
};

/** A gameplay camera. */
class ACam : public ABaseCam {
public:
    /** Not read. */
    static constexpr float doorOffset = 2.0f;
    /** The view of the side cameras is turned this many degrees. */
    static constexpr float SIDE_TURN = 20.0f;
    /** Half the pitch width and half the goal width, m. */
    static constexpr float HALF_PITCH = 34.0f;
    static constexpr float HALF_DOOR = 3.9f;

    eng::Weak<eng::Object> door, ball;

    /** Ground point (y = 0) of a viewport point of this camera. */
    eng::Vec3 viewPortToWorldPos(const eng::Vec3& vp) const;
    static eng::Vec3 getWorldPosByViewPort(const eng::Camera& cam, const eng::Vec3& vp);
    /** The attempt's situation. */
    LevelData* data() const;
    LevelData* levelData() const { return data(); }
    /** View depth kept off the far end: 0 for passes and dribbles, 12 forward, 4 otherwise. */
    float doorOffsetDis() const;
    /** The goal position, or the top middle of the view for passes and dribbles. */
    eng::Vec3 doorPos() const;
    /** Ground point of the view's centre. */
    eng::Vec3 camCenterPos() const;
    /** Width and depth of the view on the ground that one view ratio spans. */
    eng::Vec2 screenSize() const;
    /** Pitch position of view ratios (y unused). */
    eng::Vec3 ratioToPos(float x, float y, float z) const;
    eng::Vec3 ratioToPos(const eng::Vec3& r) const { return ratioToPos(r.x, r.y, r.z); }

    virtual void init();
    virtual float getMaxX(float z) const;
    virtual float getMinX(float z) const;
    virtual float minZ() const { return _minZ; }
    virtual void putBall(eng::Object* door, eng::Object* ball);
    virtual bool isCornorCam() const { return false; }
    float camMaxZ() const { return _camMaxZ; }
    float camMinZ() const { return _camMinZ; }
    eng::Camera* cam() const;

    void awake() override;

protected:
    /** Half the rendered height of the ball (its mesh, else its collider). */
    static float ballHalfHeight(eng::Object* ball);
    /** Puts the ball at p and records its position as the attempt's real ball position. */
    static void placeBall(eng::Object* ball, const eng::Vec3& p);
    /** Eases towards the team-mate holding the ball after a won league chance. */
    void followWinner(float delay, eng::Quat orgRotation, float orgSize, float& startTime);
    eng::Vec3 goalPos() const;
    float _minX = 0, _maxX = 0, _minZ = 0, _maxZ = 0;
    float _camMaxZ = 0, _camMinZ = 0;
};

/** Behind the ball, facing the goal. */
class ForwardCam : public ACam {
public:
    bool isLeftCam = true;  ///< not read
    /** Moves the camera across for the forward variant. */
    void setInitPosForX(int type);
    /** Backs the camera off 18 to 48 m for passes and dribbles. */
    void setInitPosForZ(bool passOrDribble);
    void getBoundary();
    void init() override;
    void putBall(eng::Object* door, eng::Object* ball) override;
    void update() override;

private:
    /** The walk from the chance's seed, 1.5 times it. */
    void newRandomor();
    eng::Quat _orgRotation;
    float _orgOrthographicSize = 0;
    std::optional<Randomor> randomor;
    float _startTime = 0;
};

/** From the side, turned 20 degrees towards the goal. */
class SideCam : public ACam {
public:
    bool isLeftCam = true;
    void init() override;
    float getMaxX(float z) const override;
    float getMinX(float z) const override;
    void putBall(eng::Object* door, eng::Object* ball) override;
    void update() override;
    const eng::Vec3& referPos() const { return _referPos; }

private:
    void initPosForPassOrDribble();
    void initReferPos();
    float _totalX = 0;
    float _camRotateY = SIDE_TURN;
    eng::Quat _orgRotation;
    float _orgOrthographicSize = 0;
    std::optional<Randomor> randomor;
    eng::Vec3 _referPos;
    float _startTime = 0;
};

/** From the touchline by the corner, across the pitch. */
class CornorCam : public ACam {
public:
    bool isLeftCam = true;
    void init() override;
    void putBall(eng::Object* door, eng::Object* ball) override;
    bool isCornorCam() const override { return true; }
    /** Hands the view to the forward camera when it can frame the ball. */
    void switchToForwardCam();
    bool canSwitchToForwardCam() const;
    void update() override;

private:
    eng::Quat _orgRotation;
    float _orgOrthographicSize = 0;
    float _startTime = 0;
};
