/*
 * Shows the skill help as a popup and closes it by its button or the back key, both through
 * close().
 */
#include "progression/ui/SkillFaqView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ViewKit.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

// Returns null when the template gives no object, so callers have to check before using the page.
SkillFaqView* SkillFaqView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<SkillFaqView>() : nullptr;
}

// The button and the back key can both arrive before the object is gone; the flag keeps the sound
// and the destroy to one time.
void SkillFaqView::close() {
    if (closing_) return;
    closing_ = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    Object::destroy(&object());
}

void SkillFaqView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        svc::Popup p = svc::popup(parent, "SkillFaqView", "skillFaq", {620, 760}, svc::POPUP_ORDER + 30);
        Text* t = svc::keyedText(p.panel, "Text", "skillFaqText", TypeSize::body, Palette::text, TextAnchor::UpperLeft);
        // The last inset of 150 keeps the text clear of the close button.
        t->getComponent<RectTransform>()->stretch(40, 40, 40, 150);
        auto* v = p.root->addComponent<SkillFaqView>();
        core::wire(p.closeBtn, v, &SkillFaqView::close);
        // The callback holds a weak handle, so a late key press finds null and not a destroyed
        // page.
        p.root->addComponent<BackWhenClickESC>()->callBack = [w = Weak<SkillFaqView>(v)] {
            if (SkillFaqView* x = w.get()) x->close();
        };
        return p.root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/Text", "Panel/closeBtn"});
}
