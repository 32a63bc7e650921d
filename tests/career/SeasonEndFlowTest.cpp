// A career's season end in the shipped world, through real input: review,
// offers, dream club, negotiation, signing, inbox, next season and history.

#include "SeasonEndFlow.h"

#include <gtest/gtest.h>

TEST(SeasonEndFlow, FromTheReviewThroughTheTransfersAndTheInboxIntoSeasonTwo) {
    eng::test::Harness h;
    seasonend::Flow f(h);
    ASSERT_NO_FATAL_FAILURE(f.play());
}
