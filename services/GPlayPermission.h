#pragma once
// The accounts permission the games service may need: asked once, the answer
// reported. Held on this computer, so it answers true at once.

#include "engine/core/Component.h"

#include <functional>

/** The request, on an object "GPlayPermission" made for it. */
class GPlayPermission : public eng::Component {
public:
    std::function<void(bool)> callBack;

    /** callBack(true) at once when held (null returned); otherwise asks once. */
    static GPlayPermission* create(std::function<void(bool)> callBack);
    void start() override;
};
