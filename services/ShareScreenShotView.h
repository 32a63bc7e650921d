#pragma once
// The screenshot card ("ui/league/ShareScreenShotView"): shows a screenshot
// with a close button. This build has no share sheet, gallery or app targets
// to pass it to, so the card offers none; closing it frees the picture.

#include "engine/core/Component.h"

#include <memory>

namespace eng {
class Texture;
}

/** The screenshot card. */
class ShareScreenShotView : public eng::Component {
public:
    /** The screenshot, owned by the card from create on. */
    std::shared_ptr<eng::Texture> tex;

    static ShareScreenShotView* create(std::shared_ptr<eng::Texture> tex);
    /** Frees the picture and removes the card. */
    void Close();
    void start() override;

    static void registerTemplate();
};
