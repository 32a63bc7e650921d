/*
 * Shows one square slot that holds either a shoe picture or a plus sign, depending on whether its
 * data is a bought item. A tap on an empty slot is passed up the object tree as a message, so the
 * slot needs no link to the screen around it.
 */
#include "progression/ui/StartMatchItemRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/ViewPaths.h"

#include "core/behaviours/MessageTable.h"
#include "core/career/BoughtItemVO.h"
#include "core/sound/SoundManager.h"
#include "core/ui/MatchDayArt.h"

bool StartMatchItemRender::hasItem() const {
    // Data of another type counts as empty, just like no data.
    return dataAs<BoughtItemVO>() != nullptr;
}

void StartMatchItemRender::refreshView() {
    // The base class goes first, then exactly one of the two pictures is switched on.
    ARender::refreshView();
    const bool item = hasItem();
    if (eng::Object* icon = object().find("icon")) icon->setActive(item);
    if (eng::Object* empty = object().find("empty")) empty->setActive(!item);
}

void StartMatchItemRender::onClickRender() {
    // A filled slot ignores taps without a sound.
    if (hasItem()) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    MessageTable::sendUpwards(object(), CLICK_MESSAGE);
}

void StartMatchItemRender::registerTemplate() {
    using namespace eng::ui;
    eng::Templates::add(TEMPLATE, [](eng::Object* parent) {
        eng::Object* row = Style::element("StartMatchItemRender", parent);
        row->getComponent<RectTransform>()->setSizeDelta({SIZE, SIZE});
        auto* le = row->addComponent<LayoutElement>();
        // The size is given twice: as the rect's own size and as the wish a parent layout group
        // reads.
        le->preferredWidth = le->preferredHeight = SIZE;
        Image* bg = Style::image(row, "bg", Palette::surface, Style::roundedSmall());
        bg->getComponent<RectTransform>()->stretch();
        Image* icon = Style::image(row, "icon", Palette::accent, MatchDayArt::shoe());
        icon->getComponent<RectTransform>()->stretch(14, 14, 14, 14);
        icon->raycastTarget = false;
        // Both pictures start visible, so the slot looks right only after refreshView has run. The
        // wider inset, 28 against 14, makes the plus smaller than the shoe.
        Image* empty = Style::image(row, "empty", Palette::textMuted, MatchDayArt::plus());
        empty->getComponent<RectTransform>()->stretch(28, 28, 28, 28);
        empty->raycastTarget = false;
        row->addComponent<StartMatchItemRender>();
        return row;
    });
    ViewPaths::declare(TEMPLATE, {"bg", "icon", "empty"});
}
