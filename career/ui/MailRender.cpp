/*
 * Shows one mail as a row that folds and opens, and passes taps on its award buttons to the claim
 * rules. The row draws from a copy of the mail, while the career holds the real one, so a change
 * goes to the career first and is then copied back with keep() before the redraw. A claim runs in
 * the order rule, save and session notice, kept copy, buttons, and stops early when the rule
 * reports nothing taken. Buttons that lead elsewhere set a destination flag on the open inbox and
 * then close it. Title taps count only between setLayoutBack() and realHide().
 */
#include "career/ui/MailRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/MailBoxUtil.h"
#include "career/MailClaim.h"
#include "career/MailConfProxy.h"
#include "career/ui/CareerArt.h"
#include "career/ui/MailView.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/BoostVO.h"
#include "core/data/ItemVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/GameHint.h"
#include "core/ui/ListKit.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/RowEffects.h"
#include "core/ui/TText.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "services/GMTTimer.h"
#include "services/ui/AchievementTriggers.h"
#include "services/ui/ReviewPop.h"
#include "simulation/WorldSimulator.h"

using namespace eng;
using namespace eng::ui;
using viewparts::setText;
using viewparts::show;

// Looks for id and type together, so a mail matching just one of them is passed over. The pointer
// leads into the career's own list: use it at once and don't hold it across a change to that list.
MailVO* MailRender::liveMail() {
    const MailVO* shown = dataAs<MailVO>();
    const auto& c = CookieForLeague::currentLeagueData();
    if (!shown || !c) return nullptr;
    for (MailVO& m : c->mails)
        if (m.id == shown->id && m.type == shown->type) return &m;
    return nullptr;
}

// Replaces the row's copy without redrawing, so the caller refreshes whatever depends on it
// afterwards.
void MailRender::keep(const MailVO& m) {
    _data = m;
}

// Starts folded and locks the title until the row has slid in. Later rows wait longer: with a
// renderDelay of 0.1 and a renderOrder of 3, the wait is 0.6 + 0.3 = 0.9 seconds.
void MailRender::start() {
    show(object(), "Panel/content", false);
    float delay = LAYOUT_DELAY;
    if (auto* fx = viewparts::part<FBSocreRenderEffect>(object(), "Panel"))
        delay += fx->renderDelay * static_cast<float>(renderOrder);
    // The delayed call reaches the row through a weak handle and does nothing if the row has gone
    // by then.
    Weak<MailRender> self(this);
    Tweens::delayedCall(LifeRef(this), delay, [self] {
        if (MailRender* r = self.get()) r->setLayoutBack();
    });
}

void MailRender::setLayoutBack() {
    layoutBack_ = true;
}

// Fills the whole row from its mail and the current career; without either, the texts and buttons
// stay as they were.
void MailRender::refreshView() {
    ARender::refreshView();
    const MailVO* m = dataAs<MailVO>();
    const auto& c = CookieForLeague::currentLeagueData();
    if (!m || !c) return;
    // Cleared before the search, so an offer found for an earlier mail can't stay when this one
    // has none.
    C.reset();
    if (m->isForContrast())
        for (const PendingContractVO& p : c->pendingContracts)
            if (p.team == m->team) {
                // The first offer from the club wins, and it is copied, so later changes to the
                // pending list don't show here.
                C = p;
                break;
            }
    refreshReaded();
    refreshBtns();
    MailConfProxy& texts = MailConfProxy::instance();
    setText(object(), "Panel/title/nameText",
            texts.getMailTitleByType(World::loaded(), *c, m->type, m->team, m->awardCoins, m->itemID));
    setText(object(), "Panel/title/timeText", MailBoxUtil::getTimeStr(*m, c->round));
    setText(object(), "Panel/content/Text",
            texts.getMailStrByType(World::loaded(), *c, m->type, m->team, m->awardCoins, m->itemID));
}

// The dot and the title colour both follow the read flag of the row's copy, so keep() has to run
// first after a change.
void MailRender::refreshReaded() {
    const MailVO* m = dataAs<MailVO>();
    if (!m) return;
    show(object(), "Panel/title/newIcon", !m->readed);
    if (auto* t = viewparts::part<Text>(object(), "Panel/title/nameText"))
        t->color = m->readed ? readColor : unReadColor;
}

