#include "kickscene/scene/TutoImageView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BaseCanvas.h"
#include "kickscene/scene/tuto/TutoArt.h"

#include <string>

using namespace eng;
using namespace eng::ui;

namespace {
/** Sorting order of the pop-up: above the kick scene's HUD, below alerts. */
constexpr int TUTO_ORDER = 900;
}  // namespace

TutoImageView* TutoImageView::create(int type) {
    Object* o = Templates::instantiate("ui/TutoImageView");
    TutoImageView* v = o ? o->getComponent<TutoImageView>() : nullptr;
    if (!v) {
        Log::warn("ui/TutoImageView has no TutoImageView");
        return nullptr;
    }
    v->type = type;
    v->showPicture();  // from the first frame the pop-up is drawn
    Time::setTimeScale(0);
    return v;
}

void TutoImageView::showPicture() {
    for (int i = 0; i < 3; ++i)
        if (Object* t = object().find("Panel/t" + std::to_string(i))) {
            // Only the picture on show is painted (the others may never be).
            if (i == type)
                if (Image* img = t->getComponent<Image>(); img && !img->sprite)
                    img->sprite = Sprite::fromTexture(TutoArt::picture(i));
            t->setActive(i == type);
        }
}

void TutoImageView::start() {
    showPicture();
    if (Object* t = object().find("Panel/middle/Text"))
        if (Text* tx = t->getComponent<Text>()) tx->setText(LM::getText("imageTuto" + std::to_string(type)));
}

void TutoImageView::close() {
    Time::setTimeScale(1);
    Object::destroy(&object());
    SoundManager::playSound(&SoundManager::btnClickSound);
}

Object* TutoImageView::build(Object* parent) {
    Canvas* c = Style::canvas("TutoImageView", TUTO_ORDER);
    Object* root = &c->object();
    if (parent) root->transform().setParent(&parent->transform(), false);
    root->addComponent<BaseCanvas>();
    Style::dimmer(root);
    Image* panel = Style::panel(root, "Panel");
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 40}, {620, 760});
    // The three pictures: the kick (pull back, then tap the close-up ball), a pull released at the
    // screen's edge, a tap on the close-up ball; off, and without their picture until one shows.
    for (int i = 0; i < 3; ++i) {
        Image* pic = Style::image(&panel->object(), "t" + std::to_string(i), Color::white(), nullptr);
        pic->getComponent<RectTransform>()->place({0.5f, 1}, {0, -40}, {540, 380}, {0.5f, 1});
        pic->raycastTarget = false;
        pic->object().setActive(false);
    }
    Object* middle = Style::element("middle", &panel->object());
    middle->getComponent<RectTransform>()->place({0.5f, 0}, {0, 150}, {560, 200}, {0.5f, 0});
    Text* t = Style::text(middle, "Text", "", TypeSize::body, Palette::text, eng::TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->stretch();
    Button* ok = Style::button(&panel->object(), "closeBtn", LM::getText("ok"), ButtonKind::Primary,
                               {300, Metrics::buttonHeight});
    ok->getComponent<RectTransform>()->place({0.5f, 0}, {0, 40}, {300, Metrics::buttonHeight}, {0.5f, 0});
    auto* v = root->addComponent<TutoImageView>();
    Weak<TutoImageView> wv(v);
    ok->onClick.add([wv] {
        if (TutoImageView* x = wv.get()) x->close();
    });
    return root;
}
