#pragma once
// The seam to the device's picture services: the share sheet, saving to the
// gallery and sharing to a named app. On this computer there is no share
// sheet, gallery or app: a share and a save write the picture as a PNG under
// <data folder>/pictures (a share adds a .txt of its title and text), and
// the app targets do not exist.

#include <memory>
#include <string>

namespace eng {
class Texture;
}

/** The device's picture services. */
class PictureSharing {
public:
    /** What became of a picture. */
    struct Result {
        bool ok = false;
        std::string path;  ///< where it went (a file here), when ok
        std::string why;   ///< why not, when not ok
    };
    /** The apps the share card can name. */
    enum class App { Facebook, Twitter, GooglePlus, WhatsApp, Snapchat, Instagram };

    virtual ~PictureSharing() = default;
    virtual Result share(const eng::Texture& picture, const std::string& title, const std::string& text) = 0;
    virtual Result saveToGallery(const eng::Texture& picture) = 0;
    /** Shares a text alone (here: a .txt file "SHARE_" + date and time under the pictures folder). */
    virtual Result shareText(const std::string& title, const std::string& text) = 0;
    /** Whether the device can share straight to apps. */
    virtual bool hasAppTargets() const = 0;
    virtual Result shareToApp(App app, const eng::Texture& picture, const std::string& title,
                              const std::string& text) = 0;

    /** This computer's: files under <data folder>/pictures, no apps. */
    static std::unique_ptr<PictureSharing> desktop();
    /** The folder the desktop writes to. */
    static std::string picturesFolder();
};
