#pragma once
// The pack offer: what the pack holds, and its purchase through the store.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "services/PackItemVO.h"

#include <string>

namespace eng::ui {
class Button;
}

/** The pack offer ("ui/league/PackView"); its content rows are the children of "Panel/content". */
class PackView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/PackView";
    eng::Weak<eng::ui::Button> buyBtn;

    static PackView* create();
    /** The pack product "wc_pack", none when the catalogue lacks it. */
    static PackItemVOPtr getPVO();
    /** Asks the store for the pack; its goods come only with the store's success. Then closes. */
    void buy();
    void close();
    void start() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
