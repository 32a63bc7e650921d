/*
 * Puts contract terms into words and builds the interface pieces that show them, keeping no state
 * of its own. targetsCard creates a row for each name in TARGET_ROWS, and writeLeagueTargets later
 * finds those rows by the same names and fills their texts, so the card has to exist first.
 * rowStatus sums up an offer's state as a text key and a colour, while fullView and badge supply
 * the surrounding canvas and small labels.
 */
#include "career/ui/ContractKit.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "career/FinalAward.h"
#include "career/ui/CareerArt.h"
#include "core/LM.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/TText.h"
#include "core/ui/UISlideEffect.h"
#include "simulation/CupSimulator.h"

#include <cmath>

using namespace eng;
using namespace eng::ui;

// Uses the award code's rounding so that percentages in the target texts follow the same rule.
int ContractKit::roundEven(float x) {
    return FinalAward::roundEven(x);
}

// An original fee of 0 means there is nothing to compare with, so 0 against 500 is not a raise.
// The comparison is strict: 100 against 120 counts, 100 against 100 does not. salaryRaised works
// the same way.
bool ContractKit::feeRaised(const PendingContractVO& p) {
    return p.orgTransferFee != 0 && p.orgTransferFee < p.contract.transterFee;
}

bool ContractKit::salaryRaised(const PendingContractVO& p) {
    return p.orgSalary != 0 && p.orgSalary < p.contract.salary;
}

std::string ContractKit::teamOrderText(const ContractVO& c) {
    if (c.teamOrder < 0) return LM::getText("keepLeague");
    if (c.teamOrder == 1) return LM::getText("c_teamOrder1");
    return LM::getText("c_teamOrder", c.teamOrder);
}

std::string ContractKit::goalNumText(const ContractVO& c) {
    return LM::getText("c_goalNum", c.goalNum);
}
std::string ContractKit::assistNumText(const ContractVO& c) {
    return LM::getText("c_assitNum", c.assistNum);
}
// The ratio is a fraction, so 0.75 is shown as 75.
std::string ContractKit::goalRatioText(const ContractVO& c) {
    return LM::getText("c_goalRatio", roundEven(100 * c.goalRatio));
}
std::string ContractKit::passRatioText(const ContractVO& c) {
    return LM::getText("c_passRatio", roundEven(100 * c.passRatio));
}
// The contract holds only the target round, so the caller supplies the cup's name. Whether there
// is a cup target at all is not tested here.
std::string ContractKit::cupOrderText(const ContractVO& c, const std::string& cupName) {
    return LM::getText("c_cupOrder", cupName, CupSimulator::getOrderName(c.cupOrder));
}

void ContractKit::writeLeagueTargets(Object& targets, const ContractVO& c) {
    // Texts and rows are paired by index, so this order must match TARGET_ROWS; reordering one
    // alone would put texts on the wrong rows. A row the card does not have is skipped.
    const std::string texts[] = {teamOrderText(c), goalNumText(c), assistNumText(c), goalRatioText(c),
                                 passRatioText(c)};
    for (size_t i = 0; i < 5; ++i)
        if (Object* o = targets.find(TARGET_ROWS[i] + "/Text"))
            if (auto* t = o->getComponent<Text>()) t->setText(texts[i]);
}

// The first match decides: closed, then accepted, then raised terms. An accepted offer with a
// raised salary therefore reads as accepted. On false, key and color are left untouched, so the
// caller must check the result before using them.
bool ContractKit::rowStatus(const PendingContractVO& p, std::string& key, Color& color) {
    if (p.closed) {
        key = "contract_closed";
        color = CLOSED;
    } else if (p.teamAccepted) {
        key = "contract_accepted";
        color = ACCEPTED;
    } else if (feeRaised(p) || salaryRaised(p)) {
        key = "contract_nego";
        color = NEGOTIATED;
    } else {
        return false;
    }
    return true;
}

// Without a parent the canvas stays at the top level. The dimmer is a sibling created before the
// panel, so it lies behind it and does not move when the panel slides.
Object* ContractKit::fullView(Object* parent, const std::string& name, int order) {
    Canvas* canvas = Style::canvas(name, order);
    if (parent) canvas->object().transform().setParent(&parent->transform(), false);
    Object* root = &canvas->object();
    root->addComponent<BaseCanvas>();
    Image* dim = Style::dimmer(root, "Dim");
    dim->getComponent<RectTransform>()->stretch();
    Object* panel = Style::element("Panel", root);
    panel->getComponent<RectTransform>()->stretch();
    panel->addComponent<CanvasGroup>();
    panel->addComponent<UISlideEffect>();
    return root;
}