namespace {

// Visibility and clickability are separate so that an award already taken can stay in view as a
// dead button. A null button is skipped.
void setButton(Button* b, bool shown, bool clickable) {
    if (!b) return;
    b->object().setActive(shown);
    b->interactable = clickable;
}

}  // namespace

// Picks the buttons from the mail's amounts and type. The checks are independent, so a mail may
// show several. With awardCoins 50, awardGems 0 and the award open, the coin button shows "50"
// with an active label; once taken, it still shows "50" but reads as got and ignores taps.
void MailRender::refreshBtns() {
    const MailVO* m = dataAs<MailVO>();
    if (!m) return;
    // Everything is hidden first and the checks below only switch things on; without this, a
    // redraw would keep buttons from the previous state.
    for (Button* b : {coinBtn.get(), expireBtn.get(), teamBtn.get(), itemBtn.get(), gemBtn.get()})
        setButton(b, false, false);
    if (Object* e = expectTeam.get()) e->setActive(false);
    const std::string taken = LM::getText("got");
    if (m->awardCoins > 0 && coinBtn) {
        setButton(coinBtn.get(), true, !m->awardGot);
        setText(coinBtn->object(), "coin/c/Text", std::to_string(m->awardCoins));
        // A rating request pays coins like other mails but has its own label, since its button
        // also opens the store page.
        setText(coinBtn->object(), "Text",
                m->awardGot ? taken : LM::getText(m->type == MailVO::REVIEW ? "review" : "get"));
    }
    if (m->awardGems > 0 && gemBtn) {
        setButton(gemBtn.get(), true, !m->awardGot);
        setText(gemBtn->object(), "gem/c/Text", std::to_string(m->awardGems));
        setText(gemBtn->object(), "Text", m->awardGot ? taken : LM::getText("get"));
    }
    const auto& c = CookieForLeague::currentLeagueData();
    // With no dream club chosen, the button leads to the pick; with one, a plain label names the
    // first entry of the list instead, so the two never show together.
    if (m->type == MailVO::SET_EXPECT_TEAM && c) {
        if (c->expectTeams.empty()) {
            setButton(teamBtn.get(), true, true);
        } else if (Object* e = expectTeam.get()) {
            e->setActive(true);
            const int team = c->expectTeams.front();
            // The league can come back null; its name is then left empty and the club's name still
            // shows.
            LeagueVOPtr l = LeagueConfProxy::instance().getLeagueVOByIndex(
                WorldSimulator::getTeamLeagueIndex(World::loaded(), team, *c));
            setText(*e, "Text",
                    (l ? l->name : std::string()) + "  " + TeamsConfigProxy::instance().nameOf(team, c.get()));
        }
    }
    // Three mail types share one button. Each icon is tied to one type, so exactly one of the
    // three is visible.
    if ((m->type == MailVO::FREE_SHOES || m->type == MailVO::FREE_ENERGY || m->type == MailVO::JOIN_WC_CONDITION) &&
        itemBtn) {
        setButton(itemBtn.get(), true, !m->awardGot);
        show(itemBtn->object(), "shoes", m->type == MailVO::FREE_SHOES);
        show(itemBtn->object(), "energy", m->type == MailVO::FREE_ENERGY);
        show(itemBtn->object(), "boost", m->type == MailVO::JOIN_WC_CONDITION);
        setText(itemBtn->object(), "Text", m->awardGot ? taken : LM::getText("get"));
    }
    // This button only leads to the shop, so it stays clickable whatever the award flag says.
    if (m->type == MailVO::ITEM_EXPIRE) setButton(expireBtn.get(), true, true);
}

