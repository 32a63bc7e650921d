#pragma once
// The round's results after the user's match day: every result of the round
// in the competition of the match just played (his league, or that cup). Its
// OK leads to the season or cup end card, or to the mini standings. A round
// of one match (the user's own) goes on at once.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "core/career/MatchResult.h"

#include <string>
#include <vector>

/** The round's results ("ui/league/AllMatchResultView"). */
class AllMatchResultView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/AllMatchResultView";
    /** The live view (the top bar and the shop test it to know the post-match screens are up). */
    static inline eng::Weak<AllMatchResultView> instance;

    std::vector<MatchResult> results;
    /** Game seconds from the OK to the next screen. */
    float hideDuration = 1.0f;

    static AllMatchResultView* create();
    /** The OK button. */
    void close();
    /** The season or cup end card when the user's competition is over for him, else the mini standings. */
    void createNextView();

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
