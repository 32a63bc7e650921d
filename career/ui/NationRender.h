#pragma once
// One row of the nation list: the nation's flag and name, and a mark when
// it is chosen.

#include "core/ui/ARender.h"

/** A nation row ("ui/league/NationRender"); its data is a NationVOPtr. */
class NationRender : public ARender {
public:
    static inline const std::string TEMPLATE = "ui/league/NationRender";
    void refreshView() override;
    void onClickRender() override;
    /** Shows the row's mark. */
    void onSelect() override;
    /** Hides the row's mark. */
    void onDisSelect() override;
    static void registerTemplate();
};
