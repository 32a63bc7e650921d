#pragma once
// A shoe slot of the pre-match pop-up: an equipped pair of shoes shows its
// picture; the empty slot shows a plus and, tapped, tells the pop-up above
// it ("onClickItemRender") to open the shoe shelf.

#include "core/ui/ARender.h"

#include <string>

/** A shoe row (template "ui/league/StartMatchItemRender"); its data is a BoughtItemVO, or nothing. */
class StartMatchItemRender : public ARender {
public:
    static inline const std::string TEMPLATE = "ui/league/StartMatchItemRender";
    /** The message the empty slot sends up its parents. */
    static inline const std::string CLICK_MESSAGE = "onClickItemRender";
    /** Canvas units of a slot. */
    static constexpr float SIZE = 104;

    /** The data is an owned item. */
    bool hasItem() const;
    void refreshView() override;
    void onClickRender() override;
    static void registerTemplate();
};
