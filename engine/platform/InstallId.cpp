/*
 * Makes and keeps a random id: get returns the stored value if it has the right form, else draws a
 * new one and stores it before returning.
 */
#include "engine/platform/InstallId.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

#include <random>

namespace eng {

bool InstallId::wellFormed(const std::string& text) {
    // Upper-case digits are refused too, so a stored id has a single spelling.
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string InstallId::get() {
    std::string id = Prefs::getString(PREF_KEY);
    if (wellFormed(id)) return id;
    if (!id.empty()) Log::warn("the stored install id is damaged; a new one is made");
    std::random_device rd;  // the system's entropy source, not the game's seeded generator
    static const char* digits = "0123456789abcdef";
    id.clear();
    for (int i = 0; i < 4; ++i) {
        uint32_t v = rd();
        // Eight digits from each 32-bit draw, lowest four bits first: 0x1234abcd adds "dcba4321".
        // Four draws make the 32 digits wellFormed asks for.
        for (int k = 0; k < 8; ++k, v >>= 4) id += digits[v & 15];
    }
    Prefs::setString(PREF_KEY, id);
    return id;
}

}  // namespace eng
