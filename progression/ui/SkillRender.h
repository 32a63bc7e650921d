#pragma once
// One skill row of the skill screens: the skill's name, its bar and value,
// the add button (or the shoe mark on the read-only screen) and the help
// button.

#include "engine/core/Tween.h"

#include "core/ui/ARender.h"

#include <functional>
#include <string>

namespace eng {
class Object;
}

/** A skill row; its number (1..5) is its place among its siblings. Children: "Panel/Text",
 *  "Panel/Slider" (with "pTxt"), "Panel/Slider2", "add" (with "icon" and "noItem") and "tuto". */
class SkillRender : public ARender {
public:
    eng::Tween _tween1, _tween2;
    /** The add button's action (set by the screen). */
    std::function<void()> onAdd;
    /** The help button's action (set by the screen; the row's own help box when empty). */
    std::function<void()> onHelp;

    /** 1-based place among the siblings. */
    int number() const;
    void start() override;
    void onClickAdd();
    void onClickTuto();
    /** The bar at value / 100, "value/100", and the add button usable when points > 0 and value < 100. */
    void setValue(int value, int points);
    /** The value label swells and settles. */
    void showEffect();

    /** Builds a row under parent. */
    static SkillRender* build(eng::Object* parent, const std::string& name);
};
