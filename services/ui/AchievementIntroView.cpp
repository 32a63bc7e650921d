/*
 * Shows one achievement in a pop-up card. build lays out the card with empty texts, create stores
 * which achievement it is and whether it is done, and start fills in the texts, icon and colour
 * from those two values. The close button and the back key both end in onClose.
 */
#include "services/ui/AchievementIntroView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "core/ui/BackWhenClickESC.h"
#include "services/ui/ServiceArt.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

AchievementIntroView* AchievementIntroView::create(int id, bool unlock) {
    Object* o = Templates::instantiate("ui/league/AchievementIntroView");
    AchievementIntroView* v = o ? o->getComponent<AchievementIntroView>() : nullptr;
    // The values are set after the template is instantiated, so they reach the card only because
    // start reads them later; awake would be too early.
    if (v) {
        v->id = id;
        v->unlock = unlock;
    }
    return v;
}

void AchievementIntroView::start() {
    // The number is appended to the text keys: id 7 reads acheveName7 and acheveDesc7.
    const std::string n = std::to_string(id);
    svc::setText(object(), "Panel/nameInfo/nameTxt", LM::getText("acheveName" + n));
    svc::setText(object(), "Panel/info/descTxt", LM::getText("acheveDesc" + n));
    if (Object* icon = object().find("Panel/info/icon"))
        if (Image* img = icon->getComponent<Image>()) img->sprite = ServiceArt::achievementIcon(id);
    svc::setText(object(), "Panel/done/doneTxt", LM::getText(unlock ? "complete" : "uncomplete"));
    if (Object* done = object().find("Panel/done/doneTxt"))
        if (Text* t = done->getComponent<Text>()) t->color = unlock ? doneColor : unDoneColor;
}

void AchievementIntroView::onClose() {
    // The card still exists while it zooms out, so a second click or back key must not start the
    // closing again.
    if (closing_) return;
    closing_ = true;
    svc::zoomOut(object());
}

// The element names given here form the paths that start looks up, such as nameInfo/nameTxt, so a
// renamed element must be changed in both places.
Object* AchievementIntroView::build(Object* parent) {
    svc::Popup p = svc::popup(parent, "AchievementIntroView", "", {600, 640}, svc::POPUP_ORDER + 10);
    Object* nameInfo = Style::element("nameInfo", p.panel);
    svc::place(nameInfo, {0.5f, 1}, {0, -70}, {460, 70});
    Text* name = Style::text(nameInfo, "nameTxt", "", TypeSize::title, Palette::accent, TextAnchor::MiddleCenter, true);
    name->getComponent<RectTransform>()->stretch();
    // A long name shrinks to fit its 460 by 70 box, but not below size 22.
    name->bestFit = true;
    name->minFontSize = 22;
    Object* info = Style::element("info", p.panel);
    svc::place(info, {0.5f, 0.5f}, {0, 10}, {520, 340});
    Image* icon = Style::image(info, "icon", Color::white());
    svc::place(&icon->object(), {0.5f, 1}, {0, -80}, {160, 160});
    Text* desc = Style::text(info, "descTxt", "", TypeSize::body, Palette::text);
    svc::place(&desc->object(), {0.5f, 0}, {0, 60}, {520, 120});
    Object* done = Style::element("done", p.panel);
    svc::place(done, {0.5f, 0}, {0, 70}, {460, 60});
    Text* doneTxt = Style::text(done, "doneTxt", "", TypeSize::heading, Palette::text, TextAnchor::MiddleCenter, true);
    doneTxt->getComponent<RectTransform>()->stretch();
    auto* v = p.root->addComponent<AchievementIntroView>();
    svc::wire(p.closeBtn, v, &AchievementIntroView::onClose);
    // The back-key callback goes through a weak handle, so it does nothing once the card is gone.
    Weak<AchievementIntroView> w(v);
    p.root->addComponent<BackWhenClickESC>()->callBack = [w] {
        if (AchievementIntroView* a = w.get()) a->onClose();
    };
    return p.root;
}
