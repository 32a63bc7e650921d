/*
 * Builds three object trees in code and registers each under a template name: the browser, its
 * list row and the upload dialog. Each builder makes the widgets and hands them to its view or row
 * component through the fields; the two screens also connect their buttons to the view's methods.
 * The row's texts stay empty until ReplayCloudRender::refreshView fills them. The browser's list
 * names the row template by string, so the registrations belong together. Element names matter
 * too: ViewPaths lists them, and the components look some of them up.
 */
#include "replay/ui/cloud/CloudScreensBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LoadingSpinner.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/RowEffects.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/TText.h"
#include "core/ui/ViewKit.h"
#include "core/ui/start/MenuKit.h"
#include "core/ui/start/StartArt.h"
#include "replay/ui/ReplayArt.h"
#include "replay/ui/ReplayWidgets.h"
#include "replay/ui/cloud/ReplayCloudRender.h"
#include "replay/ui/cloud/ReplayCloudView.h"
#include "replay/ui/cloud/UploadReplayView.h"

using namespace eng;
using namespace eng::ui;

namespace {

/** The browser's canvas order: the library's (over the career screens, under pop-ups and toasts). */
constexpr int BROWSER_ORDER = 60;
/** The list's distance from the panel's top, under the tabs (canvas units). */
constexpr float LIST_TOP = 232;
/** Height of one row, canvas units. */
constexpr float CLOUD_ROW_HEIGHT = 136;
/** The pink of the like heart. */
constexpr Color LIKE_COLOR = Color::hex(0xff6f91);

/** A tab: a pill that shows green while it is the chosen one (the chosen tab is not interactable). */
Button* tabButton(Object* parent, const std::string& name, const std::string& key, float x) {
    Button* b = MenuKit::keyedButton(parent, name, key, ButtonKind::Primary, {290, 80});
    RectTransform::of(&b->object())->place({0.5f, 0.5f}, {x, 0}, {290, 80});
    // White, so that the tint of the button's state shows unchanged.
    if (auto* img = b->getComponent<Image>()) img->color = Color::white();
    b->colors.normal = Palette::surfaceAlt;
    b->colors.pressed = Palette::line;
    // ReplayCloudView moves this mark between the tabs by swapping their interactable flags, in
    // start and in switchTab.
    b->colors.disabled = Palette::primary;
    // The button was made with other colours, so its tint is set to the new normal one here; the 0
    // leaves no fade.
    if (auto* img = b->getComponent<Image>()) img->crossFadeTint(b->colors.normal, 0);
    if (Object* label = b->object().find("Text"))
        if (auto* t = label->getComponent<Text>()) {
            t->fontSize = TypeSize::body;
            // A long translation shrinks from the body size down to 18 to stay inside the pill.
            t->bestFit = true;
            t->minFontSize = 18;
        }
    return b;
}

/** A turning ring with a gold dot, the game's busy sign. */
Image* spinner(Object* parent, float size) {
    Image* ring = Style::image(parent, "Spinner", Palette::primary, Style::pillOutline());
    // The multiplier falls as the ring grows, so the outline keeps its proportions: the browser's
    // 96 ring gets two thirds of the value of the dialog's 64 ring.
    ring->pixelsPerUnitMultiplier = Metrics::buttonHeight / size;
    ring->object().addComponent<LoadingSpinner>();
    ring->raycastTarget = false;
    Image* dot = Style::image(&ring->object(), "Dot", Palette::accent, Style::circle());
    // Given in fractions of size, so the dot keeps its spot on any ring: at 96 it is about 19 wide
    // and 6.7 down from the top anchor. As a child of the ring it turns with it.
    RectTransform::of(&dot->object())->place({0.5f, 1}, {0, -size * 0.07f}, {size * 0.2f, size * 0.2f});
    dot->raycastTarget = false;
    return ring;
}

// Builds one row. The picture, name and description hang from the left edge, the date and the
// likes from the right one, so the row can follow the list's width; only the height is fixed.
Object* buildCloudRow(Object* parent) {
    Object* row = Style::element("ReplayCloudRender", parent);
    RectTransform::of(row)->setSizeDelta({0, CLOUD_ROW_HEIGHT});
    // The height is given twice, as the row's own size and as the preferred height for a layout,
    // and the two have to agree.
    row->addComponent<LayoutElement>()->preferredHeight = CLOUD_ROW_HEIGHT;
    // The panel slides in and out; it is white so that the selection colour tints it.
    Image* panel = Style::image(row, "Panel", Color::white(), Style::roundedSmall());
    // 6 units off the top and the bottom make the panel 136 - 12 = 124 high; the offsets of its
    // children count from these edges, not from the row's.
    RectTransform::of(&panel->object())->stretch(0, 6, 0, 6);
    Object* p = &panel->object();
    Image* face = Style::image(p, "face", Palette::surface, Style::roundedSmall());
    // Inset by 3 on each side, which leaves a rim of the panel uncovered; onSelect and onDisSelect
    // change the colour of the panel, not of this face.
    RectTransform::of(&face->object())->stretch(3, 3, 3, 3);
    face->raycastTarget = false;
    Image* icon = Style::image(p, "icon", Color::white(), ReplayArt::ownerPicture());
    RectTransform::of(&icon->object())->place({0, 0.5f}, {18, 0}, {96, 96}, {0, 0.5f});
    // A downloaded picture can have another shape than the square; it is fitted into the 96 x 96
    // box without being stretched.
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    Text* name = Style::text(p, "nameTxt", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
    RectTransform::of(&name->object())->place({0, 1}, {134, -12}, {288, 40}, {0, 1});
    name->horizontalOverflow = HorizontalWrap::Overflow;
    name->bestFit = true;
    name->minFontSize = 16;
    Text* time = Style::text(p, "timeTxt", "", TypeSize::caption, Palette::textMuted, TextAnchor::MiddleRight);
    RectTransform::of(&time->object())->place({1, 1}, {-20, -12}, {170, 40}, {1, 1});
    Text* desc = Style::text(p, "descTxt", "", TypeSize::small, Palette::textMuted, TextAnchor::UpperLeft);
    RectTransform::of(&desc->object())->place({0, 0}, {134, 12}, {320, 64}, {0, 0});
    // A description can run to TITLE_CHARS (100) characters, so the text may shrink to as little
    // as 14 to fit its 320 x 64 box.
    desc->bestFit = true;
    desc->minFontSize = 14;
    desc->lineSpacing = 1.1f;
    Object* like = Style::element("like", p);
    RectTransform::of(like)->place({1, 0}, {-20, 14}, {130, 48}, {1, 0});
    Image* heart = Style::image(like, "heart", LIKE_COLOR, ReplayArt::icon(ReplayIcon::Like));
    RectTransform::of(&heart->object())->place({0, 0.5f}, {0, 0}, {42, 42}, {0, 0.5f});
    heart->raycastTarget = false;
    Text* likes = Style::text(like, "likeTxt", "", TypeSize::body, Palette::text, TextAnchor::MiddleRight, true);
    RectTransform::of(&likes->object())->place({1, 0.5f}, {0, 0}, {84, 48}, {1, 0.5f});
    // ReplayCloudView::onClose looks for this effect below the browser to slide the rows out.
    panel->object().addComponent<FBSocreRenderEffect>();
    auto* r = row->addComponent<ReplayCloudRender>();
    r->needUpdateSelectRender = true;
    // refreshView writes through these handles and skips one that is empty, so a forgotten
    // assignment shows only as a blank text or an unchanged picture, not as an error.
    r->nameTxt = name;
    r->timeTxt = time;
    r->descTxt = desc;
    r->likeTxt = likes;
    r->icon = icon;
    return row;
}

// Builds the browser on the shared sheet, which brings the panel and the close button. The view's
// fields are filled at the end, once all the widgets exist.
Object* buildBrowser(Object* parent) {
    ReplayWidgets::Sheet sheet = ReplayWidgets::sheet(parent, "ReplayCloudView", BROWSER_ORDER, 110, "cloudReplays");
    Object* root = sheet.root;
    Object* p = sheet.panel;
    auto* view = root->addComponent<ReplayCloudView>();
    Button* close = sheet.closeBtn;

    Object* tabs = Style::element("tabs", p);
    RectTransform::of(tabs)->place({0.5f, 1}, {0, -134}, {600, 80});
    // Pills 290 wide at -152 and 152 reach from -297 to -7 and from 7 to 297: 14 apart and inside
    // the 600 wide bar.
    Button* newest = tabButton(tabs, "newReplayBtn", "cloudNewReplays", -152);
    Button* hot = tabButton(tabs, "hotReplayBtn", "cloudHotReplays", 152);

    // The insets run left, bottom, right, top. The page bar ends 40 + 88 = 128 above the panel's
    // bottom, so 146 leaves 18 free over it.
    SimpleVList* rows = ReplayWidgets::rowList(p, "ui/replay/ReplayCloudRender", {28, 146, 28, LIST_TOP});

    Text* notSetUp = MenuKit::keyedText(p, "notSetUp", "cloudNotSetUp", TypeSize::body, Palette::textMuted);
    RectTransform::of(&notSetUp->object())->place({0.5f, 0.5f}, {0, 20}, {560, 200});
    notSetUp->raycastTarget = false;

    // The busy overlay over the list and the page controls: it takes the taps while a page or a
    // replay is on its way.
    Image* busy = Style::image(p, "loading", Color(0.04f, 0.09f, 0.15f, 0.55f), Style::roundedPanel());
    // The top inset keeps the tabs clear, so the tab can be changed during a load; ReplayCloudView
    // numbers its requests to tell a late answer apart.
    RectTransform::of(&busy->object())->stretch(0, 0, 0, LIST_TOP);
    // ReplayCloudView::showLoading fades this group; without it the overlay would appear at full
    // strength and with no delay.
    busy->object().addComponent<CanvasGroup>();
    Image* ring = spinner(&busy->object(), 96);
    RectTransform::of(&ring->object())->place({0.5f, 0.5f}, {0, 60}, {96, 96});

    Object* pages = Style::element("pageBar", p);
    RectTransform::of(pages)->place({0.5f, 0}, {0, 40}, {600, 88}, {0.5f, 0});
    Button* prev = MenuKit::keyedButton(pages, "prevBtn", "cloudPrevPage", ButtonKind::Secondary, {220, 88});
    RectTransform::of(&prev->object())->place({0, 0.5f}, {0, 0}, {220, 88}, {0, 0.5f});
    Button* next = MenuKit::keyedButton(pages, "nextBtn", "cloudNextPage", ButtonKind::Primary, {220, 88});
    RectTransform::of(&next->object())->place({1, 0.5f}, {0, 0}, {220, 88}, {1, 0.5f});
    for (Button* b : {prev, next})
        if (Object* label = b->object().find("Text"))
            if (auto* t = label->getComponent<Text>()) {
                t->fontSize = TypeSize::body;
                t->bestFit = true;
                t->minFontSize = 18;
            }
    Text* page = Style::text(pages, "pageTxt", "1", TypeSize::heading, Palette::accent, TextAnchor::MiddleCenter, true);
    // The two 220 wide buttons at the ends of the 600 wide bar leave 160 between them, so the 120
    // wide number has 20 free on each side.
    RectTransform::of(&page->object())->place({0.5f, 0.5f}, {0, 0}, {120, 88});

    view->list = rows;
    // This is the whole overlay, not the ring: the view switches it on and off and looks for the
    // CanvasGroup on it.
    view->loading = &busy->object();
    view->newReplayBtn = newest;
    view->hotReplayBtn = hot;
    view->prevBtn = prev;
    view->nextBtn = next;
    view->pageTxt = page;
    view->notSetUpLine = &notSetUp->object();
    core::wire(close, view, &ReplayCloudView::onClose);
    core::wire(newest, view, &ReplayCloudView::onNewReplay);
    core::wire(hot, view, &ReplayCloudView::onHotReplay);
    core::wire(prev, view, &ReplayCloudView::prev);
    core::wire(next, view, &ReplayCloudView::next);
    // The callback holds the view weakly, so a key press after the view is gone does nothing.
    Weak<ReplayCloudView> w(view);
    root->addComponent<BackWhenClickESC>()->callBack = [w] {
        if (ReplayCloudView* v = w.get()) v->onClose();
    };
    return root;
}

/** An input field of the dialog: plain text (no markup), at most limit characters. */
InputField* field(Object* parent, const std::string& name, const std::string& hintKey, int limit) {
    InputField* f = Style::inputField(parent, name, "");
    f->characterLimit = limit;
    if (Text* t = f->textComponent()) t->richText = false;
    // The field is made with an empty hint above; TText gives the placeholder its text from the
    // key.
    if (Object* ph = f->object().find("Placeholder")) ph->addComponent<TText>(hintKey);
    return f;
}

// Builds the upload dialog. The line and the fields hang from the panel's top and the button and
// ring from its bottom, so another popup height changes only the gap between the two groups.
Object* buildUpload(Object* parent) {
    MenuKit::Popup p = MenuKit::popup(parent, "UploadReplayView", "uploadReplayTitle", {640, 720});
    auto* view = p.root->addComponent<UploadReplayView>();
    Text* notSetUp = MenuKit::keyedText(p.panel, "notSetUp", "cloudNotSetUp", TypeSize::small, Palette::danger);
    // Two lines in every language between the title and the name field.
    RectTransform::of(&notSetUp->object())->place({0.5f, 1}, {0, -130}, {560, 68});
    notSetUp->bestFit = true;
    notSetUp->minFontSize = 14;
    notSetUp->raycastTarget = false;

    // The limits are the view's own constants, so a change there reaches the fields as well.
    InputField* name = field(p.panel, "nameTxt", "uploadNameHint", UploadReplayView::NAME_CHARS);
    RectTransform::of(&name->object())->place({0.5f, 1}, {0, -208}, {560, 88});
    InputField* desc = field(p.panel, "descTxt", "uploadDescHint", UploadReplayView::DESC_CHARS);
    RectTransform::of(&desc->object())->place({0.5f, 1}, {0, -320}, {560, 200});
    // The description wraps over several lines from the top of its field.
    for (const char* child : {"Text", "Placeholder"})
        if (Object* o = desc->object().find(child)) {
            // The typed text and the hint get the same box, so the hint stands just where typing
            // starts.
            RectTransform::of(o)->stretch(28, 16, 28, 18);
            if (auto* t = o->getComponent<Text>()) {
                t->alignment = TextAnchor::UpperLeft;
                t->horizontalOverflow = HorizontalWrap::Wrap;
                t->fontSize = TypeSize::caption;
                t->lineSpacing = 1.15f;
            }
        }

    Button* upload = MenuKit::keyedButton(p.panel, "uploadBtn", "uploadReplayBtn", ButtonKind::Primary, {320, 88});
    RectTransform::of(&upload->object())->place({0.5f, 0}, {0, 56}, {320, 88}, {0.5f, 0});
    Image* ring = spinner(p.panel, 64);
    // spinner calls its object Spinner, but the declared path Panel/loading needs this name.
    ring->object().name = "loading";
    // Left of the button and level with it: the ring's middle is at 68 + 32 = 100 and the button's
    // at 56 + 44 = 100. The ring spans -252 to -188 and stays clear of the button's left edge at
    // -160.
    RectTransform::of(&ring->object())->place({0.5f, 0}, {-220, 68}, {64, 64}, {0.5f, 0});

    view->nameTxt = name;
    view->descTxt = desc;
    view->uploadBtn = upload;
    view->loading = &ring->object();
    view->notSetUpLine = &notSetUp->object();
    Weak<UploadReplayView> w(view);
    // Both fields share one handler, which does not pass on the new text. The subscription is
    // bound to the view's life, besides the weak handle inside it.
    for (InputField* f : {name, desc})
        f->onValueChanged.add(
            [w](const std::string&) {
                if (UploadReplayView* v = w.get()) v->onTextFiledChange();
            },
            LifeRef(view));
    core::wire(upload, view, &UploadReplayView::upload);
    core::wire(p.closeBtn, view, &UploadReplayView::close);
    // The back key takes the same way out as the close button.
    p.root->addComponent<BackWhenClickESC>()->callBack = [w] {
        if (UploadReplayView* v = w.get()) v->close();
    };
    return p.root;
}

}  // namespace

// Has to run before the first of these templates is instantiated. The declared paths start below
// the template's root: Panel/tabs/newReplayBtn is the button that tabButton puts under tabs.
// Renaming an element in a builder means changing its path here too.
void CloudScreensBuilder::registerTemplates() {
    Templates::add("ui/replay/ReplayCloudView", buildBrowser);
    ViewPaths::declare("ui/replay/ReplayCloudView",
                       {"Panel", "Panel/top", "Panel/closeBtn", "Panel/tabs/newReplayBtn", "Panel/tabs/hotReplayBtn",
                        "Panel/list/Viewport/Content", "Panel/loading", "Panel/notSetUp", "Panel/pageBar/prevBtn",
                        "Panel/pageBar/nextBtn", "Panel/pageBar/pageTxt"});
    Templates::add("ui/replay/ReplayCloudRender", buildCloudRow);
    ViewPaths::declare("ui/replay/ReplayCloudRender", {"Panel", "Panel/icon", "Panel/nameTxt", "Panel/timeTxt",
                                                       "Panel/descTxt", "Panel/like/likeTxt"});
    Templates::add("ui/replay/UploadReplayView", buildUpload);
    ViewPaths::declare("ui/replay/UploadReplayView", {"Panel", "Panel/closeBtn", "Panel/nameTxt", "Panel/descTxt",
                                                      "Panel/uploadBtn", "Panel/loading", "Panel/notSetUp"});
}