// Sets the body, the height and the arrow together. The height goes to both the layout element and
// the rect, 104 folded and 420 open, so the two agree; the width is kept.
void MailRender::setOpen(bool on) {
    opened_ = on;
    show(object(), "Panel/content", on);
    if (auto* le = getComponent<LayoutElement>()) le->preferredHeight = on ? OPEN_H : FOLDED_H;
    if (auto* rt = getComponent<RectTransform>()) rt->setSizeDelta({rt->sizeDelta().x, on ? OPEN_H : FOLDED_H});
    if (Object* arrow = object().find("Panel/title/arrow"))
        Tweens::rotateLocal(arrow->transform(), Quat::euler(0, 0, on ? -90.0f : 0.0f), 0.2f);
}

// Ignores taps until the slide-in is over. If the mail is no longer in the career, the row still
// opens but nothing is marked or saved.
void MailRender::onClickTitle() {
    if (!layoutBack_) return;
    setOpen(!opened_);
    MailVO* live = liveMail();
    if (opened_ && live && !live->readed) {
        // The mark goes on the career's mail and is then copied to the row; set on the copy alone,
        // it would never reach the save. Later openings find it set and skip this block, so the
        // session is asked to save once.
        live->readed = true;
        keep(*live);
        refreshReaded();
        if (LeagueSession::hasInstance()) LeagueSession::instance().setNeedSave(true);
    }
    SoundManager::playSound(&SoundManager::slide);
}

// Hands the rule the id and type rather than the row's copy, so the rule works on the career
// itself. With no mail or no career the rule isn't run and a default result comes back.
MailClaim::Result MailRender::claim(const MailClaim::Rule& rule) {
    const MailVO* shown = dataAs<MailVO>();
    const auto& c = CookieForLeague::currentLeagueData();
    if (!shown || !c) return {};
    return rule(*c, shown->id, shown->type);
}

// The checks on the award are left to the rule, not to the button's state, which comes from a
// copy. Everything after the taken() test runs only for a successful claim.
void MailRender::onGetAward() {
    const MailClaim::Result r = claim(&MailClaim::takeCoins);
    if (!r.taken()) return;  // pays once, whatever the taps
    // One save holds the award taken and paid.
    CookieForLeague::saveCurrentLeague();
    // The career has just been written, so after the coin notice the save request is cleared
    // rather than causing a second write.
    if (r.coins > 0 && LeagueSession::hasInstance()) {
        LeagueSession::instance().onCoinChange();
        LeagueSession::instance().setNeedSave(false);
    }
    if (r.mail.type == MailVO::REVIEW) ReviewPop::openStorePage();
    if (r.mail.type == MailVO::BEST_PLAYER) AchievementTriggers::onGoldenBallTaken();
    SoundManager::playSound(&SoundManager::coin);
    // The kept copy must come before the redraw: refreshBtns() reads it, and in the reverse order
    // the button would stay active with its old label.
    keep(r.mail);
    refreshBtns();
}

// Follows the same path as the coins, with the gem rule and gem notice, but with no sound and no
// extra step by mail type.
void MailRender::onGetGem() {
    const MailClaim::Result r = claim(&MailClaim::takeGems);
    if (!r.taken()) return;
    CookieForLeague::saveCurrentLeague();
    if (r.gems > 0 && LeagueSession::hasInstance()) {
        LeagueSession::instance().onGemChange();
        LeagueSession::instance().setNeedSave(false);
    }
    keep(r.mail);
    refreshBtns();
}

// Taking an item also needs the world data and the time, so a lambda wraps the rule to fit the
// signature claim() expects. The time is read once, before the claim.
void MailRender::onCheckItem() {
    const double now = GMTTimer::nowLocalSeconds();
    const MailClaim::Result r = claim([now](LeagueStatusVO& c, int id, const std::string& type) {
        return MailClaim::takeItem(World::loaded(), c, id, type, now);
    });
    // With full energy the player gets a hint and the method ends before the save and keep(), so
    // the row's button stays active for another try.
    if (r.outcome == MailClaim::Outcome::EnergyFull) {
        GameHint::create(LM::getText("energyIsFull"), Palette::danger);
        return;
    }
    if (!r.taken()) return;
    if (r.energy > 0 && LeagueSession::hasInstance()) LeagueSession::instance().onEnergyChange();
    CookieForLeague::saveCurrentLeague();
    keep(r.mail);
    refreshBtns();
    if (LeagueSession::hasInstance()) LeagueSession::instance().setNeedSave(false);
    // Comes last because its dialog can close the inbox; by then the award is saved and the row
    // redrawn.
    handleItemGot(r.mail);
}

