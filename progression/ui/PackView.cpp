/*
 * Presents the pack's contents as a list of rows and passes its purchase to the store. The
 * template builds empty rows and an unlabelled buy button, and start() fills them from the
 * constants of HandlePackPurchaseCommand, the same class whose goods are named here. buy() starts
 * the purchase and closes the view at once, so the handover runs in a callback that does not
 * depend on the view. Both ways out go through close(), guarded by closing_.
 */
#include "progression/ui/PackView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/Cookie.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/ShoesConfProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "progression/ui/ShopKit.h"
#include "services/HandlePackPurchaseCommand.h"
#include "services/PackItemConProxy.h"
#include "services/ui/HandlePurchaseSuccessCommand.h"
#include "services/ui/PurchaseStore.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

namespace {

// Rows built by the template and filled by start(). The texts there must number at least this
// many: three goods, one per shoe and two perks, so 3 + 3 + 2 = 8 with three shoes.
constexpr int ROWS = 8;

}  // namespace

PackView* PackView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<PackView>() : nullptr;
}

PackItemVOPtr PackView::getPVO() {
    return PackItemConProxy::instance().getItemByProductID(PackItemConProxy::WC_PACK);
}

// Builds the texts in row order, then writes them by position, so the order of the entries is the
// order on screen.
void PackView::start() {
    if (!Cookie::seeWCPack()) Cookie::setSeeWCPack(true);
    std::vector<std::string> texts = {LM::getText("gems") + " + " + std::to_string(HandlePackPurchaseCommand::GEMS),
                                      LM::getText("coin") + " + " + std::to_string(HandlePackPurchaseCommand::COINS),
                                      LM::getText("trainer" + std::to_string(HandlePackPurchaseCommand::BOOST_ID)) +
                                          "   " + LM::getText("addRounds", HandlePackPurchaseCommand::BOOST_ROUNDS)};
    // The three shoe rows name the shoes the pack grants.
    for (int id : HandlePackPurchaseCommand::SHOE_IDS) {
        ShoesVOPtr s = ShoesConfProxy::instance().getItemVOByID(id);
        // A shoe missing from the configuration leaves its name blank but still takes its row;
        // skipping it would shift the later texts up and leave too few for the loop below.
        texts.push_back((s ? s->name() : std::string()) + "   " +
                        LM::getText("addRounds", HandlePackPurchaseCommand::SHOE_ROUNDS));
    }
    texts.push_back(LM::getText("removeAds"));
    texts.push_back(LM::getText("energyRevFast"));
    Object* content = object().find("Panel/content");
    // Stops at whichever is smaller, ROWS or the children present, and does nothing without the
    // content element.
    for (int i = 0; content && i < ROWS && i < content->childCount(); ++i)
        viewparts::setText(*content->child(i), "Text", texts[static_cast<size_t>(i)]);
    // Without the product the title keeps what the template gave it.
    if (PackItemVOPtr p = getPVO()) viewparts::setText(object(), "Panel/title", p->name());
    if (Button* b = buyBtn.get()) viewparts::setText(b->object(), "cash/price/Text", LM::getText(ShopKit::CASH_LABEL));
}

// Falls back to the known product id when the catalogue has no entry, so the store can still be
// asked.
void PackView::buy() {
    if (closing_) return;
    PackItemVOPtr p = getPVO();
    const std::string id = p ? p->productID : PackItemConProxy::WC_PACK;
    // Captures nothing, because close() destroys this view right after the request. The career is
    // looked up when the store reports success, not when the button is tapped.
    PurchaseStore::buy(id, [] {
        if (const auto& c = CookieForLeague::currentLeagueData()) HandlePurchaseSuccessCommand::handOverPack(*c);
    });
    close();
}

// The flag makes a second tap do nothing, and also stops buy() from starting a purchase on a view
// that is closing.
void PackView::close() {
    if (closing_) return;
    closing_ = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    Object::destroy(&object());
}

void PackView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        svc::Popup p = svc::popup(parent, "PackView", "wc_pack", {640, 900}, svc::POPUP_ORDER + 20);
        Object* content = Style::element("content", p.panel);
        // Eight rows of 62 with seven gaps of 8 take 552 of the 560 units of height. A change to
        // ROWS, the row height or the spacing needs this size adjusted too.
        content->getComponent<RectTransform>()->place({0.5f, 1}, {0, -140}, {560, 8 * 70}, {0.5f, 1});
        auto* col = content->addComponent<VerticalLayoutGroup>();
        col->childControlWidth = true;
        col->childForceExpandWidth = true;
        col->childControlHeight = true;  // each row takes its preferred height
        col->spacing = 8;
        for (int i = 0; i < ROWS; ++i) {
            Image* row = Style::image(content, "row" + std::to_string(i), Palette::surface, Style::roundedSmall());
            row->object().addComponent<LayoutElement>()->preferredHeight = 62;
            Text* t = Style::text(&row->object(), "Text", "", TypeSize::caption, Palette::text, TextAnchor::MiddleLeft);
            t->getComponent<RectTransform>()->stretch(24, 0, 16, 0);
            t->bestFit = true;
            t->minFontSize = 19;
        }
        Button* buy = Style::button(p.panel, "buyBtn", "", ButtonKind::Accent, {320, 96});
        // The button's own label is removed, as the price text below takes its place under the
        // path "cash/price/Text" that start() writes to.
        if (Object* label = buy->object().find("Text")) Object::destroy(label);
        svc::place(&buy->object(), {0.5f, 0}, {0, 44}, {320, 96});
        Object* cash = Style::element("cash", &buy->object());
        cash->getComponent<RectTransform>()->stretch();
        Object* price = Style::element("price", cash);
        price->getComponent<RectTransform>()->stretch();
        Text* t = Style::text(price, "Text", "", TypeSize::body, Palette::textDark, TextAnchor::MiddleCenter, true);
        t->getComponent<RectTransform>()->stretch();
        // Added before the wiring, because both buttons call methods on this component.
        auto* v = p.root->addComponent<PackView>();
        v->buyBtn = buy;
        core::wire(buy, v, &PackView::buy);
        core::wire(p.closeBtn, v, &PackView::close);
        return p.root;
    });
    ViewPaths::declare(TEMPLATE,
                       {"Panel", "Panel/content", "Panel/buyBtn", "Panel/buyBtn/cash/price/Text", "Panel/closeBtn"});
}
