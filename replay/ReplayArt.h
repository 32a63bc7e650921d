#pragma once
// The replay screen's pictures, painted in code once per run: the play and
// pause symbols and the icons of its buttons (camera, save, upload, like,
// screenshot), the scan-line texture of the scrubbing effect and the kick
// burst's spark.

#include <memory>

namespace eng {
class Texture;
namespace ui {
struct Sprite;
}
}  // namespace eng

/** Which picture of the replay screen. */
enum class ReplayIcon { Play, Pause, Save, Upload, Like, Shot, Camera };

/** The replay screen's generated pictures. */
class ReplayArt {
public:
    /** A white icon on a clear ground (tinted by the image colour). */
    static const std::shared_ptr<eng::ui::Sprite>& icon(ReplayIcon which);
    /** The scan-line pattern: one bright line, dark lines and a soft band, tiled up the screen. */
    static const std::shared_ptr<eng::Texture>& scanLines();
    /** A soft star spark for the kick burst. */
    static const std::shared_ptr<eng::Texture>& spark();
};