Image* ContractKit::badge(Object* parent, const std::string& name, Vec2 size, int fontSize) {
    Image* b = Style::image(parent, name, Palette::surfaceAlt, Style::roundedSmall());
    b->getComponent<RectTransform>()->setSizeDelta(size);
    // The badge takes no clicks, so they reach whatever lies under it. Only its size is set here;
    // placing it and writing its text are left to the caller.
    b->raycastTarget = false;
    Text* t = Style::text(&b->object(), "Text", "", fontSize, Palette::text, TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->stretch(8, 2, 8, 2);
    t->bestFit = true;
    t->minFontSize = 12;
    return b;
}

Object* ContractKit::targetsCard(Object* parent, float top, float width) {
    // The height is 70 for the title, the rows, and 110 for the award. The award block is 90 high
    // and starts 10 below the last row, which leaves 10 at the bottom. top is a positive distance
    // downwards and is negated for the anchor.
    const float h = 70 + TARGET_ROW_H * static_cast<float>(TARGET_ROWS.size()) + 110;
    Image* card = Style::image(parent, "expection", Palette::surface, Style::roundedPanel());
    card->getComponent<RectTransform>()->place({0.5f, 1}, {0, -top}, {width, h}, {0.5f, 1});
    Text* title =
        Style::text(&card->object(), "title", "", TypeSize::heading, Palette::accent, TextAnchor::MiddleCenter, true);
    title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -36}, {width - 40, 50}, {0.5f, 0.5f});
    title->object().addComponent<TText>("contractTargets");
    float y = 70;
    for (const std::string& row : TARGET_ROWS) {
        Object* r = Style::element(row, &card->object());
        r->getComponent<RectTransform>()->place({0.5f, 1}, {0, -y}, {width - 40, TARGET_ROW_H}, {0.5f, 1});
        Image* line = Style::image(r, "line", Palette::line);
        line->getComponent<RectTransform>()->place({0.5f, 0}, {0, 0}, {width - 60, 2}, {0.5f, 0});
        line->raycastTarget = false;
        Text* t = Style::text(r, "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft);
        // The 90 kept free at the right clears the widest mark: the result box is 52 wide and
        // centred 40 from the edge, so it reaches 66 inwards.
        t->getComponent<RectTransform>()->stretch(20, 0, 90, 0);
        t->bestFit = true;
        t->minFontSize = 16;
        Image* gem = Style::image(r, "gem", Color::white(), MatchDayArt::gem());
        gem->getComponent<RectTransform>()->place({1, 0.5f}, {-30, 0}, {40, 40}, {0.5f, 0.5f});
        gem->object().setActive(false);
        Object* res = Style::element("result", r);
        res->getComponent<RectTransform>()->place({1, 0.5f}, {-40, 0}, {52, 52}, {0.5f, 0.5f});
        // Both marks fill the same box and start hidden, as does the gem, so a new card shows
        // plain targets until its user turns on one of them.
        Image* done = Style::image(res, "done", Color::white(), CareerArt::done());
        done->getComponent<RectTransform>()->stretch();
        Image* undone = Style::image(res, "undone", Color::white(), CareerArt::undone());
        undone->getComponent<RectTransform>()->stretch();
        done->object().setActive(false);
        undone->object().setActive(false);
        y += TARGET_ROW_H;
    }
    Object* award = Style::element("award", &card->object());
    // After the loop y is the lower edge of the last row, so the award moves down by itself when
    // rows are added.
    award->getComponent<RectTransform>()->place({0.5f, 1}, {0, -(y + 10)}, {width - 40, 90}, {0.5f, 1});
    Text* label = Style::text(award, "label", "", TypeSize::body, Palette::textMuted, TextAnchor::MiddleLeft);
    label->getComponent<RectTransform>()->stretch(20, 0, width * 0.45f, 0);
    label->object().addComponent<TText>("finalAward");
    label->bestFit = true;
    Object* holder = Style::element("Panel", award);
    holder->getComponent<RectTransform>()->place({1, 0.5f}, {-20, 0}, {width * 0.45f, 80}, {1, 0.5f});
    Object* coinRoot = Style::element("coin", holder);
    coinRoot->getComponent<RectTransform>()->stretch();
    Image* coin = Style::image(coinRoot, "icon", Color::white(), MatchDayArt::coin());
    coin->getComponent<RectTransform>()->place({0, 0.5f}, {34, 0}, {56, 56}, {0.5f, 0.5f});
    coin->raycastTarget = false;
    // The 0 is a placeholder until the amount is written; the left inset of 72 clears the coin,
    // whose right edge is at 62.
    Text* coins = Style::text(coinRoot, "Text", "0", TypeSize::title, Palette::accent, TextAnchor::MiddleLeft, true);
    coins->getComponent<RectTransform>()->stretch(72, 0, 0, 0);
    Image* awardGem = Style::image(holder, "gem", Color::white(), MatchDayArt::gem());
    awardGem->getComponent<RectTransform>()->place({1, 0.5f}, {-20, 0}, {48, 48}, {0.5f, 0.5f});
    awardGem->object().setActive(false);
    return &card->object();
}
