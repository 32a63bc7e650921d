/*
 * Lets the player pick a challenge page from a scrolling grid. registerTemplate() has to run
 * first, because create() only instantiates what it registered. start() then hands the list one
 * MissionPageVO per page, and the rows named by renderPrefab draw themselves from it and from the
 * progress in Cookie. Going back and choosing an open page leave alike: the rows disappear, the
 * backdrop fades, and a delayed call does the real work after LEAVE_DELAY.
 */
#include "kickscene/scene/ChooseMissionView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "core/Cookie.h"
#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BlockCanvas.h"
#include "core/ui/GameHint.h"
#include "core/ui/RowEffects.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/start/MenuKit.h"
#include "core/ui/start/StartArt.h"
#include "core/ui/start/StartPageView.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/StartChallengeCommand.h"

using namespace eng;
using namespace eng::ui;

namespace {
constexpr Vec2 PICKER_SIZE{640, 900};
// Used by both the grid and the row template, so the two stay equal. Three cells and two gaps of
// 18 need 3 * 164 + 36 = 528 units, which fits the 560 left inside the mask's side insets.
constexpr Vec2 CELL{164, 150};
/** Grey of a locked page's card. */
constexpr Color LOCKED = Color(0.5f, 0.52f, 0.56f, 1);

// Reaches just the rows that carry a RenderAppearEffect; anything else below the object is left as
// it is.
void disappearRows(Object& under) {
    for (RenderAppearEffect* e : under.getComponentsInChildren<RenderAppearEffect>()) e->disappear();
}
}  // namespace

// Null when the template yields no object or the object lacks the component, so callers must
// check.
ChooseMissionView* ChooseMissionView::create() {
    Object* o = Templates::instantiate("ui/ChooseMissionView");
    return o ? o->getComponent<ChooseMissionView>() : nullptr;
}

void ChooseMissionView::start() {
    Object* l = object().find("Panel/mask/list");
    _list = l ? l->getComponent<SimpleVList>() : nullptr;
    SimpleVList* list = _list.get();
    // Without a list at "Panel/mask/list" the view still opens, but with no rows.
    if (!list) return;
    // Pages in the order they first occur in the table (page 0 is not a page).
    std::vector<std::pair<int, int>> firstSeen;  // (first level, page)
    // The empty check must precede front(), which is undefined on an empty vector. A page whose
    // first level is 1 goes before one whose first level is 5, whatever their page numbers: (1,
    // page 4) sorts ahead of (5, page 2).
    for (const auto& [page, levels] : LevelManager::instance().pageDic())
        if (page > 0 && !levels.empty()) firstSeen.emplace_back(levels.front()->level, page);
    // Pairs compare by first level, then by page number, so a tie still gives a fixed order.
    std::sort(firstSeen.begin(), firstSeen.end());
    std::vector<MissionPageVO> pages;
    for (const auto& [first, page] : firstSeen) {
        (void)first;
        MissionPageVO vo;
        vo.page = page;
        vo.levelList = LevelManager::instance().getDataByPage(page);
        pages.push_back(std::move(vo));
    }
    list->setDataProvider(DataProviderUtil::getDataProvier(pages));
}

// onBack() clears inputEnabled, so a second Escape during the delay cannot schedule another return
// to the start page.
void ChooseMissionView::update() {
    Canvas* c = getComponent<Canvas>();
    if (c && c->inputEnabled && Input::getKeyUp(Key::Escape)) onBack();
}

void ChooseMissionView::onBack() {
    disappearRows(object());
    if (Canvas* c = getComponent<Canvas>()) c->inputEnabled = false;
    // The view may be destroyed by something else within the delay. The weak handle then skips the
    // destruction, while the start page is created either way.
    Weak<ChooseMissionView> self(this);
    DelayCall::call(
        [self] {
            if (ChooseMissionView* v = self.get()) Object::destroy(&v->object());
            StartPageView::create();
        },
        LEAVE_DELAY);
    // The 0.3 s fade ends well before the view is destroyed.
    hideBtn();
}

// Shared with MissionPageRender, which calls it when a page is chosen. A missing backdrop is
// ignored.
void ChooseMissionView::hideBtn() {
    if (Object* b = object().find("Panel/btnBg"))
        if (Graphic* g = b->getComponent<Graphic>()) UITween::fade(*g, 0.0f, 0.3f);
}

void MissionPageRender::start() {
    refreshView();
}

