// Lists and rows: one rebuild per frame, row reuse, headers and footers,
// selection, row colours, measurements and the page flipper.
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Style.h"

#include "app/Game.h"
#include "core/ui/ARender.h"
#include "core/ui/RowEffects.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/ViewFlipper.h"

#include <gtest/gtest.h>

using namespace eng;
using namespace eng::ui;

namespace {
/** A row that counts what happens to it. */
class CountingRender : public ARender {
public:
    int refreshes = 0, selects = 0, disselects = 0, clicks = 0;
    void refreshView() override {
        ARender::refreshView();
        ++refreshes;
    }
    void onSelect() override { ++selects; }
    void onDisSelect() override { ++disselects; }
    void onClickRender() override { ++clicks; }
};

/** A list that counts the rows it makes from the template. */
class CountingList : public SimpleVList {
public:
    int created = 0;
    Object* createRender(const std::any& item, int index) override {
        ++created;
        return SimpleVList::createRender(item, index);
    }
};

struct Lists : ::testing::Test {
    void SetUp() override {
        game::registerGame();
        Templates::add("prefabs/test/Row", [](Object* parent) {
            Image* bg = Style::image(parent, "Row", Palette::surface);
            bg->getComponent<RectTransform>()->setSizeDelta({600, 100});
            bg->object().addComponent<LayoutElement>()->preferredHeight = 100;
            bg->object().addComponent<CountingRender>()->needUpdateSelectRender = true;
            Image* pic = Style::image(&bg->object(), "Pic", Color::white());
            pic->object().addComponent<RenderStyle>();
            return &bg->object();
        });
        canvas = Style::canvas("C");
        Object* lo = Style::element("List", &canvas->object());
        lo->getComponent<RectTransform>()->place({0.5f, 1}, {0, 0}, {600, 10}, {0.5f, 1});
        auto* v = lo->addComponent<VerticalLayoutGroup>();
        v->childControlHeight = true;
        lo->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
        list = lo->addComponent<CountingList>();
        list->renderPrefab = "prefabs/test/Row";
    }
    std::vector<CountingRender*> rows() const {
        std::vector<CountingRender*> out;
        for (Transform* t : list->transform().children())
            if (auto* r = t->object().getComponent<CountingRender>()) out.push_back(r);
        return out;
    }
    static DataProvider items(std::vector<int> v) { return DataProviderUtil::getDataProvier(v); }
    test::Harness h;
    Canvas* canvas = nullptr;
    CountingList* list = nullptr;
};
}  // namespace

TEST_F(Lists, DataSetTwiceInAFrameBuildsOnceForTheSecondList) {
    list->setDataProvider(items({1, 2, 3, 4}));
    list->setDataProvider(items({7, 8}));
    EXPECT_EQ(list->created, 0);  // nothing until the frame's late pass
    h.step();
    EXPECT_EQ(list->created, 2);
    EXPECT_EQ(list->getRenderNum(), 2);
    EXPECT_EQ(*list->getRender(1)->getComponent<ARender>()->dataAs<int>(), 8);
    // Rows refresh once, in the next per-frame pass, however often their data is set.
    h.step();
    auto* r = list->getRender(0)->getComponent<CountingRender>();
    EXPECT_EQ(r->refreshes, 1);
    r->setData(5);
    r->setData(6);
    h.step();
    EXPECT_EQ(r->refreshes, 2);  // once for the build, once for the two sets
}

TEST_F(Lists, ARebuildWithFewerItemsReusesTheLastRecycledRowsAndPoolsTheRest) {
    list->setDataProvider(items({1, 2, 3}));
    h.step();
    auto before = rows();
    ASSERT_EQ(before.size(), 3u);
    list->setDataProvider(items({10, 20}));
    h.step();
    EXPECT_EQ(list->created, 5);   // createRender runs per item...
    EXPECT_EQ(rows().size(), 3u);  // ...but no row was made from the template
    // Last in, first out: the third row shows the first item now.
    EXPECT_EQ(*before[2]->dataAs<int>(), 10);
    EXPECT_EQ(*before[1]->dataAs<int>(), 20);
    EXPECT_FALSE(before[0]->object().activeSelf());
    ASSERT_EQ(list->reusePool().size(), 1u);
    EXPECT_EQ(list->reusePool()[0].get(), &before[0]->object());
    // Without reuse, old rows are destroyed and new ones made.
    list->reuseRenders = false;
    list->setDataProvider(items({1}));
    h.step();
    EXPECT_EQ(list->getRenderNum(), 1);
    // A rebuild with no data leaves the list empty.
    list->reuseRenders = true;
    list->setDataProvider(nullptr);
    h.step();
    EXPECT_EQ(list->getRenderNum(), 0);
}

TEST_F(Lists, HeadersStayFirstAndFootersLastThroughRebuildsAndInserts) {
    Object* header = Style::element("Header", &list->object());
    header->addComponent<KeepRenderSibling>()->keepInFirst = true;
    Object* footer = Style::element("Footer", &list->object());
    footer->addComponent<KeepRenderSibling>()->keepInFirst = false;
    list->setDataProvider(items({1, 2, 3}));
    h.step();
    EXPECT_EQ(list->object().child(0), header);
    EXPECT_EQ(list->object().child(list->object().childCount() - 1), footer);
    list->insertLast({std::any(4)});
    list->addData(std::any(0), false);
    EXPECT_EQ(list->object().child(0), header);
    EXPECT_EQ(list->object().child(list->object().childCount() - 1), footer);
    EXPECT_EQ(list->dataProvider()->size(), 5u);
    EXPECT_EQ(std::any_cast<int>(list->dataProvider()->front()), 0);
    // Rows added by addData or insertLast get order 0: the even colour.
    h.step();
    Object* added = list->object().child(1);
    EXPECT_EQ(added->getComponent<ARender>()->renderOrder, 0);
    EXPECT_EQ(added->find("Pic")->getComponent<Image>()->color, RenderStyle::EVEN);
    EXPECT_EQ(list->object().child(3)->find("Pic")->getComponent<Image>()->color, RenderStyle::colorFor(1));
}

