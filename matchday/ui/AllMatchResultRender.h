#pragma once
// A row of the round's results: both sides and their goals.

#include "core/ui/ARender.h"

/** A results row; its data is one MatchResult. Tapping it does nothing. */
class AllMatchResultRender : public ARender {
public:
    void refreshView() override;
    void onClickRender() override {}
    static void registerTemplate();
};
