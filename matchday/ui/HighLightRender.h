#pragma once
// A row of the highlights: one chance the user played, with its minute and
// what came of it. A tap replays it in the kick scene; the highlights come
// back when the replay is closed.

#include "core/ui/ARender.h"

/** A highlight row; its data is one LeagueReplayData. */
class HighLightRender : public ARender {
public:
    /** Game seconds between the tap (the loading overlay going up) and the replay's scene load. */
    static constexpr float LOAD_DELAY = 0.05f;

    /** The outcome text of a chance's status: "miss" for 0, "goal" for 1, "assist" for any other. */
    static std::string statusText(int status);

    void refreshView() override;
    void onClickRender() override;
    /** Hides the highlights, keeps them across the scene loads, and plays the row's recording. */
    void goKickScene();
    static void registerTemplate();
};
