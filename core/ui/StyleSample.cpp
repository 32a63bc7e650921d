// The style sample the start scene shows until the start page replaces it:
// one screen with the game's panels, buttons, bars, a toggle and pop-ups.
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/GameConfig.h"
#include "core/sound/BtnSound.h"
#include "core/ui/Alert.h"
#include "core/ui/AsynLoadingView.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/CoreUi.h"
#include "core/ui/GameHint.h"
#include "core/ui/UISlideEffect.h"

using namespace eng;
using namespace eng::ui;

namespace core {

namespace {

/** A labelled skill bar: name on the left, value on the right, a rounded fill under them. */
void skillBar(Object* parent, const std::string& name, int value, Color fill) {
    Object* row = Style::element(name, parent);
    // The 54 units hold, from the bottom up, a margin of 2, the 14-unit track, a gap of 10 and 28
    // for the two labels.
    row->addComponent<LayoutElement>()->preferredHeight = 54;
    Text* l = Style::text(row, "Name", name, TypeSize::caption, Palette::textMuted, TextAnchor::UpperLeft);
    l->getComponent<RectTransform>()->stretch(0, 26, 80, 0);
    Text* v = Style::text(row, "Value", std::to_string(value), TypeSize::caption, Palette::text, TextAnchor::UpperRight,
                          true);
    v->getComponent<RectTransform>()->stretch(400, 26, 0, 0);
    Image* track = Style::image(row, "Track", Palette::background, Style::pill());
    track->getComponent<RectTransform>()->stretch(0, 2, 0, 38);
    // A larger multiplier draws the pill's round ends smaller, to suit a bar much lower than a
    // button. The fill uses the same value so that its ends match the track's.
    track->pixelsPerUnitMultiplier = Metrics::buttonHeight / 16.0f;
    Image* bar = Style::image(&track->object(), "Fill", fill, Style::pill());
    auto* brt = bar->getComponent<RectTransform>();
    brt->stretch();
    // The right anchor sets the length, so 72 fills 0.72 of the track at whatever width it has. It
    // comes after stretch(), which sets the anchors itself. Values belong in 0 to 100; a higher
    // one would run past the track.
    brt->anchorMax = {static_cast<float>(value) / 100.0f, 1};
    bar->pixelsPerUnitMultiplier = Metrics::buttonHeight / 16.0f;
}

Button* menuButton(Object* parent, const std::string& name, const std::string& label, ButtonKind kind,
                   float height = 96) {
    Button* b = Style::button(parent, name, label, kind, {600, height});
    // The layout groups that hold these buttons control their children's size, so the height has
    // to be given as a preferred height as well. The size passed to Style::button() does not
    // decide it there.
    b->object().addComponent<LayoutElement>()->preferredHeight = height;
    b->object().addComponent<BtnSound>();
    if (Text* t = b->object().find("Text")->getComponent<Text>()) t->fontSize = TypeSize::heading;
    return b;
}

}  // namespace

// Builds the whole screen in one pass. The header and the card hang from the top edge, while the
// menu and the version stand on the bottom edge, so a taller screen only widens the gap between
// them. The click handlers capture nothing and so do not depend on the pointers used here.
void buildStyleSample() {
    Canvas* c = Style::canvas("StartView");
    c->object().addComponent<BaseCanvas>()->playSound = false;
    Object* root = &c->object();

    // Header: a gold badge, the name and a line under it.
    Image* badge = Style::image(root, "Badge", Palette::accent, Style::circle());
    // The offset is to the badge's centre, so the badge covers 68 to 188 units below the top edge,
    // and the title's box starts at 200.
    badge->getComponent<RectTransform>()->place({0.5f, 1}, {0, -128}, {120, 120});
    Image* inner = Style::image(&badge->object(), "Inner", Palette::panel, Style::circle());
    // The inset of 10 leaves a circle 100 across in the panel's colour, so the badge shows as a
    // ring 10 units wide.
    inner->getComponent<RectTransform>()->stretch(10, 10, 10, 10);
    Text* mark = Style::text(&inner->object(), "Mark", "T", 58, Palette::accent, TextAnchor::MiddleCenter, true);
    // The 4 units at the bottom raise the letter's centre by 2.
    mark->getComponent<RectTransform>()->stretch(0, 4, 0, 0);
    Text* title =
        Style::text(root, "Title", "TOUCHLINE", TypeSize::display, Palette::text, TextAnchor::MiddleCenter, true);
    title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -240}, {680, 80});
    title->shadow = true;
    Text* sub = Style::text(root, "Subtitle", "Your football career starts here", TypeSize::caption, Palette::textMuted,
                            TextAnchor::MiddleCenter);
    sub->getComponent<RectTransform>()->place({0.5f, 1}, {0, -298}, {680, 40});

    // The player card.
    Image* card = Style::panel(root, "PlayerCard", Palette::panel);
    // With the pivot on its top edge, the card runs from 350 to 690 units below the top of the
    // screen and would grow downwards.
    card->getComponent<RectTransform>()->place({0.5f, 1}, {0, -350}, {640, 340}, {0.5f, 1});
    Text* season = Style::text(&card->object(), "Season", "SEASON 2017  ·  ROUND 1", TypeSize::small, Palette::accent,
                               TextAnchor::UpperLeft, true);
    // The card's lines are placed by their insets from the bottom and the top of its 340 units:
    // this one gets 340 - 260 - 30 = 50. A change of the card's height changes the height of every
    // line in it.
    season->getComponent<RectTransform>()->stretch(36, 260, 36, 30);
    Text* name =
        Style::text(&card->object(), "Name", "R. Costa", TypeSize::title, Palette::text, TextAnchor::UpperLeft, true);
    name->getComponent<RectTransform>()->stretch(36, 214, 36, 62);
    Text* role = Style::text(&card->object(), "Role", "Striker  ·  FC Harbour  ·  Age 18", TypeSize::caption,
                             Palette::textMuted, TextAnchor::UpperLeft);
    role->getComponent<RectTransform>()->stretch(36, 186, 36, 118);
    Object* bars = Style::element("Skills", &card->object());
    // The insets leave 340 - 22 - 152 = 166 units, exactly three bars of 54 and two gaps of 2. A
    // fourth bar needs a taller card or smaller insets.
    bars->getComponent<RectTransform>()->stretch(36, 22, 36, 152);
    auto* v = bars->addComponent<VerticalLayoutGroup>();
    // The bars set no size of their own; the group gives them the full width and their preferred
    // height.
    v->childControlWidth = v->childControlHeight = true;
    v->childForceExpandWidth = true;
    v->spacing = 2;
    skillBar(bars, "Shooting", 72, Palette::primary);
    skillBar(bars, "Curve", 64, Palette::info);
    skillBar(bars, "Power", 81, Palette::accent);

    // The menu.
    Object* menu = Style::element("Menu", root);
    // The pivot is on the bottom edge, so the menu stands from 110 to 580 units above the bottom
    // of the screen.
    menu->getComponent<RectTransform>()->place({0.5f, 0}, {0, 110}, {600, 470}, {0.5f, 0});
    auto* mv = menu->addComponent<VerticalLayoutGroup>();
    mv->childControlWidth = mv->childControlHeight = true;
    mv->childForceExpandWidth = true;
    mv->spacing = 20;
    // The entries need 104 + 96 + 96 + 80 and three gaps of 20, 436 of the 470 units. Aligning
    // them low leaves the spare 34 above the first button.
    mv->childAlignment = TextAnchor::LowerCenter;
    Button* cont = menuButton(menu, "continueBtn", "Continue Career", ButtonKind::Primary, 104);
    Button* fresh = menuButton(menu, "newBtn", "New Career", ButtonKind::Secondary);
    Object* pair = Style::element("pair", menu);
    // The pair counts as one entry of the menu, so it needs its own preferred height, the same as
    // a single button's.
    pair->addComponent<LayoutElement>()->preferredHeight = 96;
    auto* ph = pair->addComponent<HorizontalLayoutGroup>();
    ph->spacing = 20;
    ph->childControlWidth = ph->childControlHeight = true;
    // Both buttons are made 600 wide, but the group divides its width between them: (600 - 20) / 2
    // = 290 each.
    ph->childForceExpandWidth = ph->childForceExpandHeight = true;
    Button* challenge = menuButton(pair, "challengeBtn", "Challenge", ButtonKind::Accent);
    Button* training = menuButton(pair, "trainingBtn", "Training", ButtonKind::Secondary);
    Object* soundRow = Style::element("soundRow", menu);
    soundRow->addComponent<LayoutElement>()->preferredHeight = 80;
    Toggle* sound = Style::toggle(soundRow, "soundToggle", "Sound");
    sound->getComponent<RectTransform>()->stretch(12, 0, 12, 0);
    sound->setIsOn(true);

    Text* ver = Style::text(root, "Version", std::string("v ") + GameConfig::ver, TypeSize::small, Palette::textMuted,
                            TextAnchor::LowerRight);
    // Anchor and pivot are both the bottom right corner, so the text keeps 28 units from both
    // edges.
    ver->getComponent<RectTransform>()->place({1, 0}, {-28, 28}, {300, 40}, {1, 0});

    // What the buttons show off: a confirmation, a toast and the busy overlay.
    cont->onClick.add([] { GameHint::create("Career saved in slot 1", Palette::primary); });
    fresh->onClick.add([] {
        Alert::create(
            "Start a new career?\nThe career in this slot will be replaced.",
            [] { GameHint::create("New career started", Palette::primary); }, nullptr, true);
    });
    challenge->onClick.add([] { GameHint::create("Challenge levels open with the kick scene", Color::white()); });
    training->onClick.add([] {
        // The closing is scheduled only if an overlay came up. It goes through the static close(),
        // so no pointer has to stay valid for the 0.2 seconds.
        if (AsynLoadingView::create()) Tweens::delayedCall({}, 0.2f, [] { AsynLoadingView::close(); });
    });
    // The card and the menu slide in from below.
    card->object().addComponent<UISlideEffect>()->showEffect = SlideDirection::rightToLeft;
    menu->addComponent<UISlideEffect>()->showEffect = SlideDirection::bottomToTop;
}

}  // namespace core
