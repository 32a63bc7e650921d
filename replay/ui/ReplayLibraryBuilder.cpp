/*
 * Builds the object trees of the replay library and of one of its rows, and registers both under
 * template names. buildLibrary fills a sheet with a list that refers to the row template by its
 * name, so the two registrations belong together. Button clicks reach ReplayView or ReplayRender
 * through weak handles, which keeps the widgets from calling into a view that is gone. The child
 * names used here are repeated in the declared paths.
 */
#include "replay/ui/ReplayLibraryBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/ui/BackWhenClickESC.h"
#include "core/ui/RowEffects.h"
#include "core/ui/TText.h"
#include "core/ui/start/MenuKit.h"
#include "core/ui/start/StartArt.h"
#include "replay/ui/AddReplaySlotsView.h"
#include "replay/ui/ReplayArt.h"
#include "replay/ui/ReplayRender.h"
#include "replay/ui/ReplayView.h"
#include "replay/ui/ReplayWidgets.h"

using namespace eng;
using namespace eng::ui;

namespace {

/** The library's canvas order: over the career screens, under pop-ups (100) and toasts. */
constexpr int LIBRARY_ORDER = 60;
/** Height of one row, canvas units. */
constexpr float ROW_HEIGHT = 132;

/** A button whose label is a key; its handler plays its own sound. */
Button* labelled(Object* parent, const std::string& name, const std::string& key, ButtonKind kind, Vec2 size) {
    Button* b = Style::button(parent, name, "", kind, size);
    // A button without a child named Text is left with its empty label instead of failing.
    if (Object* label = b->object().find("Text")) label->addComponent<TText>(key);
    return b;
}

template <class V, class F>
void wire(Button* b, V* view, F f) {
    // The handle is checked again at the click, so a handler that outlives its view does nothing.
    // The member function must be callable without arguments.
    Weak<V> w(view);
    b->onClick.add(
        [w, f] {
            if (V* v = w.get()) (v->*f)();
        },
        LifeRef(view));
}

Object* buildRow(Object* parent) {
    Object* row = Style::element("ReplayRender", parent);
    // The height is given twice, as the rectangle's own size and as the preferred height that a
    // layout group reads; both must stay equal.
    RectTransform::of(row)->setSizeDelta({0, ROW_HEIGHT});
    auto* le = row->addComponent<LayoutElement>();
    le->preferredHeight = ROW_HEIGHT;
    // The panel slides in and out; it is white so that the selection colour tints it.
    Image* panel = Style::image(row, "Panel", Color::white(), Style::roundedSmall());
    // The insets of 6 leave a panel 120 units high in the 132 unit row, so neighbouring panels do
    // not touch.
    RectTransform::of(&panel->object())->stretch(0, 6, 0, 6);
    Image* face = Style::image(&panel->object(), "face", Palette::surface, Style::roundedSmall());
    // The 3 unit inset leaves a rim of the panel uncovered, and that rim is where the tint shows.
    RectTransform::of(&face->object())->stretch(3, 3, 3, 3);
    face->raycastTarget = false;
    Text* time =
        Style::text(&panel->object(), "timeTxt", "", TypeSize::caption, Palette::textMuted, TextAnchor::MiddleLeft);
    RectTransform::of(&time->object())->place({0, 1}, {28, -12}, {420, 40}, {0, 1});
    Object* info = Style::element("leagueInfo", &panel->object());
    RectTransform::of(info)->place({0, 0}, {28, 16}, {440, 56}, {0, 0});
    Text* teams = Style::text(info, "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
    RectTransform::of(&teams->object())->stretch();
    // Long team names shrink to fit the box, down to size 18.
    teams->bestFit = true;
    teams->minFontSize = 18;
    Object* control = Style::element("control", &panel->object());
    // The width holds two buttons of 84 with a gap of 28 between them: 84 + 28 + 84 = 196.
    RectTransform::of(control)->place({1, 0.5f}, {-16, 0}, {196, 96}, {1, 0.5f});
    Button* play =
        ReplayWidgets::roundButton(control, "playBtn", ReplayArt::icon(ReplayIcon::Play), 84, Palette::primary);
    RectTransform::of(&play->object())->place({0, 0.5f}, {0, 0}, {84, 84}, {0, 0.5f});
    Button* del =
        ReplayWidgets::roundButton(control, "deleteBtn", StartArt::icon(MenuIcon::Close), 84, Palette::danger);
    RectTransform::of(&del->object())->place({1, 0.5f}, {0, 0}, {84, 84}, {1, 0.5f});
    // The cover of a replay of another format version (it can only be deleted).
    Image* cover = Style::image(&panel->object(), "bg", Color(0.04f, 0.08f, 0.13f, 0.6f), Style::roundedSmall());
    // The inset of 212 is the control's width of 196 plus its margin of 16, so the cover ends
    // where the buttons begin.
    RectTransform::of(&cover->object())->stretch(0, 0, 212, 0);
    cover->raycastTarget = false;
    // The effect sits on the panel because the list's layout sets the row's place, while the panel
    // inside is free to move.
    panel->object().addComponent<FBSocreRenderEffect>();
    auto* r = row->addComponent<ReplayRender>();
    r->needUpdateSelectRender = true;
    wire(play, r, &ReplayRender::play);
    wire(del, r, &ReplayRender::deleteReplay);
    return row;
}

Object* buildLibrary(Object* parent) {
    ReplayWidgets::Sheet sheet = ReplayWidgets::sheet(parent, "ReplayView", LIBRARY_ORDER, 150);
    Object* root = sheet.root;
    Object* panel = sheet.panel;
    auto* view = root->addComponent<ReplayView>();
    Button* close = sheet.closeBtn;
    Button* cloud =
        ReplayWidgets::roundButton(panel, "cloudBtn", ReplayArt::icon(ReplayIcon::Cloud), 76, Palette::info);
    RectTransform::of(&cloud->object())->place({0, 1}, {20, -20}, {76, 76}, {0, 1});
    // Both vertical insets are larger than the 128 units the button bar takes at the bottom, 40 up
    // plus 88 high, so the rows stay clear of it.
    ReplayWidgets::rowList(panel, "ui/replay/ReplayRender", {28, 150, 28, 140});

    Text* hint = MenuKit::keyedText(panel, "hint", "noReplayHint", TypeSize::body, Palette::textMuted);
    RectTransform::of(&hint->object())->place({0.5f, 0.5f}, {0, 40}, {560, 200});
    // The hint lies over the list area, so it lets pointer input through to what is below.
    hint->object().addComponent<CanvasGroup>()->blocksRaycasts = false;

    Object* btns = Style::element("btns", panel);
    // Two buttons of 290 at the ends of 600 leave a gap of 20.
    RectTransform::of(btns)->place({0.5f, 0}, {0, 40}, {600, 88}, {0.5f, 0});
    Button* all = labelled(btns, "playAllBtn", "playAllReplays", ButtonKind::Primary, {290, 88});
    RectTransform::of(&all->object())->place({0, 0.5f}, {0, 0}, {290, 88}, {0, 0.5f});
    Button* add = labelled(btns, "addBtn", "replaySlots", ButtonKind::Accent, {290, 88});
    RectTransform::of(&add->object())->place({1, 0.5f}, {0, 0}, {290, 88}, {1, 0.5f});

    wire(close, view, &ReplayView::onClose);
    wire(cloud, view, &ReplayView::onCloud);
    Weak<ReplayView> w(view);
    all->onClick.add(
        [w] {
            if (ReplayView* v = w.get()) v->playAll();
        },
        LifeRef(view));
    add->onClick.add(
        [w] {
            if (ReplayView* v = w.get()) v->addMoreSlots();
        },
        LifeRef(view));
    // The back key takes the same way out as the close button, so both run the view's own closing
    // code.
    root->addComponent<BackWhenClickESC>()->callBack = [w] {
        if (ReplayView* v = w.get()) v->onClose();
    };
    return root;
}

}  // namespace

void ReplayLibraryBuilder::registerTemplates() {
    Templates::add("ui/replay/ReplayView", buildLibrary);
    // These paths must match the names given while building, including those made by the sheet and
    // the row list. Renaming a child means changing its entry here too.
    ViewPaths::declare("ui/replay/ReplayView",
                       {"Panel", "Panel/top", "Panel/hint", "Panel/closeBtn", "Panel/cloudBtn",
                        "Panel/list/Viewport/Content", "Panel/btns/playAllBtn", "Panel/btns/addBtn"});
    // This name must equal the one buildLibrary passes to its row list.
    Templates::add("ui/replay/ReplayRender", buildRow);
    ViewPaths::declare("ui/replay/ReplayRender", {"Panel", "Panel/timeTxt", "Panel/leagueInfo/Text", "Panel/bg",
                                                  "Panel/control/playBtn", "Panel/control/deleteBtn"});
    AddReplaySlotsView::registerTemplate();
}
