#pragma once
// The share card: a screenshot with buttons to share it or save it. On this
// computer both write the picture under <data folder>/pictures and tell the
// player where (a share also writes its title and text beside it); the
// buttons that share straight to an app show only where such apps exist.

#include "engine/core/Component.h"

#include "services/ui/PictureSharing.h"

#include <memory>
#include <string>

namespace eng {
class Texture;
}

/** The card ("ui/league/ShareScreenShotView"). It owns the screenshot from create on. */
class ShareScreenShotView : public eng::Component {
public:
    /** Seconds of the white flash's fade, of the buttons' wait and growth, and between two buttons. */
    static constexpr float MASK_FADE = 0.2f, BUTTONS_WAIT = 0.5f, BUTTON_GROW = 0.35f, BUTTON_STEP = 0.07f;

    std::shared_ptr<eng::Texture> tex;

    static ShareScreenShotView* create(std::shared_ptr<eng::Texture> tex);
    static std::string SHARE_TITLE();
    static std::string SHARE_CONTENT();

    /** The share button: the picture with the title and text; the alert says where it went. */
    void share();
    void ShareWithFB();
    void ShareWithTwitter();
    void ShareWithIns();
    void ShareWithGPlus();
    void ShareWithWhatsApp();
    void ShareWithSnapchat();
    /** The save button: the picture alone; "saveImage" with the path after a success, else
     *  "saveImageFailed". */
    void saveToLocal();
    /** Drops the picture and the card. */
    void Close();

    void start() override;
    static eng::Object* build(eng::Object* parent);

private:
    void report(const PictureSharing::Result& r, const char* doneKey);
    void toApp(PictureSharing::App app);
    void intro();
};
