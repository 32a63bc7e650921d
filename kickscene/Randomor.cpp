/*
 * Turns career and match state into a start index and walks a shared table of values from it.
 * randomSeed sums the career, fixture, clock and session numbers into 0..499, and a Randomor built
 * on such a seed takes one table entry per draw. Instances share the table but each keeps its own
 * position, so equal seeds give equal sequences only while the draws come in the same order and
 * number.
 */
#include "kickscene/Randomor.h"

#include "engine/core/Random.h"

#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "services/GMTTimer.h"

#include <cmath>
#include <cstdlib>

namespace {
/** The user's side in a fixture: the event team, his national team in its matches, else his club. */
int myTeamIn(const EncounterVO& evo, const LeagueStatusVO& career) {
    if (evo.isEvent()) return evo.myEventTeam;
    if (career.myNationalTeam != 0 && (evo.team1 == career.myNationalTeam || evo.team2 == career.myNationalTeam))
        return career.myNationalTeam;
    return career.myTeam;
}

int absIndex(long long v) {
    // Negating in long long keeps the lowest int in range: -2147483648 becomes 2147483648, and the
    // modulo by 2^31 turns that into 0.
    if (v < 0) v = -v;
    return static_cast<int>(v % (1LL << 31));
}
}  // namespace

Randomor::Randomor(int seed) : _seed(absIndex(seed)) {}

Randomor::Randomor(float seed, int chanceSeed) {
    long long s = std::llround(static_cast<double>(seed)) + chanceSeed;
    _seed = absIndex(s);
}

const std::vector<float>& Randomor::randomValues() {
    static const std::vector<float> values = [] {
        std::vector<float> v(COUNT);
        for (float& x : v) x = eng::Random::range(0.0f, 1.0f);
        return v;
    }();
    return values;
}

float Randomor::random() {
    const std::vector<float>& v = randomValues();
    int n = static_cast<int>(v.size());
    // Seeds beyond the table fold back: 1203 reads entry 203 and leaves _seed at 204, while 499
    // reads the last entry and goes on at 0.
    int i = _seed % n;
    if (i < 0) i = 0;
    if (i > n - 1) i = n - 1;
    float r = v[static_cast<size_t>(i)];
    _seed = i + 1 >= n ? 0 : i + 1;
    return r;
}

int Randomor::Range(int min, int max) {
    int r = min + static_cast<int>(std::trunc(static_cast<double>(max - min) * random()));
    // A stored value can be exactly 1, so Range(0, 5) could reach 5 and is brought down to 4. An
    // empty range such as Range(3, 3) returns 3.
    if (max > min && r >= max) r = max - 1;
    return r;
}

float Randomor::Range(float min, float max) {
    return min + (max - min) * random();
}

int Randomor::randomSeed(const LeagueStatusVO* career, const std::optional<MatchClock>& match) {
    const int n = COUNT;
    if (!career) return eng::Random::range(0, n);
    int32_t sum = career->round + career->totalWeeks + career->playerGoals() + career->playerAssists();
    sum += GMTTimer::localStartTimeMinutes();
    if (LeagueSession::hasInstance())
        if (const auto& evo = LeagueSession::instance().evo())
            sum += myTeamIn(*evo, *career) + LeagueSession::instance().randomValue;
    if (match) {
        sum += match->fullTime;
        sum += match->passedEvents;
    }
    if (GameSession::sceneAttempt().mode == GameMode::ACADEMY) sum += GameSession::sceneAttempt().level;
    sum += GameSession::sceneAttempt().seedOffset;
    int r = sum % n;
    // The remainder keeps the sum's sign, so a negative sum starts at entry 0.
    if (r < 0) r = 0;
    return r > n - 1 ? n - 1 : r;
}
