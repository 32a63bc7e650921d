#pragma once
// Small text helpers of the data readers: strict number parsing (the whole
// text must be the number, surrounding blanks allowed) and splitting.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace conftext {

/** The text without leading and trailing blanks (spaces, tabs, line breaks). */
std::string_view trim(std::string_view s);
/** A decimal integer, or none when the text is not exactly one. */
std::optional<int> parseInt(std::string_view s);
/** A finite decimal number, or none when the text is not exactly one. */
std::optional<double> parseDouble(std::string_view s);
/** The parts between the separators; an empty text gives one empty part. */
std::vector<std::string> split(std::string_view s, char sep);

}  // namespace conftext
