#pragma once
// The prompt that asks the player to sign in to the games service. This
// build has no games-service plug-in: the prompt says that sign-in is not
// available here, and nothing signs in.

class Alert;

/** The games-service sign-in prompt. */
class ConnectGPlayAlert {
public:
    /** Opens the prompt (a message box saying the games service is not available on this device). */
    static Alert* create();
};
