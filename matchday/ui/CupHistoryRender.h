#pragma once
// A row of a season card in the career history: one cup the user's side
// played, its placing, the user's goals and assists there and his places in
// the cup's scorer and assist tables. The cup's icon is lit for a cup won.

#include "engine/core/Handle.h"

#include "core/ui/ARender.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

/** A cup history row; its data is one CupHistoryVO. */
class CupHistoryRender : public ARender {
public:
    eng::Weak<eng::ui::Text> nameTxt, orderTxt, goalTxt, assistTxt, goalOrderTxt, assistOrderTxt;
    eng::Weak<eng::ui::Image> icon;

    /** The "rank_" text of a table place, "N/A" inside it for a place of 0 or less. */
    static std::string rankText(int place);

    void refreshView() override;
    static void registerTemplate();
};