// Energy takes effect at once and needs only a sound. Other items bring a dialog whose button
// closes the inbox towards the place where the item is found.
void MailRender::handleItemGot(const MailVO& vo) {
    if (vo.type == MailVO::FREE_ENERGY) {
        SoundManager::playSound(&SoundManager::energy, 0, 0.9f);
        return;
    }
    // The answer comes later, when the mail passed by reference may be gone, so the lambda takes
    // two plain flags instead of the mail.
    const bool wc = vo.type == MailVO::JOIN_WC_CONDITION;
    const bool item = vo.itemID != 0;
    Alert::create(
        LM::getText("checkFreeItem"),
        [wc, item] {
            SoundManager::playSound(&SoundManager::btnClickSound);
            // The inbox is looked up when the button is tapped, not when the dialog opens, as it
            // may have closed in between.
            MailView* inbox = MailView::instance.get();
            if (!inbox) return;
            if (wc) {
                inbox->goExpView = true;
                inbox->agentFirst = false;
            } else {
                // An itemID of 0 means there is no item to show, so the inbox just closes without
                // asking for the shoes tab.
                inbox->goItemView = item;
            }
            inbox->close();
        },
        nullptr, true);
}

// The destination has to be set before close(), which is the step that leaves the inbox.
void MailRender::onCheckExpireItem() {
    const MailVO* m = dataAs<MailVO>();
    MailView* inbox = MailView::instance.get();
    if (!m || !inbox) return;
    // An id that finds no item falls to the else branch and leads to the shoes tab.
    ItemVOPtr item = World::loadedItems().getItemVOByID(m->itemID);
    if (item && item->type() == ItemVO::BOOST) {
        inbox->goExpView = true;
        const auto* boost = dynamic_cast<const BoostVO*>(item.get());
        // A boost with expBoost above 0, say 20, gives agentFirst false; one with expBoost 0 gives
        // true.
        inbox->agentFirst = !(boost && boost->expBoost > 0);
    } else {
        inbox->goItemView = true;
    }
    inbox->close();
    SoundManager::playSound(&SoundManager::btnClickSound);
}

void MailRender::onSetExpectTeam() {
    if (MailView* inbox = MailView::instance.get()) {
        inbox->goContractList = true;
        inbox->close();
    }
}

// An open row folds first and the panel leaves 0.05 seconds later, so it goes at its folded
// height.
void MailRender::hide() {
    if (opened_) setOpen(false);
    Weak<MailRender> self(this);
    Tweens::delayedCall(LifeRef(this), 0.05f, [self] {
        if (MailRender* r = self.get()) r->realHide();
    });
}

// Locks the title again, so a tap during the slide-out can't open the row.
void MailRender::realHide() {
    layoutBack_ = false;
    if (auto* fx = viewparts::part<FBSocreRenderEffect>(object(), "Panel")) fx->hide();
}

namespace {

/** A small award button "name" with its figure "<icon>/c/Text" by a picture and its label "Text". */
Button* awardButton(Object* parent, const std::string& name, const std::string& icon,
                    const std::shared_ptr<Sprite>& sprite) {
    Button* b = Style::button(parent, name, "", ButtonKind::Primary, {220, 80});
    if (auto* img = b->getComponent<Image>()) img->pixelsPerUnitMultiplier = Metrics::buttonHeight / 80;
    b->object().addComponent<LayoutElement>()->preferredWidth = 220;  // room for "Resgatado" on one line
    if (Object* label = b->object().find("Text")) {
        // The left inset of 88 clears the icon: its holder is 80 wide and centred at 46, so it
        // covers 6 to 86.
        label->getComponent<RectTransform>()->stretch(88, 0, 6, 0);
        if (Text* t = label->getComponent<Text>()) {
            t->bestFit = true;  // "Claimed", "Recoger" shrink a little rather than split
            t->minFontSize = 20;
        }
    }
    Object* holder = Style::element(icon, &b->object());
    // These nested names form the path "<icon>/c/Text" through which refreshBtns() writes the
    // amount; renaming one would leave the figure blank.
    holder->getComponent<RectTransform>()->place({0, 0.5f}, {46, 0}, {80, 70}, {0.5f, 0.5f});
    Image* pic = Style::image(holder, "c", Color::white(), sprite);
    pic->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 8}, {44, 44}, {0.5f, 0.5f});
    pic->raycastTarget = false;
    Text* figure =
        Style::text(&pic->object(), "Text", "", TypeSize::small, Palette::text, TextAnchor::MiddleCenter, true);
    figure->getComponent<RectTransform>()->place({0.5f, 0}, {0, -14}, {80, 26}, {0.5f, 0.5f});
    return b;
}

}  // namespace