TEST_F(Lists, ClickingARowSelectsItAndDeselectsTheOthers) {
    list->setDataProvider(items({1, 2, 3}));
    Object* picked = nullptr;
    list->onSelectRenderHandler = [&picked](Object* o) { picked = o; };
    h.step(2);
    auto r = rows();
    // The second row's centre: the list hangs from the top centre, rows 100 units tall.
    h.tap({270, 960 - 150 * 0.75f});
    EXPECT_EQ(r[1]->clicks, 1);
    EXPECT_EQ(r[1]->selects, 1);
    EXPECT_EQ(r[0]->disselects, 1);
    EXPECT_EQ(r[2]->disselects, 1);
    EXPECT_EQ(list->getSelectedRender(), &r[1]->object());
    EXPECT_EQ(picked, &r[1]->object());
    // A row that cannot be clicked ignores the tap.
    r[1]->canClick = false;
    h.tap({270, 960 - 150 * 0.75f});
    EXPECT_EQ(r[1]->clicks, 1);
    // The rebuild clears the selection.
    list->setDataProvider(items({1}));
    h.step();
    EXPECT_EQ(list->getSelectedRender(), nullptr);
}

TEST_F(Lists, MeasurementsSkipInactiveRows) {
    list->setDataProvider(items({1, 2, 3, 4}));
    h.step(2);
    auto r = rows();
    r[2]->object().setActive(false);
    EXPECT_EQ(list->getRender(2), &r[3]->object());
    EXPECT_EQ(list->getRender(4), nullptr);
    EXPECT_EQ(list->getRenderNum(), 3);
    EXPECT_EQ(list->getRenderSize(), Vec2(600, 100));
    EXPECT_EQ(list->getRenderPos(1), Vec2(0, -200));
    EXPECT_EQ(DataProviderUtil::getDataProvier(static_cast<const std::vector<int>*>(nullptr)), nullptr);
}

namespace {
struct Flipper : Lists {
    void SetUp() override {
        Lists::SetUp();
        Templates::add("prefabs/test/Page", [](Object* parent) {
            Image* bg = Style::image(parent, "Page", Palette::surface);
            bg->getComponent<RectTransform>()->setSizeDelta({720, 400});
            bg->object().addComponent<ARender>();
            Object* c = Style::element("center", &bg->object());
            c->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {10, 10});
            return &bg->object();
        });
        ScrollRect* s = Style::scrollView(&canvas->object(), "Pages", false);
        s->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {720, 400});
        s->movementType = ScrollRect::MovementType::Unrestricted;
        s->inertia = false;
        auto* pages = s->content()->object().addComponent<SimpleVList>();
        pages->renderPrefab = "prefabs/test/Page";
        pages->setDataProvider(items({0, 1, 2}));
        flipper = s->object().addComponent<ViewFlipper>();
        Object* mid = Style::element("mid", &s->object());
        mid->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {10, 10});
        flipper->center = mid;
        scroll = s;
        h.step(2);
        flipper->moveToDex(0, true);
        h.runFor(0.5f);
    }
    /** x of a page's middle on screen. */
    float pageMiddle(int i) {
        Object* p = flipper->list()->getRender(i)->find("center");
        return p->transform().position().x;
    }
    ViewFlipper* flipper = nullptr;
    ScrollRect* scroll = nullptr;
};
}  // namespace

TEST_F(Flipper, AQuickSwipeTurnsOnePageAndASlowDragSnapsToTheNearest) {
    EXPECT_EQ(flipper->currentRenderDex(), 0);
    EXPECT_NEAR(pageMiddle(0), 270, 1.0f);
    // 30 pixels to the left within 0.2 s: the next page.
    h.drag({300, 480}, {270, 480}, 0.15f);
    h.runFor(1.0f);
    EXPECT_EQ(flipper->currentRenderDex(), 1);
    EXPECT_NEAR(pageMiddle(1), 270, 1.0f);
    // A slow drag of a third of a page to the right: page 1 is still the nearest.
    h.drag({200, 480}, {380, 480}, 0.8f);
    h.runFor(1.0f);
    EXPECT_EQ(flipper->currentRenderDex(), 1);
    // A slow drag of most of a page to the left snaps to page 2.
    h.drag({450, 480}, {100, 480}, 0.8f);
    h.runFor(1.0f);
    EXPECT_EQ(flipper->currentRenderDex(), 2);
    // Quick swipes never leave the pages.
    h.drag({300, 480}, {250, 480}, 0.1f);
    h.runFor(1.0f);
    EXPECT_EQ(flipper->currentRenderDex(), 2);
    flipper->moveToDex(-5, true);
    EXPECT_EQ(flipper->currentRenderDex(), 0);
    h.step();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-3f);
}
