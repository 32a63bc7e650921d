/*
 * Builds the picker pop-up from code and runs it while it is open. The template puts the two
 * players on a separate stage in the world, whose camera draws into a texture that the pop-up
 * shows. After create() has set the type, start() runs intro(), which fills the grid and slides
 * the players in. A click on a kit row reaches the picker through the static instance, stores the
 * kit and re-dresses the players. Confirm, the corner button and Escape end in onBack(), which
 * plays the exit and destroys the pop-up a little later; onDestroy() then removes the stage and
 * calls onClose.
 */
#include "kickscene/scene/kits/ChooseKitView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "core/Cookie.h"
#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/RowEffects.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/start/MenuKit.h"
#include "kickscene/scene/ClothManager.h"
#include "kickscene/scene/KickBody.h"
#include "kickscene/scene/Mannequin.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/SimpleShadow.h"
#include "kickscene/scene/kits/KitIcons.h"
#include "kickscene/scene/kits/LeagueKitsView.h"

#include <vector>

using namespace eng;
using namespace eng::ui;

namespace {

constexpr Vec2 KIT_PICKER_SIZE{680, 1160};
/** The first national kit id (club kits start at 1). */
constexpr int NATION_KITS_FROM = 101;
/** The players' picture on the pop-up, canvas units, and its texture, pixels. */
constexpr Vec2 STAGE_VIEW{600, 400};
// Same 3:2 shape as STAGE_VIEW, one texel to a canvas unit. Change the two together or the players
// look stretched.
constexpr int STAGE_TEX_W = 600, STAGE_TEX_H = 400;
/** The kit grid: eight icons a row. */
constexpr Vec2 KIT_CELL{70, 70};
// At 70 units and 6 of spacing, eight columns take 608 units, and 32 club kits fill exactly four
// rows.
constexpr int COLUMNS = 8;
/** Where the stage stands in the world: far from every other camera's view, m. */
constexpr Vec3 STAGE_AT{5000, 0, 5000};
/** The places of the players on the stage (single, team-mate, opponent), m across. */
constexpr float POS0_X = 0, POS1_X = -0.8f, POS2_X = 0.8f;
/** Half the height the stage camera sees, m. */
constexpr float STAGE_HALF_HEIGHT = 1.35f;
constexpr Color LABEL_ON = Color::white(), LABEL_OFF = Color(0.55f, 0.6f, 0.66f, 1);

// Walks the whole subtree, since the stage camera culls by each object's own layer and a child
// does not take its parent's.
void setKitLayer(Object* o, int layer) {
    o->layer = layer;
    for (int i = 0; i < o->childCount(); ++i) setKitLayer(o->child(i), layer);
}

Text* textAt(Object& root, const std::string& path) {
    Object* o = root.find(path);
    return o ? o->getComponent<Text>() : nullptr;
}

/** The pose the avatar shows: its first active dresser. */
ClothManager* shownCloth(Object* avatar) {
    // Gives null while no dresser is active, so callers must expect to have nothing to dress yet.
    if (!avatar) return nullptr;
    for (ClothManager* c : avatar->getComponentsInChildren<ClothManager>(false)) return c;
    return nullptr;
}

/** A player for the stage: a body without physics or AI, standing in the kit-show pose. */
Object* buildAvatar(Object* stage, const std::string& name, bool mate, int layer) {
    // The body hangs under the stage, so it is destroyed with it, and the positions used later are
    // local to the stage.
    Object* o = Mannequin::buildBody(name, false);
    o->transform().setParent(&stage->transform(), false);
    // The half turn points the body's forward axis to negative z, where the stage camera stands.
    o->transform().setLocalRotation(Quat::euler(0, 180, 0));
    // Kinematic and without gravity, the body stays where the slide tweens put it; there is no
    // floor on the stage to hold it.
    if (auto* rb = o->getComponent<Rigidbody>()) {
        rb->setKinematic(true);
        rb->setUseGravity(false);
    }
    if (auto* sh = o->getComponent<SimpleShadow>()) sh->setEnabled(false);
    if (auto* p = o->getComponent<KickBody>()) {
        p->setIsFriend(mate);
        p->disableAni = true;
    }
    if (Object* body = o->find("body"))
        if (auto* ani = body->getComponent<SimpleAni>()) ani->playAni("freekick_stand", true);
    // The chosen side's marks: a soft shadow and a gold ring at the feet.
    static const auto disc = Mesh::disc(0.5f, 40);
    Object* shadow = Object::create("shadow", o);
    shadow->transform().setLocalPosition({0, 0.01f, 0});
    shadow->transform().setLocalScale({1.3f, 1, 0.9f});
    auto shadowMat = Material::textured(Texture::radialBlob(64, 0.1f));
    shadowMat->blend = BlendMode::Alpha;
    shadowMat->depthWrite = false;
    shadowMat->color = Color(0, 0, 0, 0.55f);
    shadow->addComponent<MeshRenderer>(disc, shadowMat);
    Object* cator = Object::create("cator", o);
    // The ring lies 5 mm above the shadow, which lies 10 mm above the ground, so the flat discs do
    // not flicker through each other.
    cator->transform().setLocalPosition({0, 0.015f, 0});
    cator->transform().setLocalScale({1.1f, 1, 0.75f});
    // Painted once and shared by both avatars; only the material around it is made per avatar.
    static const auto ring = [] {
        auto t = std::make_shared<Texture>(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Distance from the texture's centre as a share of 32 pixels: the opaque band from
                // 0.78 to 0.95 runs from about 25 to 30.4 pixels, and the rest is transparent.
                float d = Vec2(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f).magnitude() / 32.0f;
                float a = d > 0.78f && d < 0.95f ? 1.0f : 0.0f;
                t->setPixel(x, y, Color::hex(0xffc83d, a));
            }
        return t;
    }();
    auto ringMat = Material::textured(ring);
    ringMat->blend = BlendMode::Alpha;
    ringMat->depthWrite = false;
    cator->addComponent<MeshRenderer>(disc, ringMat);
    // KitAvatar gets the layer as well, because it puts the layer on the body again every frame.
    auto* a = o->addComponent<KitAvatar>();
    a->layer = layer;
    setKitLayer(o, layer);
    return o;
}

}  // namespace

