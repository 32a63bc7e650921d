#pragma once
// The loading overlay other screens put up while a scene or a long step
// loads, with a message.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng::ui {
class Text;
}

/** The loading overlay ("ui/StageLoading"). */
class StageLoading : public eng::Component {
public:
    static inline eng::Weak<StageLoading> instance;
    eng::Weak<eng::ui::Text> txt;
    std::string msg;

    /** Puts the overlay up with a message (an empty one keeps the template's text). */
    static StageLoading* create(const std::string& message);
    /** Shows a message at once. */
    void updateMsg(const std::string& message);

    void awake() override;
    void start() override;
    void onDestroy() override;
};
