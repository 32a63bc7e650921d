#pragma once
// The bottom banner of a screen: put on the screens that carry one.

#include "engine/core/Component.h"

/** Shows the banner from the screen's first frame (unless ads were removed) and hides it when the
 *  screen goes (also with ads removed: a banner of this run may still be up). */
class ADBanner : public eng::Component {
public:
    void start() override;
    void onDestroy() override;
};