// ---- The players.

void KitAvatar::lateUpdate() {
    // Poses are made when first shown: keep every new one on the stage's layer and in its light.
    setKitLayer(&object(), layer);
    // The chosen side (0.85) gives v = 1, full colour. The other side (0.1) gives 0.22 + 0.78 ×
    // 0.118, about 0.31. The tint does the dimming, so the one stage light can serve both players,
    // and the two foot marks keep their own colours.
    const float v = 0.22f + 0.78f * std::min(1.0f, intensity / CHOSEN_LIGHT);
    for (MeshRenderer* r : object().getComponentsInChildren<MeshRenderer>(true))
        if (r->object().name != "shadow" && r->object().name != "cator") r->tint = Color(v, v, v, 1);
}

// ---- The picker.

ChooseKitView* ChooseKitView::create(ChooseKitViewType type) {
    // Returns null, after a warning, if the template cannot be made or carries no picker. The type
    // is set only after the template is built, so the template code must not depend on it; intro()
    // does.
    Object* o = Templates::instantiate("ui/ChooseKitView");
    ChooseKitView* v = o ? o->getComponent<ChooseKitView>() : nullptr;
    if (!v) {
        Log::warn("ui/ChooseKitView has no ChooseKitView");
        return nullptr;
    }
    v->type = type;
    return v;
}

// Publishes the picker for the kit rows, which have no pointer to it.
void ChooseKitView::awake() {
    instance = this;
    if (Object* a = avatarFriend.get())
        if (auto* p = a->getComponent<KickBody>()) p->setIsFriend(true);
    if (Object* a = avatarEnemy.get())
        if (auto* p = a->getComponent<KickBody>()) p->setIsFriend(false);
}

