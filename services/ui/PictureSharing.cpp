/*
 * Writes pictures and texts as files into a single folder and reports each outcome as a Result. A
 * picture goes through write(), which makes the folder, picks an unused name and encodes the PNG;
 * share() then puts a text file beside it, and shareText() follows the same steps for a text
 * alone. A step that fails ends the call with ok false and the reason in why. The calls share no
 * state in memory: what already lies in the folder decides the next name.
 */
#include "services/ui/PictureSharing.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/FrameGrab.h"

#include "services/GMTTimer.h"

#include <algorithm>

namespace {

/** prefix and the local date and time, e.g. SHOT_2018-01-01_10-00-00; "_2", "_3" when taken. */
std::string freeBaseName(const std::string& dir, const std::string& prefix, const std::string& ext) {
    // The stamp becomes part of a file name, and Windows allows no colon there, so colons turn
    // into hyphens and the space into an underscore.
    std::string stamp = GMTTimer::formatUtc(GMTTimer::nowLocalSeconds());
    std::replace(stamp.begin(), stamp.end(), ' ', '_');
    std::replace(stamp.begin(), stamp.end(), ':', '-');
    const std::string base = dir + "/" + prefix + stamp;
    std::string name = base;
    // Two files made in the same second get the same stamp: with SHOT_x.png and SHOT_x_2.png
    // present, n stops at 3 and the name is SHOT_x_3. Only names with this ext are looked at, and
    // the result comes back without it, so the caller must append the same ext that was checked.
    for (int n = 2; eng::Paths::exists(name + ext); ++n) name = base + "_" + std::to_string(n);
    return name;
}

bool makeFolder(const std::string& dir) {
    if (eng::Paths::makeDirs(dir)) return true;
    eng::Log::warn("the pictures folder " + dir + " cannot be made");
    return false;
}

class DesktopSharing : public PictureSharing {
public:
    Result share(const eng::Texture& picture, const std::string& title, const std::string& text) override {
        Result r = write(picture);
        if (!r.ok) return r;
        // write() builds a path that ends in ".png", so cutting four characters leaves the base
        // name: SHOT_x.png gets the note SHOT_x.txt.
        const std::string note = r.path.substr(0, r.path.size() - 4) + ".txt";
        // A failed note makes the whole share fail, with an empty path, although the PNG stays in
        // the folder.
        if (!eng::Files::writeAtomic(note, title + "\n" + text + "\n")) {
            eng::Log::warn("the text beside " + r.path + " could not be written");
            return Result{false, "", "the text file could not be written"};
        }
        eng::Log::info("shared picture written to " + r.path + " (no share sheet on this computer)");
        return r;
    }
    Result saveToGallery(const eng::Texture& picture) override {
        Result r = write(picture);
        if (r.ok) eng::Log::info("picture saved to " + r.path + " (no gallery on this computer)");
        return r;
    }
    Result shareText(const std::string& title, const std::string& text) override {
        const std::string dir = PictureSharing::picturesFolder();
        if (!makeFolder(dir)) return Result{false, "", "the pictures folder cannot be made"};
        const std::string path = freeBaseName(dir, "SHARE_", ".txt") + ".txt";
        if (!eng::Files::writeAtomic(path, title + "\n" + text + "\n")) {
            eng::Log::warn("the shared text " + path + " could not be written");
            return Result{false, "", "the text file could not be written"};
        }
        eng::Log::info("shared text written to " + path + " (no share sheet on this computer)");
        return Result{true, path, ""};
    }
    bool hasAppTargets() const override { return false; }
    // Fails for each app without reading its arguments; hasAppTargets() tells a caller so
    // beforehand.
    Result shareToApp(App, const eng::Texture&, const std::string&, const std::string&) override {
        return Result{false, "", "no app to share to on this computer"};
    }

private:
    static Result write(const eng::Texture& picture) {
        const std::string dir = PictureSharing::picturesFolder();
        if (!makeFolder(dir)) return Result{false, "", "the pictures folder cannot be made"};
        const std::string path = freeBaseName(dir, "SHOT_", ".png") + ".png";
        std::string why;
        // On failure why holds the encoder's reason, which goes both to the log and to the caller.
        if (!eng::FrameGrab::writePng(path, picture, why)) {
            eng::Log::warn("the picture " + path + " could not be written: " + why);
            return Result{false, "", why};
        }
        return Result{true, path, ""};
    }
};

}  // namespace

std::string PictureSharing::picturesFolder() {
    return eng::Paths::dataDir() + "/pictures";
}

std::unique_ptr<PictureSharing> PictureSharing::desktop() {
    return std::make_unique<DesktopSharing>();
}
