#pragma once
// The sign-in prompt other screens open when a games-service button is
// pressed while signed out. OK signs in; either button closes it.

#include "engine/core/Component.h"

/** The prompt ("ui/league/ConnectGPlayAlert"). */
class ConnectGPlayAlert : public eng::Component {
public:
    static ConnectGPlayAlert* create();
    void onOk();
    void onCancel();
    /** Closes the prompt at once when already signed in. */
    void start() override;
    static eng::Object* build(eng::Object* parent);

private:
    void close();
    bool closed_ = false;
};