void ChooseKitView::start() {
    startRoutine(intro());
}

// A routine spread over several frames. The object handles are weak and are read again after the
// first wait, because an avatar may be destroyed in between.
Routine ChooseKitView::intro() {
    // The flag is stored as soon as the picker opens, whether or not a kit is then chosen.
    Cookie::setChoosedCloth(true);
    refreshView();
    std::vector<int> kits;
    const bool cup = type == ChooseKitViewType::NEXT_MATCH_CUP;
    // The ids are consecutive from the first one: a count of 20 in the cup form gives 101 to 120.
    const int first = cup ? NATION_KITS_FROM : 1,
              count = cup ? GameConfig::kitsNumForCup : GameConfig::kitsNumForLeague;
    for (int id = first; id < first + count; ++id) kits.push_back(id);
    if (SimpleVList* l = list.get()) l->setDataProvider(DataProviderUtil::getDataProvier(kits));
    if (Object* t = object().find("Panel/tab"))
        if (auto* g = t->getComponent<CanvasGroup>()) {
            g->alpha = 0;
            UITween::fade(*g, 1.0f, TAB_FADE).setDelay(TAB_DELAY);
        }
    Object* mate = avatarFriend.get();
    Object* rival = avatarEnemy.get();
    // Both players stay hidden for a frame, so they are not seen standing at their places before
    // they are moved out to slide in.
    if (mate) mate->setActive(false);
    if (rival) rival->setActive(false);
    co_await NextFrame{};
    mate = avatarFriend.get();
    rival = avatarEnemy.get();
    // Moves along x only and keeps height and depth. The team-mate of a match starts at -0.8 - 5 =
    // -5.8 and ends at -0.8; the camera sees 1.35 × 1.5 = 2.025 m to each side, so the start is
    // out of the picture.
    auto slide = [](Object* a, Object* to, float offset, float duration) {
        if (!a || !to) return;
        Vec3 p = a->transform().localPosition();
        const float x = to->transform().localPosition().x;
        a->transform().setLocalPosition({x + offset, p.y, p.z});
        Tweens::moveLocal(a->transform(), {x, p.y, p.z}, duration).setEase(Ease::OutSine);
    };
    if (mate) mate->setActive(true);
    if (rival) rival->setActive(true);
    const bool custom = type == ChooseKitViewType::CUSTOME_LEAGUE;
    slide(mate, custom ? pos0.get() : pos1.get(), -OFFSTAGE, SLIDE_IN);
    // The custom club has one player, who stands in the middle at pos0; the rival is switched off
    // again, and refreshAvatar() skips him for being inactive.
    if (custom) {
        if (rival) rival->setActive(false);
    } else {
        slide(rival, pos2.get(), OFFSTAGE, SLIDE_IN);
    }
    if (Text* t = textAt(object(), "Panel/players/friend/txt")) t->setText(LM::getText("teammate"));
    if (Text* t = textAt(object(), "Panel/players/enemey/txt")) {
        t->setText(LM::getText("opponent"));
        t->object().setActive(!custom);
    }
    // The body was only just switched on again. refreshAvatar() needs an active dresser and does
    // nothing without one, so it is called two frames later.
    co_await NextFrame{};
    co_await NextFrame{};
    if (custom) {
        const auto& career = CookieForLeague::currentLeagueData();
        // The custom team's own kit comes first; if it is 0 or less, the kit of the career's club
        // is used. Without a career, or if that club is not found, the value stays as it is.
        // close() writes _myKit back, so this start value is also what a confirm without a choice
        // stores.
        _myKit = career ? career->customTeamVO.kit : 0;
        if (_myKit <= 0 && career)
            if (TeamVOPtr club = TeamsConfigProxy::instance().getTeamVOByID(career->myTeam, career.get()))
                _myKit = club->kit;
        refreshAvatar();
    }
}

