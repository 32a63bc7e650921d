/*
 * Creates the career session on first use, keeps it across scene loads and holds the fixture and
 * the slide-out time that other screens ask about. A weak static reference names the one valid
 * session, so a destroyed session is replaced at the next instance() call.
 */
#include "core/career/LeagueSession.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

LeagueSession& LeagueSession::instance() {
    if (LeagueSession* s = s_instance.get()) return *s;
    eng::Object* obj = eng::Object::create("LeagueSession");
    auto* s = obj->addComponent<LeagueSession>();
    s_instance = eng::Weak<LeagueSession>(s);
    return *s;
}

void LeagueSession::awake() {
    object().dontDestroyOnLoad();
    for (OnNoParamDelegate* e : events_) e->add([] {});
}

void LeagueSession::start() {
    // A session that instance() did not register is a duplicate and removes its whole object.
    if (s_instance.get() != this) eng::Object::destroy(&object());
}

void LeagueSession::onDestroy() {
    // The reference is cleared only when it no longer resolves, so a duplicate being destroyed
    // leaves the registered session in place.
    if (!s_instance.get()) s_instance.reset();
    for (OnNoParamDelegate* e : events_) e->clear();
}

void LeagueSession::setEvo(std::shared_ptr<EncounterVO> fixture) {
    _evo = std::move(fixture);
    randomValue = eng::Random::range(1, MAX_RANDOM_VALUE + 1);  // the upper end is excluded
}

void LeagueSession::slidingUI() {
    _slideUITime = eng::Time::timeD();
}

// The stored time starts at 0, so this also answers true while the game clock is at 1 second or
// less, before any view has slid.
bool LeagueSession::isSlideUI() const {
    return eng::Time::timeD() - _slideUITime <= SLIDE_UI_SECONDS;
}

bool LeagueSession::isPracticeTraining(const LeagueStatusVO* career) {
    // A missing career is answered before the session is looked at; hasInstance() then keeps the
    // question from creating one.
    if (!career) return true;
    return hasInstance() && instance().isPracticeForCoinKick;
}
