/*
 * Builds a round button as a circle image with a shadow, whose object carries the Button
 * component, and a centred icon child a little over half its size.
 */
#include "replay/ReplayWidgets.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"

using namespace eng;
using namespace eng::ui;

Button* ReplayWidgets::roundButton(Object* parent, const std::string& name, const std::shared_ptr<Sprite>& icon,
                                   float size, Color fill) {
    Image* bg = Style::image(parent, name, fill, Style::circle());
    RectTransform::of(&bg->object())->setSizeDelta({size, size});
    bg->shadowSprite = Style::softShadow();
    bg->shadowColor = Color(0, 0, 0, 0.45f);
    bg->shadowOutset = {10, 14, 10, 6};
    Image* pic = Style::image(&bg->object(), "icon", Palette::text, icon);
    RectTransform::of(&pic->object())->place({0.5f, 0.5f}, {0, 0}, {size * 0.56f, size * 0.56f});
    // Presses pass the icon by and reach the circle, whose object holds the Button.
    pic->raycastTarget = false;
    Button* b = bg->object().addComponent<Button>();
    Style::styleButton(*b, ButtonKind::Secondary);
    // Set after styleButton, so the style cannot replace it.
    b->pressScale = 0.9f;
    return b;
}