// Shows which side is being edited: brightness, foot marks, label colour and tab colour all follow
// _chooseFriend. It does not touch the kits; refreshAvatar() does that.
void ChooseKitView::refreshView() {
    auto side = [&](Object* avatar, const char* label, bool chosen) {
        if (avatar) {
            if (auto* a = avatar->getComponent<KitAvatar>())
                a->intensity = chosen ? KitAvatar::CHOSEN_LIGHT : KitAvatar::OTHER_LIGHT;
            for (const char* mark : {"shadow", "cator"})
                if (Object* m = avatar->find(mark)) m->setActive(chosen);
        }
        if (Text* t = textAt(object(), label)) t->color = chosen ? LABEL_ON : LABEL_OFF;
    };
    side(avatarFriend.get(), "Panel/players/friend/txt", _chooseFriend);
    side(avatarEnemy.get(), "Panel/players/enemey/txt", !_chooseFriend);
    // The tab of the side being edited is the lit one.
    auto tab = [](Button* b, bool on) {
        if (!b) return;
        if (auto* g = b->targetGraphic()) g->color = on ? Palette::primary : Palette::surface;
    };
    tab(oBtn.get(), _chooseFriend);
    tab(tBtn.get(), !_chooseFriend);
}

void ChooseKitView::onFriend() {
    SoundManager::playSound(&SoundManager::selectSomething);
    _chooseFriend = true;
    refreshView();
}

void ChooseKitView::onEnemy() {
    // There is no opponent to edit in the custom form, so the tab does nothing and _chooseFriend
    // stays true.
    if (type == ChooseKitViewType::CUSTOME_LEAGUE) return;
    SoundManager::playSound(&SoundManager::selectSomething);
    _chooseFriend = false;
    refreshView();
}

// A match kit goes into the league session at once, before any confirm, so the dressers can show
// it. The custom kit waits in _myKit and reaches the career only through close(), so going back
// drops it.
void ChooseKitView::onSelectKit(int id) {
    if (type == ChooseKitViewType::CUSTOME_LEAGUE) {
        _myKit = id;
    } else if (_chooseFriend) {
        LeagueSession::instance().kits.mine = id;
        Log::warn(cat("set friend kit for league ", id));
    } else {
        LeagueSession::instance().kits.theirs = id;
        Log::warn(cat("set enemy kit for league ", id));
    }
    refreshAvatar();
}

// The custom form forces its id on the dresser, because _myKit is not stored anywhere yet. For a
// match no id is passed: the dresser is only told to refresh, so the session must be written
// first.
void ChooseKitView::refreshAvatar() {
    if (ClothManager* c = shownCloth(avatarFriend.get())) {
        if (type == ChooseKitViewType::CUSTOME_LEAGUE)
            c->forceSetclothID(_myKit);
        else
            c->refreshView();
    }
    Object* rival = avatarEnemy.get();
    if (rival && rival->activeInHierarchy())
        if (ClothManager* c = shownCloth(rival)) c->refreshView();
}

// The confirm button. The custom form has no opponent to clash with, so it stores its kit and
// leaves. For a match, equal ids (5 and 5, say) bring up the alert and the picker stays open for
// another choice.
void ChooseKitView::close() {
    if (type == ChooseKitViewType::CUSTOME_LEAGUE) {
        if (const auto& career = CookieForLeague::currentLeagueData()) career->customTeamVO.kit = _myKit;
        onBack();
        return;
    }
    if (const LeagueSession::MatchKits kits = LeagueSession::currentKits(); kits.mine == kits.theirs) {
        Alert::create(LM::getText("sameKitAlert"), {}, {}, false);
        return;
    }
    onBack();
}

