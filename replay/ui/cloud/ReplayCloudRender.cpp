/*
 * Fills one list row from its ReplayItem and loads the owner's picture later. refreshView first
 * undoes what an earlier item left, then writes the texts and starts loadPicture, which waits,
 * asks CloudPicture and fades the result in. pictureLoad_ and pictureRequest_ stand for the two
 * stages, the wait and the download, so that resetPicture can stop either before a new item uses
 * the same icon.
 */
#include "replay/ui/cloud/ReplayCloudRender.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"

#include "replay/cloud/ReplayItem.h"
#include "replay/ui/ReplayArt.h"
#include "replay/ui/cloud/CloudPicture.h"
#include "replay/ui/cloud/ReplayCloudView.h"

#include <cmath>
#include <cstdio>
#include <ctime>

using eng::Object;

namespace {

void setRowText(const eng::Weak<eng::ui::Text>& t, const std::string& s) {
    if (eng::ui::Text* txt = t.get()) {
        txt->richText = false;  // another player's text never styles itself
        txt->setText(s);
    }
}

/** Code points that are no text: C0 and C1 controls, DEL, and the line and paragraph separators. */
bool isControl(uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7f && cp < 0xa0) || cp == 0x2028 || cp == 0x2029;
}

}  // namespace

std::string ReplayCloudRender::shownText(const std::string& text, size_t chars) {
    std::string out;
    size_t n = 0;
    // decodeUtf8 moves i past the bytes it read, so the loop has no step of its own. Dropped
    // controls do not count: a tab and ten letters with a limit of 10 give all ten letters.
    for (size_t i = 0; i < text.size() && n < chars;) {
        const uint32_t cp = eng::decodeUtf8(text, i);
        if (isControl(cp)) continue;
        eng::appendUtf8(out, cp);
        ++n;
    }
    return out;
}

std::string ReplayCloudRender::dateText(double time) {
    // Up to 9999-12-31 23:59:59 UTC.
    constexpr double LAST = 253402300799.0;
    // Tested before the cast, since converting a double outside the integer's range is undefined.
    // Example: 86400.7 is cut to 86400 and gives 01/02/1970.
    if (!std::isfinite(time) || time <= 0 || time > LAST) return "";
    const std::time_t t = static_cast<std::time_t>(std::trunc(time));
    std::tm tm{};
    if (!gmtime_r(&t, &tm)) return "";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    return buf;
}

void ReplayCloudRender::refreshView() {
    ARender::refreshView();
    resetPicture();
    const ReplayItem* d = dataAs<ReplayItem>();
    if (!d) return;
    setRowText(nameTxt, shownText(d->owner, OWNER_CHARS));
    setRowText(timeTxt, dateText(d->time));
    setRowText(descTxt, shownText(d->title, TITLE_CHARS));
    setRowText(likeTxt, std::to_string(d->like));
    // Row 4 waits 4 x 0.25 + 1 = 2 seconds, so the downloads of a page do not all start together.
    if (!d->ownerIcon.empty())
        pictureLoad_ =
            startRoutine(loadPicture(d->ownerIcon, static_cast<float>(renderOrder) * PICTURE_STEP + PICTURE_DELAY));
}

void ReplayCloudRender::resetPicture() {
    if (pictureLoad_) stopRoutine(pictureLoad_);
    pictureLoad_ = {};
    if (pictureRequest_) eng::Http::cancel(pictureRequest_);
    pictureRequest_ = 0;
    if (eng::ui::Image* img = icon.get()) {
        // A fade still running from the last picture would go on changing the colour set below.
        eng::Tweens::killTweensOf(img);
        img->sprite = ReplayArt::ownerPicture();
        img->color = eng::Color::white();
    }
}

// url is taken by value, because the routine outlives the call and the row's item may change
// during the wait.
eng::Routine ReplayCloudRender::loadPicture(std::string url, float wait) {
    co_await eng::WaitSeconds{wait};
    eng::Weak<ReplayCloudRender> self(this);
    pictureRequest_ = CloudPicture::load(url, eng::LifeRef(this), [self](std::shared_ptr<eng::Texture> tex) {
        ReplayCloudRender* row = self.get();
        if (!row) return;
        // The request is over, so a later reset has nothing to cancel.
        row->pictureRequest_ = 0;
        eng::ui::Image* img = row->icon.get();
        if (!tex || !img) return;  // the default picture stays
        img->sprite = eng::ui::Sprite::fromTexture(std::move(tex));
        img->color = eng::Color(1, 1, 1, 0);
        eng::ui::UITween::fade(*img, 1, PICTURE_FADE);
    });
}

void ReplayCloudRender::onClickRender() {
    eng::Log::info("Render Click");
    const ReplayItem* d = dataAs<ReplayItem>();
    if (!d) return;
    // The row only hands the key up; with no browser above it, a tap does nothing more.
    if (ReplayCloudView* v = getComponentInParent<ReplayCloudView>()) v->playReplay(d->url);
}

void ReplayCloudRender::onSelect() {
    ARender::onSelect();
    if (Object* p = object().find("Panel"))
        if (auto* img = p->getComponent<eng::ui::Image>()) img->color = SELECTED;
}

void ReplayCloudRender::onDisSelect() {
    ARender::onDisSelect();
    if (Object* p = object().find("Panel"))
        if (auto* img = p->getComponent<eng::ui::Image>()) img->color = eng::Color::white();
}

void ReplayCloudRender::onDestroy() {
    if (pictureRequest_) eng::Http::cancel(pictureRequest_);
    pictureRequest_ = 0;
}
