#pragma once
// The round's news card: one headline on the player's form after a league
// match, then on to the skill screen or the hub. Nothing opens it yet.

#include "engine/core/Component.h"

#include <string>

/** The news card ("ui/league/LeagueNewsView"). */
class LeagueNewsView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/LeagueNewsView";
    /** Seconds from the close to the next screen. */
    static constexpr float NEXT_DELAY = 0.8f;
    static inline int adPoint = 1;  ///< raised by showAD; nothing reads it
    bool _hiding = false;

    static LeagueNewsView* create();
    /** The skill screen while points wait to be spent, else the hub. */
    static void nextStep();
    void close();
    void showAD() { ++adPoint; }

    void start() override;
    static void registerTemplate();
};
