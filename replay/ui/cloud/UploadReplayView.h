#pragma once
// The upload dialog of the local replay being played
// ("ui/replay/UploadReplayView"): the player writes his name (filled in from
// the games service when he is signed in) and a description, and the replay
// file goes to the cloud store stamped with the network clock. Upload is off
// while either field is empty; a name of nothing but spaces turns the name
// field red. A file already shared ends at once with the success message; a
// clock that is not ready opens the connection prompt. While the upload runs
// the dialog is busy; success closes it and clears the browser's newest
// pages, failure makes it usable again. An answer after the dialog closed
// shows nothing.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include <functional>
#include <string>

namespace eng::ui {
class Button;
class InputField;
}  // namespace eng::ui

/** The upload dialog. */
class UploadReplayView : public eng::Component {
public:
    /** Characters the name and the description take at most. */
    static constexpr int NAME_CHARS = 24, DESC_CHARS = 100;
    /** The name field's colour when an upload is asked without a name. */
    static constexpr eng::Color ERROR_COLOR = eng::Color::hex(0xec4a55);

    // Set by the template.
    eng::Weak<eng::ui::InputField> nameTxt, descTxt;
    eng::Weak<eng::ui::Button> uploadBtn;
    eng::Weak<eng::Object> loading;       ///< the busy indicator
    eng::Weak<eng::Object> notSetUpLine;  ///< says the store is not set up

    /** Address of the owner's picture (the signed-in player's); empty by default. */
    std::string ownerIcon;
    /** The name field's normal colour, taken on the first frame. */
    eng::Color enableColor = eng::Color::white();
    /** Runs once when the dialog is destroyed. */
    std::function<void()> closeHandler;
    bool _destroyed = false;

    static UploadReplayView* create(std::function<void()> closeHandler);

    /** Both fields' change handler: upload is usable exactly when neither field is empty. */
    void onTextFiledChange();
    void upload();
    /** Closes the dialog (once); nothing the store answers afterwards reaches it. */
    void close();
    bool busy() const { return busy_; }

    void start() override;
    void onDestroy() override;

private:
    void setBusy(bool on);
    void onUploaded(bool ok);
    bool busy_ = false;
    bool closing_ = false;
};
