#pragma once
// The read-only skill screen: the five skills, which of them the worn shoes
// boost, and a way to the shoe shelf for each.

#include "engine/core/Component.h"

#include <string>

/** The skill screen ("ui/league/SKillView"); rows are the children 0..4 of "Panel/ItemBuffUI". */
class SkillView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/SKillView";
    /** Seconds from the close to the next screen. */
    static constexpr float NEXT_DELAY = 1.0f;
    bool backToMoreView = false;
    bool valueChanged = false;
    bool _isFirstRefresh = true;
    bool _destroyed = false;

    static SkillView* create(bool backToMoreView);
    /** The worn shoes boost skill dex (0 power .. 4 dribble). */
    static bool boosted(int dex);
    void refreshView();
    /** A row's shoe button: the shoe shelf, this screen kept under it. */
    void addItem(int dex);
    void onFaq();
    void showHelp(int) {}
    void close();

    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void onShopShow();
    void onShopHide();
    int subs_[2] = {-1, -1};
    bool closing_ = false;
};
