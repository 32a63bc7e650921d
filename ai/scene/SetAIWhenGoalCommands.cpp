/*
 * Chooses the next AI state for each player once the user's side has scored and hands over through
 * setAI. A team-mate's state depends on the game mode and on whether the session names him as the
 * ball holder; an opponent's depends on the kind of level and on where he stands against the ball.
 * A team-mate in the air gets no state from the call, so it has to be repeated after he lands.
 */
#include "ai/scene/SetAIWhenGoalCommands.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include "ai/scene/APlayer.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BaseAI.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "progression/OtherItemConProxy.h"

bool SetFriendAIWhewGoalCommand::useSpecialCelebration() {
    const auto& rec = CookieForLeague::currentLeagueData();
    if (!rec) return false;
    auto item = OtherItemConProxy::instance().getItemVOByID(rec->celeAni);
    return item && item->cele1;
}

void SetFriendAIWhewGoalCommand::excute(BaseAI* ai, eng::Object* player, eng::Object* ballTrans) {
    (void)ballTrans;
    if (!ai || !player) return;
    APlayer* body = player->getComponent<APlayer>();
    if (body && !body->ground) return;
    GameSession* s = GameSession::instance.get();
    if (GameSession::sceneAttempt().mode == GameMode::LEAGUE) {
        // ShootAI::start registers the kicker under this role, so the comparison singles out the
        // scorer.
        if (s && s->HoldingBallTeamMate() == player) {
            if (useSpecialCelebration())
                ai->setAI<CeleAI1>();
            else
                ai->setAI<CelebrateAI>();
        } else {
            ai->setAI<RunToTeammateAI>();
        }
        return;
    }
    ai->setAI<SmallCelebrateAI>();
}

bool SetEnemeyAIWhenGoalCommand::canKickAgain(eng::Object* player, eng::Object* ballTrans) {
    GameSession* s = GameSession::instance.get();
    if (!player || !ballTrans || !s) return false;
    const eng::Vec3 p = player->transform().position(), b = ballTrans->transform().position();
    // For 1.5 s after winTime the side does not matter. At 2 s a player at z 51 with the ball at z
    // 50 is refused.
    if (eng::Time::time() - s->winTime > 1.5f && p.z > b.z) return false;
    APlayer* body = player->getComponent<APlayer>();
    if (body && !body->ground) return false;
    return eng::Vec3::distance(p, b) <= 5;
}

void SetEnemeyAIWhenGoalCommand::excute(BaseAI* ai, const LevelData* levelData, eng::Object* player,
                                        eng::Object* ballTrans) {
    if (!ai) return;
    if (levelData && levelData->isPass()) {
        ai->setAI<PlayerRestAI>();
        return;
    }
    // Without a player, ball or session this is false, so the opponent still gets the sad state.
    if (canKickAgain(player, ballTrans)) {
        ai->setAI<EnemeykickBallAfterGoalAI>();
        return;
    }
    ai->setAI<EnemeyPlayerSadAI>();
}
