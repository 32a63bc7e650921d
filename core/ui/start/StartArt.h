#pragma once
// The pictures of the title screen and its pop-ups, painted in code once per
// run and shared: the night-stadium backdrop, the ball emblem with its light
// burst, the side buttons' icons and the language flags.

#include <memory>

namespace eng::ui {
struct Sprite;
}

/** Icons of the menus (white on transparent; tinted by the image colour). */
enum class MenuIcon { SoundOn, SoundOff, Like, Language, Replay, GamesService, Close, Check, Star, Lock };

/** The title screen's generated pictures. */
class StartArt {
public:
    /** Pixel size of the backdrop (the reference screen at the 540 x 960 window's scale). */
    static constexpr int BACKDROP_W = 540, BACKDROP_H = 960;
    /** Pixel size of the ball emblem, the light burst, an icon and a flag. */
    static constexpr int EMBLEM_PX = 320, RAYS_PX = 400, ICON_PX = 96, FLAG_W = 120, FLAG_H = 80;

    /** Floodlit stadium: sky, lights, stands with the crowd, and the pitch in perspective. */
    static const std::shared_ptr<eng::ui::Sprite>& backdrop();
    /** A glossy match ball inside a gold ring with three stars: the game's logo. */
    static const std::shared_ptr<eng::ui::Sprite>& emblem();
    /** Soft light rays around a centre (turned slowly behind the logo). */
    static const std::shared_ptr<eng::ui::Sprite>& lightRays();
    static const std::shared_ptr<eng::ui::Sprite>& icon(MenuIcon which);
    /** The flag of a text language id (1 English, 2 Chinese, 3 Spanish, 4 Portuguese, 5 Italian); null for others. */
    static std::shared_ptr<eng::ui::Sprite> flag(int langID);
    /** Paints every picture anew now (what the first start page of a run costs; pictures already
     *  handed out keep their old copies). */
    static void repaint();
};
