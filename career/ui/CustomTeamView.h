#pragma once
// The club and kit editor opened from the more menu: the club's name, the
// player's, two forwards' and two midfielders' names, and the kit the club
// wears. OK keeps them (every field must hold a name), reset brings the
// club's own names and kit back, and the career is saved when the editor
// closes after a change.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include <string>

namespace eng::ui {
class Image;
class InputField;
}  // namespace eng::ui

/** The editor ("ui/league/CustomTeamView"). */
class CustomTeamView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/CustomTeamView";
    /** Seconds from the close to the more menu. */
    static constexpr float CLOSE_DELAY = 1.0f;

    eng::Color enableColor = eng::Color::hex(0x1a3652);
    eng::Color disableColor = eng::Color::hex(0xec4a55);
    eng::Weak<eng::ui::InputField> f1, f2, m1, m2, teamNameTxt, myNameTxt;
    eng::Weak<eng::ui::Image> kitIcon;
    bool _changed = false;

    static CustomTeamView* create();
    /** Fills the fields with the club's names (custom ones included) and shows its kit. */
    void refreshView();
    /** Marks an empty field (false) or clears its mark (true). */
    bool checkText(eng::ui::InputField& txt);
    void onOk();
    void onCancel();
    void reset();
    void onEditKit();
    void close();

    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
