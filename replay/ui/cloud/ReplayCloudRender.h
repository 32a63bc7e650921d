#pragma once
// One row of the cloud browser: the owner's name and picture, the upload
// date, the description and the like count of one shared replay; a tap plays
// it. Everything in a row is another player's input: the texts are shown
// plain (no markup), without control characters and cut to OWNER_CHARS and
// TITLE_CHARS characters, and the picture comes only through CloudPicture's
// checked download, a row after another, fading in over the default picture.

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/net/Http.h"

#include "core/ui/ARender.h"

#include <string>

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

/** A cloud browser row (its data is one ReplayItem). */
class ReplayCloudRender : public ARender {
public:
    /** The colour of the selected row's panel. */
    static constexpr eng::Color SELECTED = eng::Color(150 / 255.0f, 1.0f, 171 / 255.0f, 1.0f);
    /** Characters of the owner's name and of the description shown at most. */
    static constexpr size_t OWNER_CHARS = 32, TITLE_CHARS = 100;
    /** The picture of row n starts to load PICTURE_DELAY + n x PICTURE_STEP seconds after it shows. */
    static constexpr float PICTURE_DELAY = 1.0f, PICTURE_STEP = 0.25f;
    /** Seconds of the picture's fade-in. */
    static constexpr float PICTURE_FADE = 0.5f;

    // Set by the template.
    eng::Weak<eng::ui::Text> nameTxt, timeTxt, descTxt, likeTxt;
    eng::Weak<eng::ui::Image> icon;

    /** Another player's text as a row shows it: control characters dropped, at most chars
     *  characters (code points), a malformed UTF-8 byte as U+FFFD. */
    static std::string shownText(const std::string& text, size_t chars);
    /** "MM/dd/yyyy" of whole seconds since 1970-01-01 UTC; empty for 0 and for a time that is no
     *  date between the years 1970 and 9999. */
    static std::string dateText(double time);

    void refreshView() override;
    void onClickRender() override;
    void onSelect() override;
    void onDisSelect() override;
    void onDestroy() override;

private:
    eng::Routine loadPicture(std::string url, float wait);
    void resetPicture();
    eng::RoutineHandle pictureLoad_;
    eng::HttpRequestId pictureRequest_ = 0;
};
