#pragma once
// The language picker, opened from the start page: one row per language the
// player may choose; a choice switches the texts and brings the start page
// back in the new language.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include "core/ui/ARender.h"

#include <memory>
#include <vector>

namespace eng::ui {
struct Sprite;
}

/** The picker screen ("ui/league/ChooseLangView"). */
class ChooseLangView : public eng::Component {
public:
    /** Game seconds between closing the picker and the start page coming back. */
    static constexpr float REOPEN_DELAY = 0.8f;

    static ChooseLangView* create();
    /** Switches to langID, closes the picker and redraws its rows in the new language. */
    void onChooseLang(int langID);
    /** Zooms the picker out (it goes when the zoom ends) and brings the start page back. */
    void onClose();

    void start() override;
};

/** One language row; its data is a language id (int). */
class LangRender : public ARender {
public:
    /** Tint of the current language's row (118, 198, 255). */
    static constexpr eng::Color SELECTED_TINT = eng::Color(118 / 255.0f, 198 / 255.0f, 1.0f, 1.0f);
    /** Flag pictures by language id. */
    std::vector<std::shared_ptr<eng::ui::Sprite>> iconArr;

    void refreshView() override;
    /** The drawing of refreshView without the row base's refresh. */
    void refresh();
    void onClickRender() override;

private:
    int langID() const;
};
