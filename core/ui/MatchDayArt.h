#pragma once
// The pictures of the match-day screens, which the shop, the top bar, the hub,
// the mail and the event screens show too (hence in the shared screen kit),
// painted in code in the game's style
// (white shapes tinted by the images that show them, unless named otherwise):
// rating stars, the shield and attack badges of the commentary, the three
// speed icons, the goal-attempt ball, gems, coins, energy, the shoe and
// boost slots.

#include <memory>

namespace eng::ui {
struct Sprite;
}

/** Match-day sprites (each painted once, shared). */
class MatchDayArt {
public:
    /** Pixel size of the square icons. */
    static constexpr int ICON_PX = 96;

    static const std::shared_ptr<eng::ui::Sprite>& starFull();   ///< gold star
    static const std::shared_ptr<eng::ui::Sprite>& starHalf();   ///< left half gold, right half grey
    static const std::shared_ptr<eng::ui::Sprite>& starEmpty();  ///< grey outline star
    /** The defence-boost badge (a shield). */
    static const std::shared_ptr<eng::ui::Sprite>& shield();
    /** The attack-boost badge (a flaming ball). */
    static const std::shared_ptr<eng::ui::Sprite>& attack();
    /** The soft ring a badge pops with. */
    static const std::shared_ptr<eng::ui::Sprite>& glow();
    /** Speed icons: one chevron at pace 1, two at 0.5, three at 0.1. */
    static const std::shared_ptr<eng::ui::Sprite>& paceIcon(int chevrons);
    static const std::shared_ptr<eng::ui::Sprite>& gem();     ///< coloured
    static const std::shared_ptr<eng::ui::Sprite>& coin();    ///< coloured
    static const std::shared_ptr<eng::ui::Sprite>& energy();  ///< a lightning bolt
    static const std::shared_ptr<eng::ui::Sprite>& shoe();    ///< a football boot
    static const std::shared_ptr<eng::ui::Sprite>& plus();    ///< an empty slot's plus
    /** A boost's picture: a whistle for the experience coach, a coin bag for the coin agent. */
    static const std::shared_ptr<eng::ui::Sprite>& boost(bool coinBoost);
    /** The ball of the goal-attempt offer. */
    static const std::shared_ptr<eng::ui::Sprite>& ball();
    /** The match backdrop: a night pitch seen from the stand, dark enough for text. */
    static const std::shared_ptr<eng::ui::Sprite>& backdrop();
};