// Sets every part in both directions (shown or hidden, white or grey), so a row given another page
// keeps nothing from the previous one. Without data the row stays as it was.
void MissionPageRender::refreshView() {
    ARender::refreshView();
    const MissionPageVO* vo = dataAs<MissionPageVO>();
    if (!vo) return;
    if (Object* t = object().find("Panel/lvTxt"))
        if (Text* txt = t->getComponent<Text>()) txt->setText(std::to_string(vo->page));
    const int stars = Cookie::getPageStar(vo->page);
    // Star i shows when the page has at least i stars: with 2 stars, star1 and star2 are active
    // and star3 is hidden.
    for (int i = 1; i <= 3; ++i)
        if (Object* s = object().find("Panel/star" + std::to_string(i))) s->setActive(stars >= i);
    if (Object* p = object().find("Panel"))
        if (Image* img = p->getComponent<Image>()) img->color = Cookie::unlocked(vo->page) ? Color::white() : LOCKED;
    if (Object* lock = object().find("Panel/lock")) lock->setActive(!Cookie::unlocked(vo->page));
}

// Uses the same Cookie::unlocked test as refreshView(), so a card drawn as locked gives the hint
// and starts nothing.
void MissionPageRender::onClickRender() {
    const MissionPageVO* vo = dataAs<MissionPageVO>();
    if (!vo) return;
    if (!Cookie::unlocked(vo->page)) {
        // A locked page says how it opens.
        GameHint::create(LM::getText("challengePagesHint"), Palette::danger);
        return;
    }
    // Copied out because the delayed call runs a second later, when the row and its data may be
    // gone; the lambda then holds just a number.
    const int page = vo->page;
    Log::info(cat("choosed page ", page));
    BlockCanvas::show(1);
    // Starts from the row's parent, so its sibling rows disappear together with the chosen one.
    if (Object* parent = object().parent()) disappearRows(*parent);
    DelayCall::call([page] { StartChallengeCommand::excute(page); }, ChooseMissionView::LEAVE_DELAY);
    if (ChooseMissionView* v = object().getComponentInParent<ChooseMissionView>()) v->hideBtn();
    SoundManager::playSound(&SoundManager::btnClickSound);
}

// levelData is a plain pointer: this object does not own the level or keep it alive.
MissionVO::MissionVO(int lv) : level(lv), levelData(LevelManager::instance().getDataByLevel(lv)) {}

// The text handle must be found before the refresh; until then refreshView() returns without
// drawing the number.
void MissionRender::start() {
    _lvTxt = object().find("lvTxt");
    refreshView();
}

void MissionRender::refreshView() {
    ARender::refreshView();
    const MissionVO* vo = dataAs<MissionVO>();
    Object* o = _lvTxt.get();
    Text* t = o ? o->getComponent<Text>() : nullptr;
    if (!vo || !t) return;
    t->setText(std::to_string(vo->level));
    t->color = vo->levelData ? Color::black() : LOCKED;
}

void MissionRender::onClickRender() {
    const MissionVO* vo = dataAs<MissionVO>();
    if (vo && vo->levelData) Log::info(cat("level ", vo->level));
}

