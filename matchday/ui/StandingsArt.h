#pragma once
// The small pictures of the standings screens, painted in code once per run
// in the menus' style: the promotion and relegation arrows, the three cup
// marks of the league table, the scorer and assist marks of the boards, and
// the frame's back and switch icons.

#include <memory>

namespace eng::ui {
struct Sprite;
}

/** The standings pictures. The arrows and cups carry their own colours; the others are white. */
enum class StandingsIcon {
    Up,           ///< promotion place (green)
    Down,         ///< relegation place (red)
    ChampionCup,  ///< a place that enters the top club cup (gold trophy)
    UnionCup,     ///< a place that enters the second club cup (silver cup)
    LibCup,       ///< a place that enters the third club cup (bronze cup)
    Ball,         ///< goals
    Boot,         ///< assists
    Back,         ///< the back button's chevron
    Swap,         ///< the competition switch
};

/** Painted standings pictures (each made once, shared). */
class StandingsArt {
public:
    /** Pixel size of every icon (square). */
    static constexpr int ICON_PX = 64;
    static const std::shared_ptr<eng::ui::Sprite>& icon(StandingsIcon which);
};
