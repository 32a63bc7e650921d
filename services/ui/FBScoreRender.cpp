/*
 * Fills a score board row from its FBScoreVO, fetches the player's picture and lights a medal for
 * places 1 to 3. Data may arrive before the row has started, so refreshView draws nothing until
 * start sets the flag and calls it again. The picture and the medal come later through callbacks,
 * which hold the row weakly and do nothing once it is gone. The children are found by path, so the
 * names used in build must match those lookups.
 */
#include "services/ui/FBScoreRender.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"

#include "services/ui/ServiceArt.h"
#include "services/ui/ViewKit.h"

#include <string>

using namespace eng;
using namespace eng::ui;

void FBScoreRender::awake() {
    for (int i = 1; i <= 3; ++i)
        if (Object* m = object().find("Panel/medal" + std::to_string(i))) m->setActive(false);
}

void FBScoreRender::start() {
    started_ = true;
    refreshView();
}

void FBScoreRender::refreshView() {
    ARender::refreshView();
    const FBScoreVO* d = scoreData();
    // Waiting for start also makes the medal delay count from the moment the row appears, not from
    // when its data was set.
    if (!d || !started_) return;
    svc::setText(object(), "Panel/nameTxt", d->name);
    svc::setText(object(), "Panel/dateTxt", d->date);
    svc::setText(object(), "Panel/scoreInfo/scoreTxt", std::to_string(d->score));
    svc::setText(object(), "Panel/orderTxt", std::to_string(d->order));
    // A row asks for a picture once, however often it is refreshed; an empty address does not
    // count as asking, so a later refresh may still do so.
    if (!asked_) loadPicture(d->icon());
    if (d->order >= 1 && d->order <= 3) {
        Weak<FBScoreRender> self(this);
        // The delay grows with the place: 0.85 + 0.12 = 0.97 seconds for first, 1.09 for second
        // and 1.21 for third, so the medals light up one after another.
        Tweens::delayedCall(this, MEDAL_DELAY + MEDAL_STEP * static_cast<float>(d->order), [self] {
            if (FBScoreRender* r = self.get()) r->showMedal();
        });
    }
}

void FBScoreRender::showMedal() {
    const FBScoreVO* d = scoreData();
    // The place is read again because the row's data may have changed during the delay.
    if (!d || d->order < 1 || d->order > 3) return;
    Object* m = object().find("Panel/medal" + std::to_string(d->order));
    if (!m) return;
    m->setActive(true);
    if (Image* img = m->getComponent<Image>()) {
        // The fade starts from fully transparent black, so the medal does not flash at full
        // strength when it is made active; white at the end shows the sprite in its own colours.
        img->color = Color(0, 0, 0, 0);
        UITween::color(*img, Color::white(), MEDAL_FADE);
    }
}

void FBScoreRender::loadPicture(const std::string& url) {
    if (url.empty()) return;
    asked_ = true;
    const bool social = scoreData() && scoreData()->isFBAccount;
    Weak<FBScoreRender> self(this);
    HttpOptions opt;
    // 2u << 20 is 2 x 1,048,576 = 2,097,152 bytes.
    opt.maxResponseBytes = 2u << 20;  // a player's picture, not a download
    request_ = Http::get(
        url, this,
        [self, social, url](const HttpResponse& r) {
            FBScoreRender* row = self.get();
            if (!row) return;
            // The request is over, so onDestroy must not cancel its id any more.
            row->request_ = 0;
            // A failed request and a body that cannot be decoded both give null here; the warning
            // below tells them apart by r.ok().
            std::shared_ptr<Texture> t = r.ok() ? Texture::loadMemory(r.body.data(), r.body.size(), url) : nullptr;
            if (!t) {
                Log::warn(std::string(social ? "load fb icon error :" : "load iimg icon error :") +
                          (r.ok() ? "not a picture" : r.error));
                return;
            }
            // Both sides must exceed their minimum: 11 x 10 pixels is shown, 10 x 9 is not. A
            // rejected picture leaves the plain circle from build in place.
            if (t->width() <= MIN_PICTURE_W || t->height() <= MIN_PICTURE_H) return;
            if (Object* icon = row->object().find("Panel/icon"))
                if (Image* img = icon->getComponent<Image>()) img->sprite = Sprite::fromTexture(t, {}, 100);
        },
        opt);
}

void FBScoreRender::onDestroy() {
    if (request_) Http::cancel(request_);
}

Object* FBScoreRender::build(Object* parent) {
    Image* row = Style::image(parent, "FBScoreRender", Palette::surface, Style::roundedSmall());
    row->getComponent<RectTransform>()->setSizeDelta({600, 96});
    auto* le = row->object().addComponent<LayoutElement>();
    le->preferredWidth = 600;
    le->preferredHeight = 96;
    Object* panel = Style::element("Panel", &row->object());
    panel->getComponent<RectTransform>()->stretch();
    Text* order =
        Style::text(panel, "orderTxt", "", TypeSize::heading, Palette::accent, TextAnchor::MiddleCenter, true);
    svc::place(&order->object(), {0, 0.5f}, {20, 0}, {60, 60});
    Image* icon = Style::image(panel, "icon", Palette::surfaceAlt, Style::circle());
    svc::place(&icon->object(), {0, 0.5f}, {90, 0}, {64, 64});
    icon->preserveAspect = true;
    Text* name = Style::text(panel, "nameTxt", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
    svc::place(&name->object(), {0, 0.5f}, {170, 14}, {210, 40});
    name->bestFit = true;
    name->minFontSize = 16;
    Text* date = Style::text(panel, "dateTxt", "", TypeSize::small, Palette::textMuted, TextAnchor::MiddleLeft);
    svc::place(&date->object(), {0, 0.5f}, {170, -22}, {280, 30});
    Object* info = Style::element("scoreInfo", panel);
    svc::place(info, {1, 0.5f}, {-96, 0}, {120, 60});
    Text* score = Style::text(info, "scoreTxt", "", TypeSize::heading, Palette::text, TextAnchor::MiddleRight, true);
    score->getComponent<RectTransform>()->stretch();
    score->bestFit = true;
    score->minFontSize = 16;
    // The three medals share one spot; awake hides them all and showMedal turns on the one for the
    // row's place.
    for (int i = 1; i <= 3; ++i) {
        Image* m = Style::image(panel, "medal" + std::to_string(i), Color::white(), ServiceArt::medal(i));
        svc::place(&m->object(), {1, 0.5f}, {-16, 0}, {64, 64});
        m->raycastTarget = false;
    }
    // Switches off pointer hits for the whole row, inactive children included, so the row never
    // catches a press or drag meant for what lies behind it.
    for (Graphic* g : row->object().getComponentsInChildren<Graphic>(true)) g->raycastTarget = false;
    row->object().addComponent<FBScoreRender>();
    return &row->object();
}
