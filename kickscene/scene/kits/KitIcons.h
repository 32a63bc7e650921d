#pragma once
// The kit icons ("kits/" followed by the kit id): a shirt over its shorts,
// drawn in code from the same designs the bodies wear, so an icon always
// shows the kit the players will have on.

#include <memory>
#include <string>

namespace eng::ui {
struct Sprite;
}

/** Kit icon sprites (each made once, shared). */
class KitIcons {
public:
    /** Icon size, pixels (square). */
    static constexpr int SIZE = 128;
    /** The icon of a kit id; a grey outline for an id without a design. */
    static const std::shared_ptr<eng::ui::Sprite>& sprite(int kitId);
    /** The icon at a path "kits/<id>"; null for any other path. */
    static std::shared_ptr<eng::ui::Sprite> sprite(const std::string& path);
    /** A national team's flag, three bands in its kit's colours (shirt, sleeves or trim, shorts). */
    static const std::shared_ptr<eng::ui::Sprite>& flag(int nationalTeam);
};
