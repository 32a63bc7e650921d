#pragma once
// One line of the live commentary: the minute on the attacking side, that
// side's kit (or flag between national teams), the line on a card, and the
// small effects of its kind (a dark red shaking miss, a goal's flash, the
// shield and attack badges, a start or end line in green across the row).

#include "engine/math/Color.h"

#include "core/ui/ARender.h"
#include "simulation/MatchEventVO.h"

#include <string>

namespace eng::ui {
class Image;
}

/** A commentary row (template "ui/league/MatchEventRender"). */
class MatchEventRender : public ARender {
public:
    /** The miss line's colour and the start and end card's colour (0..255). */
    static constexpr eng::Color MISS_TEXT = eng::Color(100 / 255.0f, 17 / 255.0f, 17 / 255.0f, 1);
    static constexpr eng::Color MARKER_CARD = eng::Color(150 / 255.0f, 1, 172 / 255.0f, 1);
    /** A miss shakes the card: seconds, canvas units, vibrato. */
    static constexpr float MISS_SHAKE_SECONDS = 1.15f, MISS_SHAKE_STRENGTH = 15;
    static constexpr int MISS_SHAKE_VIBRATO = 40;
    /** The backdrop of an opponent's shot fades in over this many seconds. */
    static constexpr float SHOT_BACKDROP_FADE = 1.25f;
    /** Badges: delay and length of their pop, and the glow's final scale. */
    static constexpr float BADGE_DELAY = 0.35f, BADGE_SECONDS = 0.5f, BADGE_GLOW_SCALE = 5;
    /** Canvas units the card keeps free for the minute and the icon on the attacking side. */
    static constexpr float SIDE_WIDTH = 132, EDGE = 8;

    /** Lays out a new row for an event and its line. */
    void setData(const MatchEventVO& vo, const std::string& desc, bool isGoalEvent, bool isMissEvent, bool isShootEvent,
                 bool isPreShootEvent, bool isSheild, bool isAttackBoost);
    /** Shows or hides the shield badge, popping it in when shown. */
    void onUseSheild(bool value);
    void onUseAttackBoost(bool value);

    /** The event the row shows. */
    const MatchEventVO& event() const { return vo_; }

    /** The scorer named on a goal row: the user for his own goal, else the attacker drawn. */
    static std::string scorerName(const MatchEventVO& vo);

private:
    void badge(const std::string& path, bool value);
    /** The miss shake, about the card's place on its side. */
    void shakeCard(eng::ui::Image& card);
    MatchEventVO vo_;
};
