#pragma once
// The state of one attempt in the kick scene. The component is made afresh
// with every load of "KickScene" and holds the current attempt (kick input,
// what the ball has touched, the outcome, the people on the pitch); the
// session of attempts it belongs to (mode, level, lives, training counters,
// replay state) is the AttemptSession its launch made.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/HandlerList.h"
#include "kickscene/KickSceneObjects.h"

#include <vector>

/** The kick scene's session component (one per loaded kick scene). */
class GameSession : public eng::Component {
public:
    using ObjectRef = eng::Weak<eng::Object>;

    /** The component of the loaded kick scene (kept across an instant replay's load). */
    static inline eng::Weak<GameSession> instance;

    // ---- The current attempt.
    /** attempt: the session of attempts the scene plays, handed over by the scene's builder (the one the
     *  launch made); it outlives the component. */
    explicit GameSession(int forceLevel = -1, AttemptSession& attempt = AttemptSession::current())
        : forceLevel(forceLevel), _attempt(&attempt) {}

    /** The session of attempts this scene was given. */
    AttemptSession& attempt() const { return *_attempt; }
    /** The session of attempts the loaded kick scene plays, as its components read it: the one handed to
     *  the scene's GameSession (kept across an instant replay's load), else the one the loaded scene was
     *  built for (a replay opened from the library keeps no GameSession of its own); the current one only
     *  while no kick scene is loaded. */
    static AttemptSession& sceneAttempt() {
        if (GameSession* scene = instance.get()) return scene->attempt();
        if (AttemptSession* built = KickSceneObjects::loadedAttempt()) return *built;
        return AttemptSession::current();
    }

    /** Called after every write of life (a copy of the list, so listeners may come and go). */
    HandlerList<> onLifeChangeHander;
    /** Level to start with when the scene is opened without a launch command (-1: none). */
    int forceLevel = -1;
    bool superPower = false;
    eng::Vec2 touchPoint;
    eng::Vec3 shootDir;
    float powerPercent = 0;
    bool shooted = false;
    bool touchedBigBall = false;
    bool shooting = false;
    bool isFirstBallReady = true;
    bool _isLose = false;
    bool isSessionEnd = false;
    int playerControlTime = 0;
    bool dribblingPaused = false;
    eng::Vec3 realBallPos;
    bool isFirstPlayerGoal = false;
    bool isFirstPlayerAssist = false;
    bool isMyPlayerFail = false;
    int passNum = 0;
    bool isEnd = false;
    bool flyTacled = false;
    bool hitDoor = false;
    float hitDoorOrKeeperTime = 0;
    float hitDoorTime = 0;
    bool hitPlayer = false;
    bool hitKeeper = false;
    bool hitModel = false;
    bool isPlayerNotShooted = true;
    bool holded = false;
    bool powerAndDirSelected = false;
    bool slideTacled = false;
    bool middleSlideTacled = false;
    bool enemeyTacledBall = false;
    bool usingHead = false;
    bool isDribble = false;
    bool isPlayingAni = false;
    /** How the kicker reached the ball: 1 standing free kick, 2 run-up, 3 dribble. */
    int lastAction = 1;
    bool getBallEffect = false;
    bool kickBallEffect = false;
    bool defenderRescueMiss = false;
    bool isOutBaseLine = false;
    eng::Vec3 outBaseLinePos;
    std::vector<ObjectRef> enemeys;
    std::vector<ObjectRef> teamMates;
    std::vector<ObjectRef> offsidePlayers;
    eng::Vec3 lastBallVel;
    ObjectRef lastHitBallPlayer;
    ObjectRef _HoldingBallTeamMate;
    float loseTime = 0;
    float winTime = 0;
    bool _isWin = false;
    bool dontCatchBall = false;
    bool havePain = false;
    bool hitBullEye = false;
    bool applause = false;

    /** The lives left in the current session. */
    int life() const { return attempt().life; }
    /** Stores v clamped to 0..3 in the current session, then calls every life listener once. */
    void setLife(int v);
    bool isLose() const { return _isLose; }
    /** Setting true stores the game time in loseTime while that is still 0. */
    void setIsLose(bool v);
    bool isWin() const { return _isWin; }
    void setIsWin(bool v);
    bool hitSomthing() const { return hitDoor || hitKeeper || hitPlayer || hitModel; }
    eng::Object* HoldingBallTeamMate() const { return _HoldingBallTeamMate.get(); }
    void setHoldingBallTeamMate(eng::Object* o) { _HoldingBallTeamMate = o; }
    /** Clears the per-kick flags when a further kick starts inside the attempt. */
    void reset();

    void awake() override;

private:
    AttemptSession* _attempt;
};
