#pragma once
// The top status bar of the career screens: coins and gems that roll to each
// new value, the experience bar, six energy pips (or the unlimited mark), and
// buttons to the coin and gem tab, the boosts and the energy pop-up. One bar
// lives across scene loads, hidden in the kick scene. It follows the career
// session's notifications and also checks the career every 30 frames, so
// changes that raise none still show.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"
#include "engine/math/Vector.h"

#include <string>

namespace eng::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace eng::ui
class Energybar;
class EnergyTimePanel;
class ExpBar;

/** The bar ("ui/league/TopMainView"). */
class TopMainView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/TopMainView";
    /** Frames between two checks of the career. */
    static constexpr int CHECK_FRAMES = 30;
    /** Sorting order: over the career hub, under the full screens and the pop-ups. */
    static constexpr int ORDER = 15;
    /** Height of the bar in canvas units (the shop leaves it uncovered). */
    static constexpr float HEIGHT = 116;

    eng::Weak<eng::ui::Text> coinTxt, gemTxt;
    eng::Weak<ExpBar> expBar;
    eng::Weak<Energybar> energyBar;
    eng::Weak<eng::Object> noEnergyLimit;  ///< the unlimited-energy mark
    eng::Weak<eng::ui::Image> coinIcon, gemIcon;
    eng::Weak<eng::ui::CanvasGroup> energyTimePanel;  ///< holds the EnergyTimePanel
    eng::Weak<eng::ui::CanvasGroup> sliderPanel;      ///< the experience detail panel
    bool _firstTimeForCoin = true, _firstTimeForGem = true;
    static inline eng::Weak<TopMainView> instance;
    bool _started = false;
    eng::Vec3 _coinIconOrgPos, _gemIconOrgPos;
    int _lastExp = 0, _lastCoin = 0, _lastEnergy = 0, _lastGem = 0;
    int _frame = 0;
    bool _hide = false;
    bool hidden = false;  ///< hide() was called

    /** Builds the bar; none when a bar exists. */
    static TopMainView* create();
    /** Slides the bar out and destroys it. */
    void hide();
    void onAddCoins();
    void onAddGems();
    void onExp();
    void onAddEnergy();
    /** The next frame checks the career. */
    void setUpdateFlag() { _frame = 0; }
    /** Compares the career with what is shown and refreshes what differs. */
    void updateNow();
    void refreshCoin();
    void refreshGem();
    void refreshEnergy();

    void awake() override;
    void start() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void flashPanel(eng::ui::CanvasGroup* g, eng::Tween& t);
    static void roll(eng::ui::Text* txt, eng::Component* owner, int to, float duration);
    static void shake(eng::ui::Image* icon, eng::Vec3& home, float duration);
    eng::Tween _t, _t2;
    eng::Tween coinRoll_, gemRoll_;
    int subs_[6] = {-1, -1, -1, -1, -1, -1};
    int sceneSub_ = 0;
    bool own_ = false;
};
