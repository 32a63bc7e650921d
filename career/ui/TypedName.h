#pragma once
// The rule for names the player types (his own, his club's, his team-mates'):
// they are shown in labels that read colour tags and are written into the
// career's XML, so they are trimmed, lose control characters and any tag
// markup, and are cut to a length every label can show.

#include <string>

/** Cleans typed names (static). */
struct TypedName {
    /** Longest name kept, in characters (code points). */
    static constexpr int MAX_CHARS = 24;
    /** The name as stored: blanks trimmed, control characters and <tag> markup dropped, at most MAX_CHARS
     *  characters. Empty when nothing is left. '#' stays. */
    static std::string clean(const std::string& typed);
};