// Each lambda builds a fresh object tree whenever its template is instantiated. The element names
// are a contract: the find() calls above and the paths declared here use them, so rename them
// together.
void ChooseMissionView::registerTemplate() {
    Templates::add("ui/ChooseMissionView", [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "ChooseMissionView", "challengeLevels", PICKER_SIZE);
        Image* btnBg = Style::image(p.panel, "btnBg", Palette::surface, Style::roundedSmall());
        btnBg->getComponent<RectTransform>()->stretch(28, 28, 28, 140);
        btnBg->raycastTarget = false;
        // The pages scroll inside their mask once they outgrow four rows.
        Object* mask = Style::element("mask", p.panel);
        mask->getComponent<RectTransform>()->stretch(40, 40, 40, 150);
        auto* hit = mask->addComponent<Image>();  // takes the drags between the cards
        hit->color = Color(1, 1, 1, 0.001f);
        mask->addComponent<RectMask>();
        Object* list = Style::element("list", mask);
        auto* lrt = list->getComponent<RectTransform>();
        // Anchored across the mask's top edge with the pivot at the top, so the list takes the
        // mask's width and grows downwards as rows are added.
        lrt->anchorMin = {0, 1};
        lrt->anchorMax = {1, 1};
        lrt->pivot = {0.5f, 1};
        lrt->setSizeDelta({0, 0});
        // The height follows the grid's preferred height, which gives ScrollRect its scroll range.
        // In a 900 unit panel the mask is 710 high: four rows need 4 * 150 + 3 * 18 = 654 and fit,
        // five need 822 and scroll.
        list->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
        auto* scroll = mask->addComponent<ScrollRect>();
        scroll->vertical = true;
        scroll->horizontal = false;
        scroll->setViewport(mask->getComponent<RectTransform>());
        scroll->setContent(lrt);
        auto* grid = list->addComponent<GridLayoutGroup>();
        grid->cellSize = CELL;
        grid->spacing = {18, 18};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->childAlignment = TextAnchor::UpperCenter;
        // Must match the name under which the page row is registered below.
        list->addComponent<SimpleVList>()->renderPrefab = "ui/MissionPageRender";
        // How the locked pages open, under the cards.
        Text* hint = MenuKit::keyedText(p.panel, "hint", "challengePagesHint", TypeSize::caption, Palette::textMuted);
        // Two lines of room under the last row of cards: the longer languages wrap instead of shrinking out
        // of sight.
        hint->getComponent<RectTransform>()->place({0.5f, 0}, {0, 50}, {PICKER_SIZE.x - 120, 80}, {0.5f, 0.5f});
        hint->bestFit = true;
        hint->minFontSize = 19;
        hint->raycastTarget = false;
        auto* view = p.root->addComponent<ChooseMissionView>();
        // The close button holds the view weakly, so a click that arrives after the view is gone
        // does nothing.
        Weak<ChooseMissionView> wv(view);
        p.closeBtn->onClick.add(
            [wv] {
                if (ChooseMissionView* v = wv.get()) v->onBack();
            },
            LifeRef(view));
        return p.root;
    });
    ViewPaths::declare("ui/ChooseMissionView", {"Panel/mask/list", "Panel/btnBg", "Panel/hint"});
    Templates::add("ui/MissionPageRender", [](Object* parent) {
        Object* row = Style::element("MissionPageRender", parent);
        row->getComponent<RectTransform>()->setSizeDelta(CELL);
        Image* card = Style::image(row, "Panel", Color::white(), Style::roundedPanel());
        card->getComponent<RectTransform>()->stretch();
        Text* lv = Style::text(&card->object(), "lvTxt", "", TypeSize::display, Palette::textDark,
                               TextAnchor::MiddleCenter, true);
        lv->getComponent<RectTransform>()->stretch(0, 40, 0, 10);
        for (int i = 1; i <= 3; ++i) {
            Image* s = Style::image(&card->object(), "star" + std::to_string(i), Palette::accent,
                                    StartArt::icon(MenuIcon::Star));
            // The offsets come out as -40, 0 and 40, which leaves 4 units between stars 36 wide.
            s->getComponent<RectTransform>()->place({0.5f, 0}, {(static_cast<float>(i) - 2) * 40, 30}, {36, 36});
            s->raycastTarget = false;
        }
        Image* lock = Style::image(&card->object(), "lock", Palette::textMuted, StartArt::icon(MenuIcon::Lock));
        // Under the page number, where the stars of an open page go (the number stands from 40 up).
        lock->getComponent<RectTransform>()->place({0.5f, 0}, {0, 21}, {36, 36});
        lock->raycastTarget = false;
        row->addComponent<MissionPageRender>();
        // Needed for leaving: disappearRows() finds the rows through this component.
        row->addComponent<RenderAppearEffect>();
        return row;
    });
    ViewPaths::declare("ui/MissionPageRender",
                       {"Panel", "Panel/lvTxt", "Panel/star1", "Panel/star2", "Panel/star3", "Panel/lock"});
    // The text sits directly on the row, not on the card, so its path is "lvTxt" where the page
    // row has "Panel/lvTxt".
    Templates::add("ui/MissionRender", [](Object* parent) {
        Object* row = Style::element("MissionRender", parent);
        row->getComponent<RectTransform>()->setSizeDelta({120, 120});
        Image* card = Style::image(row, "bg", Color::white(), Style::roundedSmall());
        card->getComponent<RectTransform>()->stretch();
        Text* lv = Style::text(row, "lvTxt", "", TypeSize::heading, Palette::textDark, TextAnchor::MiddleCenter, true);
        lv->getComponent<RectTransform>()->stretch();
        lv->raycastTarget = false;
        row->addComponent<MissionRender>();
        return row;
    });
    ViewPaths::declare("ui/MissionRender", {"lvTxt"});
}
