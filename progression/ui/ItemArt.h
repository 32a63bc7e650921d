#pragma once
// The pictures of the shop's goods, by the paths the items name: shoes and
// other items ("buffs/<name>"), boosts ("items/coinBoost<id>",
// "items/expBoost<id>") and coin packs ("shop/coin/<id>"). A picture found
// among the resources is used; otherwise one is painted once per path: a
// coloured badge with the kind's mark.

#include <memory>
#include <string>

namespace eng::ui {
struct Sprite;
}

/** The goods' pictures (static, main thread). */
class ItemArt {
public:
    /** Pixel size of a painted picture. */
    static constexpr int ICON_PX = 112;
    /** The picture of a path; null for an empty path. */
    static std::shared_ptr<eng::ui::Sprite> icon(const std::string& path);
};