// Builds the row once per instance. The refresh methods find most elements by path, so the names
// here must match the strings used there; the buttons are reached through the handles stored on
// the row.
void MailRender::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* row = Style::element("MailRender", parent);
        row->getComponent<RectTransform>()->setSizeDelta({0, FOLDED_H});
        row->addComponent<LayoutElement>()->preferredHeight = FOLDED_H;
        auto* r = row->addComponent<MailRender>();
        r->readColor = Palette::textMuted;
        r->unReadColor = Palette::text;
        Image* panel = Style::image(row, "Panel", Palette::surface, Style::roundedSmall());
        panel->getComponent<RectTransform>()->stretch();
        panel->raycastTarget = false;
        panel->object().addComponent<FBSocreRenderEffect>();
        // The title bar (a tap opens or folds the row).
        Image* title = Style::image(&panel->object(), "title", Palette::surfaceAlt, Style::roundedSmall());
        title->getComponent<RectTransform>()->place({0.5f, 1}, {0, 0}, {0, FOLDED_H}, {0.5f, 1});
        // The anchors are widened after place(), so the width of 0 given there means no difference
        // from the panel's width: the bar spans the row.
        title->getComponent<RectTransform>()->anchorMin = {0, 1};
        title->getComponent<RectTransform>()->anchorMax = {1, 1};
        core::wire(title->object().addComponent<Button>(), r, &MailRender::onClickTitle);
        Image* dot = Style::image(&title->object(), "newIcon", Palette::danger, Style::circle());
        dot->getComponent<RectTransform>()->place({0, 0.5f}, {30, 0}, {20, 20}, {0.5f, 0.5f});
        Text* name =
            Style::text(&title->object(), "nameText", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
        // The insets leave room for the neighbours: the dot ends at 40 on the left, and on the
        // right the time, 150 wide and ending 80 from the edge, begins at 230.
        name->getComponent<RectTransform>()->stretch(56, 0, 230, 0);
        name->bestFit = true;
        name->minFontSize = 20;
        Text* time = Style::text(&title->object(), "timeText", "", TypeSize::caption, Palette::textMuted,
                                 TextAnchor::MiddleRight);
        time->getComponent<RectTransform>()->place({1, 0.5f}, {-80, 0}, {150, 40}, {1, 0.5f});
        time->bestFit = true;
        time->minFontSize = 20;
        time->horizontalOverflow = HorizontalWrap::Overflow;
        time->ellipsis = true;
        Image* arrow = Style::image(&title->object(), "arrow", Palette::textMuted, CareerArt::chevron());
        arrow->getComponent<RectTransform>()->place({1, 0.5f}, {-40, 0}, {36, 36}, {0.5f, 0.5f});
        arrow->raycastTarget = false;
        // The body and the award buttons.
        Object* content = Style::element("content", &panel->object());
        // The body begins below the title bar. Opened, it has 420 - 104 = 316 units of height;
        // folded, none.
        content->getComponent<RectTransform>()->stretch(0, 0, 0, FOLDED_H);
        Text* body = Style::text(content, "Text", "", TypeSize::body, Palette::text, TextAnchor::UpperLeft);
        // The bottom inset of 110 keeps the text above the buttons, whose strip is 84 high around
        // 56 and so ends at 98.
        body->getComponent<RectTransform>()->stretch(30, 110, 30, 16);
        body->bestFit = true;
        body->minFontSize = 16;
        Object* btns = Style::element("btns", content);
        btns->getComponent<RectTransform>()->place({0.5f, 0}, {0, 56}, {600, 84}, {0.5f, 0.5f});
        auto* h = btns->addComponent<HorizontalLayoutGroup>();
        h->spacing = 16;
        h->childAlignment = TextAnchor::MiddleCenter;
        r->coinBtn = awardButton(btns, "coinBtn", "coin", MatchDayArt::coin());
        r->gemBtn = awardButton(btns, "gemBtn", "gem", MatchDayArt::gem());
        Button* item = Style::button(btns, "itemBtn", "", ButtonKind::Primary, {220, 80});
        if (auto* img = item->getComponent<Image>()) img->pixelsPerUnitMultiplier = Metrics::buttonHeight / 80;
        item->object().addComponent<LayoutElement>()->preferredWidth = 220;
        // The three icons lie on the same spot, which works because refreshBtns() shows one at a
        // time.
        for (auto [iconName, sprite] :
             {std::pair{"shoes", MatchDayArt::shoe()}, std::pair{"energy", MatchDayArt::energy()},
              std::pair{"boost", MatchDayArt::boost(false)}}) {
            Image* icon = Style::image(&item->object(), iconName, Color::white(), sprite);
            icon->getComponent<RectTransform>()->place({0, 0.5f}, {40, 0}, {48, 48}, {0.5f, 0.5f});
            icon->raycastTarget = false;
        }
        if (Object* label = item->object().find("Text")) label->getComponent<RectTransform>()->stretch(76, 0, 8, 0);
        r->itemBtn = item;
        Button* team = ListKit::keyedButton(btns, "teamBtn", "expectTeam", true, {380, 80});
        team->object().addComponent<LayoutElement>()->preferredWidth = 380;
        r->teamBtn = team;
        Button* expire = ListKit::keyedButton(btns, "expireBtn", "checkItem", true, {300, 80});
        expire->object().addComponent<LayoutElement>()->preferredWidth = 300;
        r->expireBtn = expire;
        // The chosen club sits in the same strip as the buttons but is a plain label with no tap
        // handler.
        Image* wish = Style::image(btns, "expectTeam", Palette::surfaceAlt, Style::roundedSmall());
        wish->object().addComponent<LayoutElement>()->preferredWidth = 480;
        wish->getComponent<RectTransform>()->setSizeDelta({480, 70});
        Text* wishTxt =
            Style::text(&wish->object(), "Text", "", TypeSize::body, Palette::accent, TextAnchor::MiddleCenter, true);
        wishTxt->getComponent<RectTransform>()->stretch(10, 0, 10, 0);
        wishTxt->bestFit = true;
        r->expectTeam = &wish->object();
        core::wire(r->coinBtn.get(), r, &MailRender::onGetAward);
        core::wire(r->gemBtn.get(), r, &MailRender::onGetGem);
        core::wire(item, r, &MailRender::onCheckItem);
        core::wire(team, r, &MailRender::onSetExpectTeam);
        core::wire(expire, r, &MailRender::onCheckExpireItem);
        return row;
    });
    // These paths repeat the names given in the builder above, so a renamed element has to change
    // in both places.
    ViewPaths::declare(
        TEMPLATE, {"Panel", "Panel/title", "Panel/title/nameText", "Panel/title/timeText", "Panel/title/newIcon",
                   "Panel/title/arrow", "Panel/content", "Panel/content/Text", "Panel/content/btns/coinBtn/coin/c/Text",
                   "Panel/content/btns/coinBtn/Text", "Panel/content/btns/gemBtn/gem/c/Text",
                   "Panel/content/btns/itemBtn/shoes", "Panel/content/btns/itemBtn/energy",
                   "Panel/content/btns/teamBtn", "Panel/content/btns/expireBtn", "Panel/content/btns/expectTeam"});
}
