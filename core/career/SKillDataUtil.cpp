/*
 * Builds each final skill from two inputs, the matching shoe flag from ShoesBuff and the points
 * passed in, both combined in finalOf.
 */
#include "core/career/SKillDataUtil.h"

#include "core/career/LeagueStatusVO.h"
#include "core/career/ShoesBuff.h"

#include <algorithm>
#include <cmath>

namespace {
/** base + round(points x weight) in single precision, halves to the even integer, at most 100. */
int finalOf(bool shoes, int points) {
    float product = static_cast<float>(points) * SKillDataUtil::SKILL_POINT_WEIGHT;
    int value = (shoes ? SKillDataUtil::SHOES_SKILL_BASE : 0) + static_cast<int>(std::nearbyint(product));
    // With shoes, 50 points give 33 + 34 = 67 and 100 points give exactly 100, so the cap cuts in
    // above that.
    return std::min(value, SKillDataUtil::MAX_SKILL);
}
}  // namespace

const PlayerSkillVO& SKillDataUtil::emptySKill() {
    static const PlayerSkillVO empty;
    return empty;
}

PlayerSkillVO SKillDataUtil::finalSkill(const ItemConfProxy& items, const LeagueStatusVO* c) {
    return c ? getFinalSkill(items, c, c->skill) : emptySKill();
}

// The points need not be c's own: c supplies only the shoes, and a null c still counts the points,
// without the bonus.
PlayerSkillVO SKillDataUtil::getFinalSkill(const ItemConfProxy& items, const LeagueStatusVO* c,
                                           const PlayerSkillVO& skills) {
    PlayerSkillVO out;
    out.power = finalOf(ShoesBuff::power(items, c), skills.power);
    out.spin = finalOf(ShoesBuff::spin(items, c), skills.spin);
    out.drop = finalOf(ShoesBuff::drop(items, c), skills.drop);
    out.volly = finalOf(ShoesBuff::volly(items, c), skills.volly);
    out.dribble = finalOf(ShoesBuff::dribble(items, c), skills.dribble);
    return out;
}
