#pragma once
// The replay screens' pictures, painted in code once per run: the play and
// pause symbols and the icons of their buttons (camera, save, upload, like,
// screenshot, the library's way to the shared replays), the scan-line texture
// of the scrubbing effect, the kick burst's spark and the cloud rows' default
// owner picture.

#include <memory>

namespace eng {
class Texture;
namespace ui {
struct Sprite;
}
}  // namespace eng

/** Which picture of the replay screen. */
enum class ReplayIcon { Play, Pause, Save, Upload, Like, Shot, Camera, Cloud };

/** The replay screen's generated pictures. */
class ReplayArt {
public:
    /** A white icon on a clear ground (tinted by the image colour). */
    static const std::shared_ptr<eng::ui::Sprite>& icon(ReplayIcon which);
    /** The scan-line pattern: one bright line, dark lines and a soft band, tiled up the screen. */
    static const std::shared_ptr<eng::Texture>& scanLines();
    /** A soft star spark for the kick burst. */
    static const std::shared_ptr<eng::Texture>& spark();
    /** The owner picture a cloud row shows until (or instead of) the owner's own: a player's head
     *  and shoulders on a round badge. */
    static const std::shared_ptr<eng::ui::Sprite>& ownerPicture();
};
