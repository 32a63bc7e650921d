#include "core/ui/start/StartScreens.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/DebugHooks.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/GameHint.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/behaviours/Motions.h"
#include "core/ui/start/ChooseLangView.h"
#include "core/ui/start/MenuKit.h"
#include "core/ui/start/OtherBtns.h"
#include "core/ui/start/StartArt.h"
#include "core/ui/start/StartPageTweenEffect.h"
#include "core/ui/start/StartPageView.h"
#include "core/ui/start/StartView.h"
#include "services/ADManager.h"
#include "services/AM.h"
#include "services/ui/HideWhenGPlayReady.h"

using namespace eng;
using namespace eng::ui;

namespace core {

namespace {

// Layout of the title screen, canvas units of the 720 x 1280 reference screen (y from the top).
constexpr float LOGO_Y = 250;  ///< centre of the logo
constexpr float LOGO_SIZE = 300;
constexpr float RAYS_SIZE = 660;    ///< the light burst behind the logo
constexpr float TITLE_Y = 500;      ///< centre of the title block
constexpr float FIRST_BTN_Y = 682;  ///< centre of New
constexpr float BTN_STEP = 124;     ///< centre to centre of the main buttons
constexpr Vec2 BTN_SIZE{500, 112};
constexpr float MODES_Y = 1040;         ///< centre of the row of the other modes (challenges, training)
constexpr Vec2 MODE_BTN_SIZE{242, 92};  ///< one of its two buttons; together as wide as a main button
constexpr float BTN_OFFSCREEN_X = 760;  ///< how far outside the screen a main button waits
constexpr float SIDE_ROW_BOTTOM = 124;  ///< centre of the side buttons above the bottom edge
constexpr float SIDE_BTN = 92;
constexpr float SIDE_GAP = 28;

/** Height of the pill picture's round ends, canvas units. */
constexpr float MENU_PILL_HEIGHT = Metrics::buttonHeight;

/** The title: the name over a gold rule and the tagline, inside its own fade group. */
Object* buildTitle(Object* panel) {
    Object* title = Style::element("title", panel);
    title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -TITLE_Y}, {700, 190}, {0.5f, 0.5f});
    title->addComponent<CanvasGroup>();
    Text* word = MenuKit::keyedText(title, "word", "gameTitle", 100, Color::white(), TextAnchor::MiddleCenter, true);
    word->getComponent<RectTransform>()->place({0.5f, 1}, {0, -62}, {700, 124}, {0.5f, 0.5f});
    word->shadow = true;
    word->shadowColor = Color(0.01f, 0.03f, 0.07f, 0.85f);
    word->shadowOffset = {0, -7};
    word->bestFit = true;
    word->minFontSize = 60;
    Image* rule = Style::image(title, "rule", Palette::accent, Style::pill());
    rule->getComponent<RectTransform>()->place({0.5f, 1}, {0, -128}, {380, 6}, {0.5f, 0.5f});
    rule->pixelsPerUnitMultiplier = MENU_PILL_HEIGHT / 6;
    rule->raycastTarget = false;
    Text* tag = MenuKit::keyedText(title, "tagline", "titleTagline", TypeSize::heading - 4, Palette::accent,
                                   TextAnchor::MiddleCenter, true);
    tag->getComponent<RectTransform>()->place({0.5f, 1}, {0, -162}, {640, 44}, {0.5f, 0.5f});
    tag->shadow = true;
    tag->shadowColor = Color(0, 0, 0, 0.6f);
    return title;
}

/** The Continue button: a plain label, or (with a career) a panel with the label and a summary line. */
Button* buildContinue(Object* parent) {
    Button* b = MenuKit::keyedButton(parent, "continueBtn", "continueGame", ButtonKind::Accent, BTN_SIZE);
    Object* panel = Style::element("Panel", &b->object());
    panel->getComponent<RectTransform>()->stretch(24, 8, 24, 8);
    Text* head = MenuKit::keyedText(panel, "label", "continueGame", TypeSize::heading - 2, Palette::textDark,
                                    TextAnchor::MiddleCenter, true);
    head->getComponent<RectTransform>()->stretch(0, 42, 0, 2);
    head->bestFit = true;
    head->minFontSize = 20;
    Text* info = Style::text(panel, "infoTxt", "", TypeSize::small + 1, Color::hex(0x3b2a05), TextAnchor::MiddleCenter);
    info->getComponent<RectTransform>()->stretch(0, 6, 0, 54);
    info->bestFit = true;
    info->minFontSize = 14;
    info->horizontalOverflow = HorizontalWrap::Overflow;
    panel->setActive(false);
    return b;
}

