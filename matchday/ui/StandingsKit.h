#pragma once
// The standings screens' own measures and parts: their sorting orders and
// insets, the column head bar and the hidden list of leagues. Their lists,
// rows, cells and buttons come from the game's shared list kit
// (core/ui/ListKit.h).

#include <string>

namespace eng {
class Object;
}  // namespace eng
class SimpleVList;

/** The standings screens' measures and own builders (canvas units of the 720 x 1280 screen). */
struct StandingsKit {
    /** Sorting orders: the tables frame, its tab views above it, the post-match screens, pop-ups over them. */
    static constexpr int FRAME_ORDER = 20;
    static constexpr int TAB_ORDER = 21;
    static constexpr int SCREEN_ORDER = 30;
    static constexpr int POPUP_ORDER = 110;
    /** Where the tab views begin below the top of the screen (under the frame's title and tabs). */
    static constexpr float TAB_TOP = 272;
    /** Height of a table row and of a column head bar. */
    static constexpr float ROW_H = 64;
    static constexpr float HEAD_H = 50;
    /** Left and right inset of the lists. */
    static constexpr float SIDE = 12;

    /** A column head bar "name" at the top of a tab view's area, under which the list begins. */
    static eng::Object* headBar(eng::Object* parent, const std::string& name, float top);
    /** The hidden list of every league index that the table and the boards keep ("leagueList"). */
    static SimpleVList* leagueList(eng::Object* root);
};
