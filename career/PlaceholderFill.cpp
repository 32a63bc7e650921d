/*
 * Copies the text while looking up each piece between two '#' signs, both signs included, in the
 * map.
 */
#include "career/PlaceholderFill.h"

std::string PlaceholderFill::fill(const std::string& text, const std::map<std::string, std::string>& values) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('#', i);
        if (open == std::string::npos) break;
        out.append(text, i, open - i);
        const size_t close = text.find('#', open + 1);
        if (close == std::string::npos) {
            i = open;
            break;
        }
        // With only "#p#" known, "a#b#p#" first fails on "#b#", keeps "a#b", then uses the second
        // '#' to open "#p#".
        const auto it = values.find(text.substr(open, close - open + 1));
        if (it != values.end()) {
            out.append(it->second);
            i = close + 1;
        } else {
            out.push_back('#');  // not a placeholder here; the closing '#' may open the next one
            i = open + 1;
        }
    }
    out.append(text, i, std::string::npos);
    return out;
}