/** A marker position for a main button (an empty element; only its anchored position counts). */
RectTransform* marker(Object* parent, const std::string& name, float x, float y) {
    Object* m = Style::element(name, parent);
    auto* rt = m->getComponent<RectTransform>();
    rt->place({0.5f, 1}, {x, -y}, {10, 10}, {0.5f, 0.5f});
    return rt;
}

/** A dark glassy fill inside an outlined button, so it reads over the pitch. */
void glassFill(Button* b, Vec2 size) {
    Image* fill = Style::image(&b->object(), "fill", Color(0.04f, 0.1f, 0.17f, 0.78f), Style::pill());
    fill->getComponent<RectTransform>()->stretch(3, 3, 3, 3);
    fill->pixelsPerUnitMultiplier = MENU_PILL_HEIGHT / (size.y - 6);
    fill->raycastTarget = false;
    fill->object().transform().setAsFirstSibling();
}

/** The other modes under the main buttons: the challenge levels and a training run (StartView). Shown
 *  once the tutorial is behind the player. */
Object* buildModes(Object* btns) {
    Object* row = Style::element("modes", btns);
    auto* modes = row->addComponent<StartView>();
    Weak<StartView> wm(modes);
    struct Mode {
        const char* name;
        const char* key;
        float x;
        void (StartView::*go)();
    } list[] = {{"challengeBtn", "challengeLevels", -(BTN_SIZE.x - MODE_BTN_SIZE.x) / 2, &StartView::goChallenge},
                {"trainingBtn", "training", (BTN_SIZE.x - MODE_BTN_SIZE.x) / 2, &StartView::goAcademy}};
    for (const Mode& m : list) {
        Button* b = MenuKit::keyedButton(row, m.name, m.key, ButtonKind::Secondary, MODE_BTN_SIZE);
        b->getComponent<RectTransform>()->place({0.5f, 0.5f}, {m.x, 0}, MODE_BTN_SIZE);
        glassFill(b, MODE_BTN_SIZE);
        auto go = m.go;
        b->onClick.add(
            [wm, go] {
                if (StartView* v = wm.get()) (v->*go)();
            },
            LifeRef(modes));
    }
    row->setActive(false);
    return row;
}

