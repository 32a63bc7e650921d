#pragma once
// A score board's row: place, name, date, score, the player's picture, and a
// medal for the first three places that lights up a moment after the row
// appears.

#include "engine/net/Http.h"

#include "core/ui/ARender.h"
#include "services/FBScoreVO.h"

/** The row ("ui/league/FBScoreRender"); its data is an FBScoreVO. */
class FBScoreRender : public ARender {
public:
    /** Seconds after the first frame when the medal of place n shows: MEDAL_DELAY + MEDAL_STEP x n. */
    static constexpr float MEDAL_DELAY = 0.85f, MEDAL_STEP = 0.12f;
    /** Seconds the medal takes to turn from black to its colours. */
    static constexpr float MEDAL_FADE = 0.25f;
    /** A picture must be wider and higher than these to be shown, pixels. */
    static constexpr int MIN_PICTURE_W = 10, MIN_PICTURE_H = 9;

    /** The row's record; null when its data is none. */
    const FBScoreVO* scoreData() const { return dataAs<FBScoreVO>(); }
    /** Shows the medal of the row's place (nothing past 3). */
    void showMedal();
    /** The picture request is under way or done. */
    bool pictureAsked() const { return asked_; }

    void awake() override;
    void start() override;
    void refreshView() override;
    void onDestroy() override;
    static eng::Object* build(eng::Object* parent);

private:
    void loadPicture(const std::string& url);
    eng::HttpRequestId request_ = 0;
    bool asked_ = false;
    bool started_ = false;
};