void ChooseKitView::onBack() {
    // The way out can be asked for again while the exit plays; without this flag a second call
    // would start the tweens and the delayed destroy twice.
    if (_leaving) return;
    _leaving = true;
    for (RenderAppearEffect* e : object().getComponentsInChildren<RenderAppearEffect>()) e->disappear();
    // This also stops update() from listening to Escape.
    if (auto* c = getComponent<Canvas>()) c->inputEnabled = false;
    // The pop-up may be destroyed by something else before the delay ends; the weak handle then
    // makes the call do nothing.
    Weak<ChooseKitView> self(this);
    DelayCall::call(
        [self] {
            if (ChooseKitView* v = self.get()) Object::destroy(&v->object());
        },
        DESTROY_DELAY);
    // The tabs' fade takes 0.8 s and ends before the destroy at 1.05 s. The slide would last until
    // 0.15 + 0.95 = 1.1 s, so its final 0.05 s is cut; the players are far outside the picture by
    // then. Check this when changing any of these times.
    hideBtn();
    auto away = [](Object* a, Object* to, float offset) {
        if (!a || !to) return;
        Vec3 p = a->transform().localPosition();
        Tweens::moveLocal(a->transform(), {to->transform().localPosition().x + offset, p.y, p.z}, SLIDE_OUT)
            .setDelay(SLIDE_OUT_DELAY)
            .setEase(Ease::InBack);
    };
    // The custom club's player stands at pos0 but leaves by the same path, ending at x = -5.8.
    away(avatarFriend.get(), pos1.get(), -OFFSTAGE);
    away(avatarEnemy.get(), pos2.get(), OFFSTAGE);
}

void ChooseKitView::hideBtn() {
    if (Object* b = object().find("Panel/btnBg"))
        if (Graphic* g = b->getComponent<Graphic>()) UITween::fade(*g, 0.0f, TAB_FADE);
    if (Object* t = object().find("Panel/tab"))
        if (auto* g = t->getComponent<CanvasGroup>()) UITween::fade(*g, 0.0f, TAB_FADE);
}

// A press of Escape that an alert has already used is ignored, so closing the equal-kits alert
// does not close the picker as well.
void ChooseKitView::update() {
    auto* c = getComponent<Canvas>();
    if (c && c->inputEnabled && Input::getKeyUp(Key::Escape) && !Alert::backKeyUsedThisFrame()) onBack();
}

void ChooseKitView::onDestroy() {
    // Cleared only if it still points here, so a newer picker that has taken over the handle keeps
    // it.
    if (instance.get() == this) instance = nullptr;
    // The stage has no parent and would outlive the pop-up, with its camera still drawing, if it
    // were not destroyed here.
    if (Object* s = stage.get()) Object::destroy(s);
    if (onClose) {
        // Moved out and emptied before the call, so the callback runs once and may set or clear
        // onClose itself.
        auto cb = std::move(onClose);
        onClose = nullptr;
        cb();
    }
}

// ---- Rows.

void KitRender::refreshView() {
    ARender::refreshView();
    const int* id = dataAs<int>();
    if (!id) return;
    if (Object* o = object().find("Panel/icon"))
        if (Image* img = o->getComponent<Image>()) img->sprite = KitIcons::sprite("kits/" + std::to_string(*id));
}

void KitRender::onClickRender() {
    const int* id = dataAs<int>();
    if (!id) return;
    // The row finds the picker through the static handle; with no picker open the click only plays
    // its sound and is logged.
    if (ChooseKitView* v = ChooseKitView::instance.get()) v->onSelectKit(*id);
    SoundManager::playSound(&SoundManager::btnClickSound);
    Log::info(cat("kit ", *id));
}

// ---- Templates.

