#pragma once
// A row of the league table: place, promotion or relegation arrow, the cup
// its place enters, the club's short name, played, won, drawn, lost, goals
// for and against, goal difference and points. The user's club is green; a
// tap opens the club's card.

#include "core/ui/ARender.h"

#include <memory>

namespace eng::ui {
struct Sprite;
}
struct CupVO;
struct TeamStatusVO;

/** A league table row; its data is one TeamStatusVO. */
class LeagueLeaderBoardRender : public ARender {
public:
    /** The cup marks (set by the template): the second club cup, the top one, the third one. */
    std::shared_ptr<eng::ui::Sprite> unionCupIcon, championCupIcon, libCupIcon;

    /** The cup whose mark the libCupIcon and unionCupIcon stand for; any other id shows championCupIcon. */
    static constexpr int LIB_CUP_ID = 7;
    static constexpr int UNION_CUP_ID = 6;

    // Column places of the row and of the table's head, canvas units from the row's left edge.
    static constexpr float ORDER_X = 0, ORDER_W = 46;
    static constexpr float ARROW_X = 54, ARROW_SIZE = 20;
    static constexpr float CUP_X = 80, CUP_SIZE = 30;
    static constexpr float NAME_X = 100, NAME_W = 220;
    static constexpr float NUM_X = 324, NUM_W = 45;  ///< the seven number columns P W D L GF GA GD
    static constexpr float PTS_X = 639, PTS_W = 54;

    /** The first cup of the configuration, in its order, that is not a national cup and admits that
     *  place of that league; null when none does. */
    static std::shared_ptr<const CupVO> cupOfPlace(const std::string& leagueIndex, int order);

    void refreshView() override;
    void onClickRender() override;
    static void registerTemplate();
};
