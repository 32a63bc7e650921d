#pragma once
// Filling the names and numbers of a mail or news text.

#include <map>
#include <string>

/** Fills "#name#" placeholders of a text in one pass (static). */
class PlaceholderFill {
public:
    /** The text with each placeholder that values holds replaced by its value, left to right in one
     *  pass: a value is never read again, so a typed name holding "#p#" shows as typed. Placeholders
     *  values lacks stay as written. */
    static std::string fill(const std::string& text, const std::map<std::string, std::string>& values);
};
