#pragma once
// What the contract screens share: the texts of a contract's terms and
// targets (the detail view, the negotiation pop-up and the season-end review
// write them alike) and the builders of the parts their templates have in
// common (the target rows, a term label with its "raised" hint, a status
// badge), so that every contract screen reads and looks the same.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include "core/career/ContractVO.h"
#include "core/career/PendingContractVO.h"

#include <string>
#include <vector>

namespace eng {
class Object;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

/** The contract screens' texts and shared template parts (static). */
struct ContractKit {
    /** The status colours of an offer: broken off, accepted, raised above the first offer. */
    static constexpr eng::Color CLOSED = eng::Color(0.87f, 0.27f, 0.31f, 1);
    static constexpr eng::Color ACCEPTED = eng::Color(0.13f, 0.76f, 0.42f, 1);
    static constexpr eng::Color NEGOTIATED = eng::Color(1.0f, 0.78f, 0.24f, 1);
    /** The rows of a contract's targets, top to bottom: their element names. */
    static inline const std::vector<std::string> TARGET_ROWS = {"teamOrder", "goalNum",   "assistNum",
                                                                "goalRatio", "passRatio", "cupOrder"};
    /** Height of a target row, canvas units. */
    static constexpr float TARGET_ROW_H = 58;

    // Texts.
    /** The term was raised above the first offer (the first offer is known and below the term). */
    static bool feeRaised(const PendingContractVO& p);
    static bool salaryRaised(const PendingContractVO& p);
    /** The table target: "keepLeague" below 0, "c_teamOrder1" for the title, else "c_teamOrder". */
    static std::string teamOrderText(const ContractVO& c);
    static std::string goalNumText(const ContractVO& c);
    static std::string assistNumText(const ContractVO& c);
    /** The ratio targets in whole percent (rounded, halves to even). */
    static std::string goalRatioText(const ContractVO& c);
    static std::string passRatioText(const ContractVO& c);
    /** The cup target: "c_cupOrder" with the cup's name and the stage's name. */
    static std::string cupOrderText(const ContractVO& c, const std::string& cupName);
    /** Writes the five league targets into the rows of a targets card (its "<row>/Text" labels). */
    static void writeLeagueTargets(eng::Object& targets, const ContractVO& c);
    /** x rounded to the nearest whole number, halves to the even neighbour; 0 for a ratio of nothing (NaN)
     *  (FinalAward::roundEven, the rule the review judges by). */
    static int roundEven(float x);

    // Template parts.
    /** The review's targets card "expection" of a width at a top offset: a keyed title, the six target
     *  rows (each with "Text", a hidden "gem" mark and the hidden marks "result/done" and
     *  "result/undone"), and under them the row "award": a keyed label, the coins "Panel/coin/Text" and
     *  a hidden gem mark "Panel/gem". */
    static eng::Object* targetsCard(eng::Object* parent, float top, float width);
    /** A full-screen view's canvas (with BaseCanvas) of a sorting order and its stretched "Panel" (with a
     *  canvas group), which slides in. */
    static eng::Object* fullView(eng::Object* parent, const std::string& name, int order);
    /** The status badge colour and key of an offer in a list row: closed, accepted, raised, or none. */
    static bool rowStatus(const PendingContractVO& p, std::string& key, eng::Color& color);
    /** A status badge "name": a rounded picture with its label "name/Text". */
    static eng::ui::Image* badge(eng::Object* parent, const std::string& name, eng::Vec2 size, int fontSize);
};