Object* buildStartPage(Object* parent) {
    Canvas* canvas = Style::canvas("StartPageView");
    Object* root = &canvas->object();
    if (parent) root->transform().setParent(&parent->transform(), false);
    root->addComponent<BaseCanvas>()->playSound = false;  // the page plays its own slide sound

    Image* bg = Style::image(root, "Bg", Color::white(), StartArt::backdrop());
    bg->getComponent<RectTransform>()->stretch();
    bg->raycastTarget = false;

    Object* panel = Style::element("Panel", root);
    panel->getComponent<RectTransform>()->stretch();

    // The logo: the ball emblem over a slowly turning light burst; both pop in and out together.
    Object* logo = Style::element("logo", panel);
    logo->getComponent<RectTransform>()->place({0.5f, 1}, {0, -LOGO_Y}, {LOGO_SIZE, LOGO_SIZE}, {0.5f, 0.5f});
    Image* rays = Style::image(logo, "rays", Color::white(), StartArt::lightRays());
    rays->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {RAYS_SIZE, RAYS_SIZE});
    rays->raycastTarget = false;
    rays->object().addComponent<UIRotateZ>();
    Image* emblem = Style::image(logo, "emblem", Color::white(), StartArt::emblem());
    emblem->getComponent<RectTransform>()->stretch();
    emblem->raycastTarget = false;

    buildTitle(panel);

    // The main buttons wait outside the screen, alternately left and right, and slide to the centre.
    Object* btns = Style::element("btns", panel);
    btns->getComponent<RectTransform>()->stretch();
    Button* newBtn = MenuKit::keyedButton(btns, "newBtn", "newGame", ButtonKind::Primary, BTN_SIZE);
    Button* contBtn = buildContinue(btns);
    Button* loadBtn = MenuKit::keyedButton(btns, "loadBtn", "loadGame", ButtonKind::Secondary, BTN_SIZE);
    glassFill(loadBtn, BTN_SIZE);
    Object* modes = buildModes(btns);

    auto* effect = root->addComponent<StartPageTweenEffect>();
    // The main buttons and the row of modes slide in one after the other.
    RectTransform* order[] = {newBtn->getComponent<RectTransform>(), contBtn->getComponent<RectTransform>(),
                              loadBtn->getComponent<RectTransform>(), RectTransform::of(modes)};
    for (int i = 0; i < 4; ++i) {
        const float y = i < 3 ? FIRST_BTN_Y + BTN_STEP * static_cast<float>(i) : MODES_Y;
        const float outX = (i % 2 == 0 ? -1.0f : 1.0f) * BTN_OFFSCREEN_X;
        RectTransform* rt = order[i];
        rt->place({0.5f, 1}, {outX, -y}, i < 3 ? BTN_SIZE : Vec2{BTN_SIZE.x, MODE_BTN_SIZE.y}, {0.5f, 0.5f});
        effect->btnArr.emplace_back(rt);
        effect->btnStartPosArr.emplace_back(marker(btns, "startPos" + std::to_string(i), outX, y));
        effect->btnEndPosArr.emplace_back(marker(btns, "endPos" + std::to_string(i), 0, y));
    }

    // The side buttons.
    Object* others = Style::element("OtherBtns", panel);
    others->getComponent<RectTransform>()->place({0.5f, 0}, {0, SIDE_ROW_BOTTOM}, {680, SIDE_BTN + 20}, {0.5f, 0.5f});
    auto* row = others->addComponent<HorizontalLayoutGroup>();
    row->spacing = SIDE_GAP;
    row->childAlignment = TextAnchor::MiddleCenter;
    OtherBtns* side = others->addComponent<OtherBtns>();
    Weak<OtherBtns> ws(side);
    struct Side {
        const char* name;
        MenuIcon icon;
        void (OtherBtns::*handler)();
    } sides[] = {{"soundBtnOn", MenuIcon::SoundOn, &OtherBtns::toggleSound},
                 {"soundBtnOff", MenuIcon::SoundOff, &OtherBtns::toggleSound},
                 {"likeBtn", MenuIcon::Like, &OtherBtns::like},
                 {"langBtn", MenuIcon::Language, &OtherBtns::goChooseLang},
                 {"replayBtn", MenuIcon::Replay, &OtherBtns::onReplay},
                 {"gplayBtn", MenuIcon::GamesService, &OtherBtns::onGPlay}};
    for (const Side& s : sides) {
        Button* b = MenuKit::iconButton(others, s.name, s.icon, SIDE_BTN);
        auto* z = b->object().addComponent<UIZoomEffect>();
        z->randomDelay = true;
        z->disableCanvasWhenShow = false;  // the page takes input while its side buttons pop in
        auto handler = s.handler;
        b->onClick.add(
            [ws, handler] {
                if (OtherBtns* o = ws.get()) (o->*handler)();
            },
            LifeRef(side));
    }
    if (Object* off = others->find("soundBtnOff")) off->getComponent<Image>()->color = Palette::surfaceAlt;
    // Signing in is the games button's only use: it goes once signed in.
    if (Object* gplay = others->find("gplayBtn")) gplay->addComponent<HideWhenGPlayReady>();

    Text* ver = Style::text(panel, "verTxt", "", TypeSize::small, Palette::textMuted, TextAnchor::LowerRight);
    ver->getComponent<RectTransform>()->place({1, 0}, {-26, 22}, {260, 36}, {1, 0});

    StartPageView* page = root->addComponent<StartPageView>();
    page->newBtn = newBtn;
    page->continueBtn = contBtn;
    page->loadBtn = loadBtn;
    Weak<StartPageView> wp(page);
    newBtn->onClick.add(
        [wp] {
            if (StartPageView* p = wp.get()) p->onNew();
        },
        LifeRef(page));
    contBtn->onClick.add(
        [wp] {
            if (StartPageView* p = wp.get()) p->onContinue();
        },
        LifeRef(page));
    loadBtn->onClick.add(
        [wp] {
            if (StartPageView* p = wp.get()) p->onLoad();
        },
        LifeRef(page));
    // Debug runs only: wipes the stored preferences (a developer's label, not a player's text).
    Button* clear = Style::button(panel, "clearCacheBtn", "Clear cache", ButtonKind::Danger, {220, 56});
    clear->getComponent<RectTransform>()->place({0, 0}, {26, 22}, {220, 56}, {0, 0});
    if (DebugHooks::startPageClearCache)
        DebugHooks::call(DebugHooks::startPageClearCache, clear->object());
    else
        clear->object().setActive(false);  // a build without the developer aids
    clear->onClick.add(
        [wp] {
            if (StartPageView* p = wp.get()) p->clearCache();
        },
        LifeRef(page));
    return root;
}

// ---- The language picker.

/** Size of the picker's card and of one language row, canvas units. */
constexpr Vec2 PICKER_SIZE{660, 820};
constexpr Vec2 LANG_ROW_SIZE{580, 104};

