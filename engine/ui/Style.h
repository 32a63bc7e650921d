#pragma once
// The game's one visual style: the palette, the type sizes and the rounded
// pictures (generated in code as 9-slice sprites), plus builders that make
// every common element in that style. Every screen is built with these, so
// the whole game changes look here.
//
// Sizes are canvas units of the 720 x 1280 reference screen (a 540 x 960
// window shows them at 0.75 pixels per unit).

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/TextLayout.h"

#include <memory>
#include <string>

namespace eng {
class Camera;
class Object;
}  // namespace eng

namespace eng::ui {

class Button;
class Canvas;
class Image;
class InputField;
class ScrollRect;
class Slider;
class Text;
class Toggle;
struct Sprite;

/** The palette: a night-match navy with pitch green and trophy gold. */
struct Palette {
    static constexpr Color background = Color::hex(0x0b1826);  ///< behind everything
    static constexpr Color panel = Color::hex(0x132a40);       ///< pop-ups and sheets
    static constexpr Color surface = Color::hex(0x1a3652);     ///< cards and list rows
    static constexpr Color surfaceAlt = Color::hex(0x1f4163);  ///< every other row, pressed cards
    static constexpr Color line = Color::hex(0x2c5378);        ///< separators and outlines
    static constexpr Color primary = Color::hex(0x22c36b);     ///< main actions (pitch green)
    static constexpr Color primaryDark = Color::hex(0x17934f);
    static constexpr Color accent = Color::hex(0xffc83d);  ///< rewards, highlights (gold)
    static constexpr Color danger = Color::hex(0xec4a55);  ///< failures, quitting
    static constexpr Color info = Color::hex(0x3d8bfd);
    static constexpr Color text = Color::hex(0xffffff);
    static constexpr Color textMuted = Color::hex(0x9fb6cc);
    static constexpr Color textDark = Color::hex(0x0b1826);
    static constexpr Color dim = Color(0.02f, 0.05f, 0.09f, 0.72f);  ///< behind pop-ups
};

/** Type sizes, canvas units. */
struct TypeSize {
    static constexpr int display = 64;  ///< scores, big numbers
    static constexpr int title = 46;
    static constexpr int heading = 36;
    static constexpr int body = 30;
    static constexpr int caption = 25;
    static constexpr int small = 21;
};

/** Corner radii and spacing, canvas units. */
struct Metrics {
    static constexpr float panelRadius = 28;
    static constexpr float buttonHeight = 88;
    static constexpr float rowHeight = 104;
    static constexpr float gap = 16;
    static constexpr float margin = 32;
};

/** Kinds of button. */
enum class ButtonKind {
    Primary,    ///< green, the action the screen is for
    Secondary,  ///< outlined, the other choice
    Danger,     ///< red
    Accent,     ///< gold (rewards)
    Ghost,      ///< text only
};

/** The generated pictures and the builders. */
struct Style {
    // Pictures (white, tinted by colour).
    static const std::shared_ptr<Sprite>& roundedPanel();  ///< 28-unit corners
    static const std::shared_ptr<Sprite>& roundedSmall();  ///< 14-unit corners (rows, chips)
    static const std::shared_ptr<Sprite>& pill();          ///< fully round ends at button height
    static const std::shared_ptr<Sprite>& pillOutline();   ///< a 3-unit ring of the pill
    static const std::shared_ptr<Sprite>& softShadow();    ///< blurred panel shadow
    static const std::shared_ptr<Sprite>& circle();
    static const std::shared_ptr<Sprite>& verticalFade();  ///< opaque at the top, clear at the bottom

    // Builders. Every element gets a RectTransform, the UI layer and the given name.
    /** A bare UI element. */
    static Object* element(const std::string& name, Object* parent);
    /** A root canvas object (overlay unless a camera is given). */
    static Canvas* canvas(const std::string& name, int sortingOrder = 0, Camera* camera = nullptr);
    /** A rounded panel with a soft shadow under it. */
    static Image* panel(Object* parent, const std::string& name, Color color = Palette::panel);
    /** A plain or rounded picture. */
    static Image* image(Object* parent, const std::string& name, Color color,
                        const std::shared_ptr<Sprite>& sprite = nullptr);
    static Text* text(Object* parent, const std::string& name, const std::string& value, int size = TypeSize::body,
                      Color color = Palette::text, TextAnchor align = TextAnchor::MiddleCenter, bool bold = false);
    /** A button of a kind with a centred label child named "Text". */
    static Button* button(Object* parent, const std::string& name, const std::string& label,
                          ButtonKind kind = ButtonKind::Primary, Vec2 size = {280, Metrics::buttonHeight});
    /** A switch with a label on its left (children "Background/Knob", "Label"). */
    static Toggle* toggle(Object* parent, const std::string& name, const std::string& label);
    /** A bar with a fill and a knob (children "Background", "Fill Area/Fill", "Handle Slide Area/Handle"). */
    static Slider* slider(Object* parent, const std::string& name, float minValue, float maxValue);
    /** A rounded field (children "Text", "Placeholder"). */
    static InputField* inputField(Object* parent, const std::string& name, const std::string& placeholder);
    /** A clipped scroll view (children "Viewport/Content"); the content grows with a vertical layout when vertical. */
    static ScrollRect* scrollView(Object* parent, const std::string& name, bool vertical = true);
    /** A full-screen dimmer that swallows touches behind a pop-up. */
    static Image* dimmer(Object* parent, const std::string& name = "Dim");
    /** Fills in the pressed/disabled tints and feel of a button picture of a colour. */
    static void styleButton(Button& b, ButtonKind kind);
};

}  // namespace eng::ui
