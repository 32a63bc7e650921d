/*
 * Builds the share card and runs it: create hands over the screenshot, start puts it into the
 * frame and hides the app buttons where there are no app targets, and intro plays the flash and
 * brings the buttons in. The share and save buttons go through GPlayService and end in an alert
 * from report, while the app buttons all pass through toApp, which only logs a failure. The
 * picture in tex is the state they share; Close drops it together with the card.
 */
#include "services/ui/ShareScreenShotView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"

#include "core/LM.h"
#include "core/ui/Alert.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/start/MenuKit.h"
#include "core/ui/start/StartArt.h"
#include "services/ui/GPlayService.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

namespace {
/** The app buttons in their order on the card, with the app each shares to. */
struct AppButton {
    const char* name;
    const char* label;
    PictureSharing::App app;
};
// The order counts: build pairs entry i with entry i of its appFns list, so moving a row here
// alone would put one app's label on another app's action. The names are also the child names that
// start looks for.
constexpr AppButton APP_BUTTONS[] = {{"fbBtn", "Facebook", PictureSharing::App::Facebook},
                                     {"twitterBtn", "Twitter", PictureSharing::App::Twitter},
                                     {"insBtn", "Instagram", PictureSharing::App::Instagram},
                                     {"gplusBtn", "Google+", PictureSharing::App::GooglePlus},
                                     {"whatsappBtn", "WhatsApp", PictureSharing::App::WhatsApp},
                                     {"snapchatBtn", "Snapchat", PictureSharing::App::Snapchat}};
}  // namespace

ShareScreenShotView* ShareScreenShotView::create(std::shared_ptr<Texture> tex) {
    Object* o = Templates::instantiate("ui/league/ShareScreenShotView");
    ShareScreenShotView* v = o ? o->getComponent<ShareScreenShotView>() : nullptr;
    // start reads tex, so the picture has to be set before start runs. When the template gives no
    // card, the texture is simply released on return.
    if (v) v->tex = std::move(tex);
    return v;
}

std::string ShareScreenShotView::SHARE_TITLE() {
    return LM::getText("fbshareTitle2_");
}
std::string ShareScreenShotView::SHARE_CONTENT() {
    return LM::getText("fbshareDesc2_");
}

void ShareScreenShotView::start() {
    // Settled before intro runs, because intro staggers only the buttons that are active.
    const bool apps = GPlayService::sharing().hasAppTargets();
    for (const AppButton& b : APP_BUTTONS)
        if (Object* o = object().find(std::string("Panel/btns/") + b.name)) o->setActive(apps);
    if (Object* shot = object().find("Panel/shot")) {
        Image* img = shot->getComponent<Image>();
        // Without a picture the frame keeps its plain surface colour. With one, the tint goes to
        // white so that the picture shows its own colours.
        if (img && tex) {
            img->sprite = Sprite::fromTexture(tex);
            img->color = Color::white();
        }
    }
    intro();
}

// Everything starts at once but with different delays: the flash fades over 0.2 s, the picture
// settles over 0.5 s, and the close and row buttons begin to appear at 0.5 s.
void ShareScreenShotView::intro() {
    if (Object* mask = object().find("Panel/mask")) {
        mask->setActive(true);
        if (Image* m = mask->getComponent<Image>()) {
            m->color = Color::white();
            // A weak handle, because the card may be closed before the fade ends; the callback
            // then finds nothing and does nothing.
            Weak<Object> w(mask);
            UITween::fade(*m, 0, MASK_FADE).setEase(Ease::InBack).onComplete([w] {
                if (Object* o = w.get()) o->setActive(false);
            });
        }
    }
    if (Object* shot = object().find("Panel/shot")) {
        // The picture settles in from a little larger, as a photo dropped on the card.
        shot->transform().setLocalScale(Vec3::one() * 1.08f);
        Tweens::scale(shot->transform(), Vec3::one(), BUTTONS_WAIT).setEase(Ease::OutBack);
    }
    if (Object* close = object().find("Panel/shot/closeBtn"))
        if (auto* g = close->getOrAddComponent<CanvasGroup>()) {
            // Clear until 0.5 s, then fades in to full at 1.0 s. Only the opacity changes here,
            // not whether the button is active.
            g->alpha = 0;
            UITween::fade(*g, 1, BUTTONS_WAIT).setDelay(BUTTONS_WAIT);
        }
    Object* btns = object().find("Panel/btns");
    if (!btns) return;
    int i = 0;
    for (Transform* t : btns->transform().children()) {
        Object& b = t->object();
        // Hidden app buttons are skipped before i is raised, so they leave no gap in the rhythm.
        if (!b.activeSelf()) continue;
        // Share starts at 0.5 s and save at 0.57 s; with all six app buttons the eighth starts at
        // 0.99 s and is fully grown at 1.34 s.
        const float delay = BUTTONS_WAIT + BUTTON_STEP * static_cast<float>(i++);
        b.transform().setLocalScale(Vec3::one() * 0.1f);
        Tweens::scale(b.transform(), Vec3::one(), BUTTON_GROW).setDelay(delay).setEase(Ease::OutBack);
        if (auto* g = b.getOrAddComponent<CanvasGroup>()) {
            g->alpha = 0;
            UITween::fade(*g, 1, BUTTON_GROW).setDelay(delay);
        }
    }
}

// doneKey is the text for a success and takes the path of the written file; the failure text is
// the same for sharing and saving.
void ShareScreenShotView::report(const PictureSharing::Result& r, const char* doneKey) {
    if (r.ok)
        Alert::create(LM::getText(doneKey, r.path), nullptr, nullptr, false);
    else
        Alert::create(LM::getText("saveImageFailed"), nullptr, nullptr, false);
}

