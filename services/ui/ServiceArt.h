#pragma once
// Pictures the services' screens draw in code once per run: the gem, the
// three place medals of a score board, and the achievement badges
// ("achievementicons/<n>", one per achievement, n from 1).

#include <memory>

namespace eng::ui {
struct Sprite;
}

/** The services' generated pictures. */
class ServiceArt {
public:
    /** Pixel size of the gem, a medal and a badge. */
    static constexpr int GEM_PX = 96, MEDAL_PX = 96, BADGE_PX = 128;

    /** A cut gem, cyan with lit facets. */
    static const std::shared_ptr<eng::ui::Sprite>& gem();
    /** The medal of place 1, 2 or 3 (gold, silver, bronze); null for another place. */
    static std::shared_ptr<eng::ui::Sprite> medal(int place);
    /** The badge of achievement n (1..28): a star on a ring in the colour of its kind; null outside. */
    static std::shared_ptr<eng::ui::Sprite> achievementIcon(int n);
};