void ChooseKitView::registerTemplates() {
    // Registers the builders only; each runs when its template is instantiated. Element names
    // matter here, because the methods above look elements up by path.
    Templates::add("ui/ChooseKitView", [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "ChooseKitView", "chooseKit", KIT_PICKER_SIZE);
        auto* view = p.root->addComponent<ChooseKitView>();
        // The stage: its camera draws the two players into the picture on the pop-up.
        const int layer = Physics::defineLayer("kitAvatar");
        // Created without a parent, so the pop-up's canvas layout and scale do not affect it. The
        // picker holds it weakly and must destroy it itself.
        Object* stage = Object::create("KitStage");
        stage->transform().setPosition(STAGE_AT);
        Object* camObj = Object::create("Camera", stage);
        camObj->transform().setLocalPosition({0, 1.45f, -6});
        // Looks from 1.45 m height to a point at 0.75 m, 6 m ahead: a slope of about 7 degrees
        // down, which lets the flat marks at the feet be seen.
        camObj->transform().setLocalRotation(Quat::lookRotation(Vec3(0, 0.75f, 0) - Vec3(0, 1.45f, -6)));
        auto* cam = camObj->addComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = STAGE_HALF_HEIGHT;
        cam->depth = -90;
        cam->targetTexture = std::make_shared<RenderTexture>(STAGE_TEX_W, STAGE_TEX_H);
        cam->backgroundColor = Color::hex(0x1a3652);
        // The camera draws the picker's own layer only; an object on the stage with another layer
        // is missing from the picture.
        if (layer >= 0) cam->cullingMask = Layers::mask(layer);
        Object* light = Object::create("light", stage);
        light->addComponent<Light>()->intensity = 1.0f;
        light->transform().setRotation(Quat::lookRotation(Vec3(0.35f, -0.8f, 0.6f).normalized()));
        auto place = [&](const char* name, float x) {
            Object* o = Object::create(name, stage);
            o->transform().setLocalPosition({x, 0, 0});
            return o;
        };
        // Empty markers: intro() and onBack() read only their x as targets for the slides.
        view->pos0 = place("pos0", POS0_X);
        view->pos1 = place("pos1", POS1_X);
        view->pos2 = place("pos2", POS2_X);
        Object* mate = buildAvatar(stage, "avatarFriend", true, layer);
        mate->transform().setLocalPosition({POS1_X, 0, 0});
        Object* rival = buildAvatar(stage, "avatarEnemy", false, layer);
        rival->transform().setLocalPosition({POS2_X, 0, 0});
        view->avatarFriend = mate;
        view->avatarEnemy = rival;
        view->stage = stage;
        // Runs after everything has been added to the stage, so that the camera, light and markers
        // get the layer too.
        if (layer >= 0) setKitLayer(stage, layer);

        // The players' picture with the two side labels under it.
        Object* players = Style::element("players", p.panel);
        players->getComponent<RectTransform>()->place({0.5f, 1}, {0, -150}, STAGE_VIEW, {0.5f, 1});
        Image* frame = Style::image(players, "frame", Palette::surface, Style::roundedPanel());
        // Negative insets let the frame stand out 6 units on each side, and it is created before
        // the picture so that it lies behind it.
        frame->getComponent<RectTransform>()->stretch(-6, -6, -6, -6);
        frame->raycastTarget = false;
        Object* viewObj = Style::element("view", players);
        viewObj->getComponent<RectTransform>()->stretch();
        auto* img = viewObj->addComponent<RawImage>();
        img->texture = cam->targetTexture;
        img->raycastTarget = false;
        // The spelling of both names is part of the paths that intro() and refreshView() look up;
        // change them together. The texts stay empty until intro() fills them.
        for (auto [name, x] : {std::pair{"friend", -150.0f}, std::pair{"enemey", 150.0f}}) {
            Object* side = Style::element(name, players);
            side->getComponent<RectTransform>()->place({0.5f, 0}, {x, 30}, {240, 50});
            Text* t = Style::text(side, "txt", "", TypeSize::caption, LABEL_ON, TextAnchor::MiddleCenter, true);
            t->getComponent<RectTransform>()->stretch();
            t->raycastTarget = false;
        }

        // The side tabs.
        Object* tab = Style::element("tab", p.panel);
        tab->getComponent<RectTransform>()->place({0.5f, 1}, {0, -590}, {600, 80}, {0.5f, 1});
        tab->addComponent<CanvasGroup>();
        Button* o = Style::button(tab, "oBtn", LM::getText("teammate"), ButtonKind::Primary, {290, 76});
        o->getComponent<RectTransform>()->place({0, 0.5f}, {0, 0}, {290, 76}, {0, 0.5f});
        Button* t = Style::button(tab, "tBtn", LM::getText("opponent"), ButtonKind::Primary, {290, 76});
        t->getComponent<RectTransform>()->place({1, 0.5f}, {0, 0}, {290, 76}, {1, 0.5f});
        view->oBtn = o;
        view->tBtn = t;
        // The handlers hold the picker weakly and are tied to its life, so a button cannot call
        // into a destroyed picker.
        Weak<ChooseKitView> wv(view);
        o->onClick.add(
            [wv] {
                if (ChooseKitView* v = wv.get()) v->onFriend();
            },
            LifeRef(view));
        t->onClick.add(
            [wv] {
                if (ChooseKitView* v = wv.get()) v->onEnemy();
            },
            LifeRef(view));

        // The kit grid.
        Object* mask = Style::element("mask", p.panel);
        // A window of 608 by 304 units, from 690 to 994 below the panel's top. The button's
        // backdrop begins at 1160 - 28 - 116 = 1016, so a fifth row would not fit between them.
        mask->getComponent<RectTransform>()->place({0.5f, 1}, {0, -690},
                                                   {COLUMNS * (KIT_CELL.x + 6), 4 * (KIT_CELL.y + 6)}, {0.5f, 1});
        Object* listObj = Style::element("list", mask);
        listObj->getComponent<RectTransform>()->stretch();
        auto* grid = listObj->addComponent<GridLayoutGroup>();
        grid->cellSize = KIT_CELL;
        grid->spacing = {6, 6};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = COLUMNS;
        grid->childAlignment = TextAnchor::UpperCenter;
        auto* l = listObj->addComponent<SimpleVList>();
        // Must match the name of the row template registered below.
        l->renderPrefab = "ui/KitRender";
        view->list = l;

        // The confirm button on its backdrop; the corner button goes back.
        Image* btnBg = Style::image(p.panel, "btnBg", Palette::surface, Style::roundedSmall());
        btnBg->getComponent<RectTransform>()->place({0.5f, 0}, {0, 28}, {620, 116}, {0.5f, 0});
        btnBg->raycastTarget = false;
        Button* ok = Style::button(&btnBg->object(), "closeBtn", LM::getText("ok"), ButtonKind::Accent, {300, 84});
        ok->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {300, 84});
        ok->onClick.add(
            [wv] {
                if (ChooseKitView* v = wv.get()) v->close();
            },
            LifeRef(view));
        p.closeBtn->onClick.add(
            [wv] {
                if (ChooseKitView* v = wv.get()) v->onBack();
            },
            LifeRef(view));
        return p.root;
    });
    // These paths repeat the element names given above; a renamed element needs its path changed
    // here and in the lookups.
    ViewPaths::declare("ui/ChooseKitView", {"Panel/tab", "Panel/btnBg", "Panel/mask/list", "Panel/players/friend/txt",
                                            "Panel/players/enemey/txt", "Panel/players/view"});
    Templates::add("ui/KitRender", [](Object* parent) {
        Object* row = Style::element("KitRender", parent);
        row->getComponent<RectTransform>()->setSizeDelta(KIT_CELL);
        Image* card = Style::image(row, "Panel", Palette::surfaceAlt, Style::roundedSmall());
        card->getComponent<RectTransform>()->stretch();
        Image* icon = Style::image(&card->object(), "icon", Color::white());
        icon->getComponent<RectTransform>()->stretch(5, 5, 5, 5);
        icon->preserveAspect = true;
        // The icon lets clicks through to the card behind it.
        icon->raycastTarget = false;
        row->addComponent<KitRender>();
        // onBack() collects these effects from all rows to make them disappear.
        row->addComponent<RenderAppearEffect>();
        return row;
    });
    ViewPaths::declare("ui/KitRender", {"Panel", "Panel/icon"});
    Templates::add("ui/league/LeagueKitsView", [](Object* parent) { return LeagueKitsView::build(parent); });
    ViewPaths::declare("ui/league/LeagueKitsView", {"k1", "k2"});
}
