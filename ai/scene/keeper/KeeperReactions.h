#pragma once
// The keeper's last state of an attempt: relief or applause after a failed
// attempt; after a goal a knee slide, a run to beat the near post, or a
// disappointed pose. None hands back.

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"

class KeeperAI;
class PlayerMove;
namespace eng {
class Transform;
}

/** Chooses the keeper's reaction to a goal. */
class SetKeeperAIWhenGoalCommand {
public:
    /** Seconds after the goal within which the keeper may still go to beat the post. */
    static constexpr float POST_WINDOW = 0.35f;
    static void excute(KeeperAI& ai, eng::Transform& ballTrans);
    static bool needGoToPost(KeeperAI& ai);
    /** The near post's ground point (by the keeper's side of the goal centre). */
    static eng::Vec3 nearPost(const eng::Vec3& keeperPos);
};

/** Relief (or applause for a team-mate of the user who touched the ball) after a failed attempt. */
class KeeperHappyAI : public BaseAI {
public:
    void showAni();
    eng::Routine applause(eng::Weak<eng::Object> target);
    eng::Routine towardsTarget();
    void update() override;
};

/** A knee slide after the goal. */
class KeeperKneeSlideAI : public BaseAI {
public:
    bool _isSlideDone = false;
    void onSlideDone();
    void start() override;
    void update() override;
};

/** Runs to the near post and beats it. */
class GoToPostAI : public BaseAI {
public:
    /** Running speed to the post, m/s. */
    static constexpr float SPEED = 3.5f;
    eng::Weak<PlayerMove> _playerMove;
    eng::Vec3 postPos;
    bool _arrived = false;
    void doWhatYouShouldDo();
    void playAni();
    void start() override;
    void update() override;
};

/** A disappointed pose once the keeper has settled. */
class KeeperSadAI : public BaseAI {
public:
    float _startTime = 0;
    bool _done = false;
    eng::Routine isReady();
    void sad();
    void towardPos(const eng::Vec3& target);
    void start() override;
};
