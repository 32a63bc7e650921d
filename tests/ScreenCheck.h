#pragma once
// What every screenshot test asserts about the frame it draws, so a test adds
// a line, not a copy: the picture is not blank, the layout check finds nothing
// wrong on the screens drawn (no text cut or overlapping, nothing off the
// screen or out of its panel, no raw text keys) and the texts a player should
// read are on show.
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace eng {
class Object;
class Texture;
}  // namespace eng

namespace shots {

/** How much a picture shows: distinct colours (4 bits a channel), the share of its most common colour
 *  and the spread of brightness between its darkest and brightest pixels (0..1, one pixel in 2000 left
 *  out at either end, so a few stray pixels do not count but a line of small text does). */
struct PictureStats {
    int colours = 0;
    float dominantShare = 1.0f;
    float brightnessSpread = 0.0f;
};
PictureStats statsOf(const eng::Texture& picture);

/** The least a picture with content shows (a flat or nearly flat frame falls short). */
struct Content {
    int colours = 24;
    float dominantShare = 0.97f;
    float brightnessSpread = 0.25f;
};
::testing::AssertionResult showsContent(const eng::Texture& picture, Content least = {});

/** The layout check's findings on every root canvas drawn now (each checked as its own screen). */
::testing::AssertionResult laidOut();
/** The same for one screen (its root canvas object). */
::testing::AssertionResult laidOut(eng::Object& screen);

/** Each of texts is part of a visible text on a drawn canvas, inside the screen (tags stripped). */
::testing::AssertionResult showsTexts(const std::vector<std::string>& texts);

/** The visible texts drawn now, one per line (for failure messages and for finding what to expect). */
std::string visibleTexts();

}  // namespace shots
