#pragma once
// The device's unique identifier. A desktop has no hardware id we would want
// to hand out, so this is a random id made on the first call of an install and
// kept in the stored preferences from then on. It names the player's uploads
// in the cloud replay store; it is never derived from the machine.

#include <string>

namespace eng {

/** The per-install id: 32 lower-case hex digits (128 random bits). Main thread. */
class InstallId {
public:
    /** The stored preference that keeps it. */
    static constexpr const char* PREF_KEY = "deviceUniqueIdentifier";
    /** The id; made and stored on first use (a stored value that is not such an id is replaced). */
    static std::string get();
    /** Whether text has the id's form. */
    static bool wellFormed(const std::string& text);
};

}  // namespace eng
