#pragma once
// A press-conference hook kept with the round-end cards: it shows nothing.

#include "engine/core/Component.h"

class LeagueStatusVO;
struct EncounterVO;

/** The press conference's place; it does nothing yet. */
class NeedShowConference : public eng::Component {
public:
    void start() override {}
    void refreshView(const LeagueStatusVO&, const EncounterVO&) {}
};