void ShareScreenShotView::share() {
    // A card without a picture passes an empty Result, so the player still gets an alert after the
    // press.
    report(tex ? GPlayService::Share(*tex, SHARE_TITLE(), SHARE_CONTENT()) : PictureSharing::Result{}, "sharedToFile");
}

void ShareScreenShotView::saveToLocal() {
    report(tex ? GPlayService::SaveToGallery(*tex) : PictureSharing::Result{}, "saveImage");
}

void ShareScreenShotView::toApp(PictureSharing::App app) {
    PictureSharing& s = GPlayService::sharing();
    // Checked again although start hides the buttons, since the ShareWith methods are public and
    // can be called without a button.
    if (!tex || !s.hasAppTargets()) return;
    PictureSharing::Result r = s.shareToApp(app, *tex, SHARE_TITLE(), SHARE_CONTENT());
    if (!r.ok) Log::warn("sharing to an app failed: " + r.why);
}

void ShareScreenShotView::ShareWithFB() {
    toApp(PictureSharing::App::Facebook);
}
void ShareScreenShotView::ShareWithTwitter() {
    toApp(PictureSharing::App::Twitter);
}
void ShareScreenShotView::ShareWithIns() {
    toApp(PictureSharing::App::Instagram);
}
void ShareScreenShotView::ShareWithGPlus() {
    toApp(PictureSharing::App::GooglePlus);
}
void ShareScreenShotView::ShareWithWhatsApp() {
    toApp(PictureSharing::App::WhatsApp);
}
void ShareScreenShotView::ShareWithSnapchat() {
    toApp(PictureSharing::App::Snapchat);
}

void ShareScreenShotView::Close() {
    // Gives up only the card's own hold on the texture. From here on share and saveToLocal find no
    // picture, and toApp returns at once.
    tex.reset();
    Object::destroy(&object());
}

// The component is added before the buttons are wired, as each wiring needs it as its target;
// start and intro later find the children by the names given here.
Object* ShareScreenShotView::build(Object* parent) {
    Object* root = svc::viewRoot("ShareScreenShotView", svc::KICK_POPUP_ORDER + 50, parent);
    Style::dimmer(root);
    Object* panel = Style::element("Panel", root);
    panel->getComponent<RectTransform>()->stretch();
    // The picture keeps the screen's shape: 60 % of the reference screen.
    Image* frame = Style::panel(panel, "frame", Palette::surface);
    // Frame and picture share one centre, so the 456 x 800 frame shows 12 at each side and 16
    // above and below the 432 x 768 picture.
    svc::place(&frame->object(), {0.5f, 0.5f}, {0, 150}, {456, 800});
    Image* shot = Style::image(panel, "shot", Palette::surfaceAlt);
    svc::place(&shot->object(), {0.5f, 0.5f}, {0, 150}, {432, 768});
    // A screenshot of another shape is fitted inside the area instead of being stretched.
    shot->preserveAspect = true;
    Button* close = MenuKit::iconButton(&shot->object(), "closeBtn", MenuIcon::Close, 76, Palette::danger);
    svc::place(&close->object(), {1, 1}, {28, 28}, {76, 76});
    Object* btns = Style::element("btns", panel);
    svc::place(btns, {0.5f, 0}, {0, 100}, {660, 200});
    auto* grid = btns->addComponent<GridLayoutGroup>();
    // Three cells and two gaps take 3 * 200 + 2 * 16 = 632 of the 660 width; a fourth would need
    // 848, so a row holds three.
    grid->cellSize = {200, Metrics::buttonHeight};
    grid->spacing = {16, 16};
    grid->childAlignment = TextAnchor::MiddleCenter;
    auto* v = root->addComponent<ShareScreenShotView>();
    svc::wire(svc::keyedButton(btns, "shareBtn", "share", ButtonKind::Primary, {200, Metrics::buttonHeight}), v,
              &ShareScreenShotView::share);
    svc::wire(svc::keyedButton(btns, "saveBtn", "savePicture", ButtonKind::Accent, {200, Metrics::buttonHeight}), v,
              &ShareScreenShotView::saveToLocal);
    // Same order and same count as APP_BUTTONS, whose length bounds the loop below.
    void (ShareScreenShotView::*appFns[])() = {
        &ShareScreenShotView::ShareWithFB,       &ShareScreenShotView::ShareWithTwitter,
        &ShareScreenShotView::ShareWithIns,      &ShareScreenShotView::ShareWithGPlus,
        &ShareScreenShotView::ShareWithWhatsApp, &ShareScreenShotView::ShareWithSnapchat};
    for (size_t i = 0; i < std::size(APP_BUTTONS); ++i) {
        Button* b = Style::button(btns, APP_BUTTONS[i].name, APP_BUTTONS[i].label, ButtonKind::Secondary,
                                  {200, Metrics::buttonHeight});
        svc::wire(b, v, appFns[i]);
    }
    svc::wire(close, v, &ShareScreenShotView::Close);
    Image* mask = Style::image(panel, "mask", Color::white());
    mask->getComponent<RectTransform>()->stretch();
    // The flash covers the whole panel, so it must let presses through to the buttons. It starts
    // switched off, and intro turns it on.
    mask->raycastTarget = false;
    mask->object().setActive(false);
    Weak<ShareScreenShotView> w(v);
    // The back key takes the same way out as the close button; the weak handle covers a card that
    // is already gone.
    root->addComponent<BackWhenClickESC>()->callBack = [w] {
        if (ShareScreenShotView* s = w.get()) s->Close();
    };
    return root;
}
