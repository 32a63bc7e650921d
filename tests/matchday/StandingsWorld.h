#pragma once
// Small hand-built worlds for the standings tests (the cup fixture's leagues
// and cups with the game's templates registered), and readers of what a
// screen shows at an element path.

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "app/Game.h"
#include "core/career/LeagueSession.h"
#include "simulation/CupFixture.h"

#include <memory>
#include <string>

namespace standings {

using namespace cupfixture;

/** A small world with cups, the career over it, and the templates of every screen. */
struct StandingsWorld {
    StandingsWorld(const std::string& teams, const std::string& leagues, const std::string& cups, int myTeam,
                   const std::string& nations = "")
        : w(teams, leagues, cups, myTeam, nations) {
        game::registerGame();
    }
    ~StandingsWorld() {
        if (LeagueSession::hasInstance()) eng::Object::destroy(&LeagueSession::instance().object());
        w.h.step();
    }
    LeagueStatusVO& vo() { return w.vo(); }
    eng::test::Harness& h() { return w.h; }
    /** Makes the fixture the session's current one (what the hub does before a match). */
    void setEvo(const EncounterVO& e) { LeagueSession::instance().setEvo(std::make_shared<EncounterVO>(e)); }

    CupWorld w;
};

/** The text at a path below a root ("" when there is none). */
inline std::string text(const eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    eng::ui::Text* t = o ? o->getComponent<eng::ui::Text>() : nullptr;
    if (o && !t) t = o->getComponentInChildren<eng::ui::Text>(true);
    return t ? t->text() : std::string();
}

/** Whether the element at a path is there and shown. */
inline bool shown(const eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    return o && o->activeInHierarchy();
}

/** The colour of the image at a path (clear when there is none). */
inline eng::Color colour(const eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    eng::ui::Image* i = o ? o->getComponent<eng::ui::Image>() : nullptr;
    return i ? i->color : eng::Color::clear();
}

/** The rows (row components) of a list object, in order. */
template <class Row>
std::vector<Row*> rowsOf(const eng::Object& list) {
    std::vector<Row*> out;
    for (int i = 0; i < list.childCount(); ++i)
        if (eng::Object* c = list.child(i); c->activeSelf())
            if (Row* r = c->getComponent<Row>()) out.push_back(r);
    return out;
}

/** The middle of a UI element, in screen pixels. */
inline eng::Vec2 centre(eng::Object* o) {
    eng::Vec2 c[4];
    eng::ui::RectTransform::of(o)->worldCorners(c);
    return (c[0] + c[2]) * 0.5f;
}

/** Taps the element at a path below a root; false when it is not there or not shown. */
inline bool tap(eng::test::Harness& h, eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    if (!o || !o->activeInHierarchy()) return false;
    h.tap(centre(o));
    return true;
}

/** The number of live components of a type. */
template <class T>
int count() {
    return static_cast<int>(eng::Object::findObjectsOfType<T>().size());
}

}  // namespace standings