Object* buildChooseLang(Object* parent) {
    MenuKit::Popup p = MenuKit::popup(parent, "ChooseLangView", "chooseLangTitle", PICKER_SIZE);
    Object* list = Style::element("list", p.panel);
    list->getComponent<RectTransform>()->stretch(40, 48, 40, 150);
    auto* col = list->addComponent<VerticalLayoutGroup>();
    col->spacing = 18;
    col->childAlignment = TextAnchor::UpperCenter;
    auto* vlist = list->addComponent<SimpleVList>();
    vlist->renderPrefab = "ui/league/LangRender";
    auto* view = p.root->addComponent<ChooseLangView>();
    Weak<ChooseLangView> wv(view);
    p.closeBtn->onClick.add(
        [wv] {
            if (ChooseLangView* v = wv.get()) v->onClose();
        },
        LifeRef(view));
    p.root->addComponent<BackWhenClickESC>()->callBack = [wv] {
        if (ChooseLangView* v = wv.get()) v->onClose();
    };
    return p.root;
}

Object* buildLangRender(Object* parent) {
    Image* row = Style::image(parent, "LangRender", Color::white(), Style::roundedSmall());
    row->getComponent<RectTransform>()->setSizeDelta(LANG_ROW_SIZE);
    auto* le = row->object().addComponent<LayoutElement>();
    le->preferredWidth = LANG_ROW_SIZE.x;
    le->preferredHeight = LANG_ROW_SIZE.y;
    row->shadowSprite = Style::softShadow();
    row->shadowColor = Color(0, 0, 0, 0.35f);
    row->shadowOutset = {12, 16, 12, 6};
    Image* icon = Style::image(&row->object(), "icon", Color::white());
    icon->getComponent<RectTransform>()->place({0, 0.5f}, {28, 0}, {90, 60}, {0, 0.5f});
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    Text* t =
        Style::text(&row->object(), "Text", "", TypeSize::body - 2, Palette::textDark, TextAnchor::MiddleLeft, true);
    t->getComponent<RectTransform>()->stretch(140, 0, 80, 0);
    t->bestFit = true;  // one line, shrunk to fit
    t->minFontSize = 16;
    t->horizontalOverflow = HorizontalWrap::Overflow;
    Image* sel = Style::image(&row->object(), "selectedImg", Palette::primary, Style::circle());
    sel->getComponent<RectTransform>()->place({1, 0.5f}, {-24, 0}, {48, 48}, {1, 0.5f});
    sel->raycastTarget = false;
    Image* tick = Style::image(&sel->object(), "tick", Color::white(), StartArt::icon(MenuIcon::Check));
    tick->getComponent<RectTransform>()->stretch(8, 8, 8, 8);
    tick->raycastTarget = false;
    auto* r = row->object().addComponent<LangRender>();
    for (int id = 0; id < 6; ++id) r->iconArr.push_back(StartArt::flag(id));
    return &row->object();
}

}  // namespace

void addStartPageServices() {
    screenLinks().addServices();
}

void registerStartScreens() {
    Templates::add("ui/StartPageView", buildStartPage);
    ViewPaths::declare("ui/StartPageView",
                       {"Bg", "Panel/verTxt", "Panel/logo", "Panel/title", "Panel/OtherBtns",
                        "Panel/OtherBtns/soundBtnOn", "Panel/OtherBtns/soundBtnOff", "Panel/btns/newBtn",
                        "Panel/btns/continueBtn/Text", "Panel/btns/continueBtn/Panel/infoTxt", "Panel/btns/loadBtn",
                        "Panel/btns/modes/challengeBtn", "Panel/btns/modes/trainingBtn"});
    Templates::add("ui/league/ChooseLangView", buildChooseLang);
    ViewPaths::declare("ui/league/ChooseLangView", {"Panel", "Panel/list", "Panel/closeBtn"});
    Templates::add("ui/league/LangRender", buildLangRender);
    ViewPaths::declare("ui/league/LangRender", {"Text", "icon", "selectedImg"});

    // A save that could not be written is told to the player with a red toast: a career slot, and
    // the stored preferences (once per run of failed writes).
    static bool toastWired = false;
    if (!toastWired) {
        toastWired = true;
        CookieForLeague::onSaveFailed.add([](const std::string&) {
            GameHint::create(LM::getText(CookieForLeague::SAVE_FAILED_TEXT), Palette::danger);
        });
        eng::Prefs::onWriteFailed.add(
            [] { GameHint::create(LM::getText(CookieForLeague::SAVE_FAILED_TEXT), Palette::danger); });
    }
}

}  // namespace core
