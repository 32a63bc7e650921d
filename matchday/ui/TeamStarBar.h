#pragma once
// A team's five-star rating: rating 0 to 10, two points a full star and an
// odd rating a half star.

#include "engine/core/Component.h"

#include <memory>

namespace eng::ui {
struct Sprite;
}

/** The rating widget: its first five children are the star images. */
class TeamStarBar : public eng::Component {
public:
    static constexpr int STARS = 5;
    static constexpr int MAX_RATING = 10;
    std::shared_ptr<eng::ui::Sprite> fullStar, halfStar, emptyStar;

    /** Shows a rating (clamped to 0..10): full stars for each two points, a half star for an odd one. */
    void setStar(int value);
    int star() const { return star_; }

    /** A bar of five stars of a size (canvas units each) under a parent, with the match-day stars. */
    static TeamStarBar* build(eng::Object* parent, const std::string& name, float starSize);

private:
    int star_ = 0;
};
