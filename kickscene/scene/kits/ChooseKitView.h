#pragma once
// The kit picker: two players stand on the pop-up in the kits of the next
// match (or the custom club's single player); a tab chooses the side, a grid
// of kit icons its kit, and the players are re-dressed at once. Confirming
// refuses two equal kits; the custom-club form stores the club's own kit.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include "core/ui/ARender.h"

#include <functional>

class SimpleVList;
namespace eng::ui {
class Button;
class RawImage;
}  // namespace eng::ui

/** What the picker edits. */
enum class ChooseKitViewType {
    NEXT_MATCH_LEAGUE = 0,  ///< club kits 1..32 for the next match
    NEXT_MATCH_CUP = 1,     ///< national kits 101..120 for the next match
    CUSTOME_LEAGUE = 2,     ///< the custom club's own kit, club kits 1..32
};

/** One of the picker's two player bodies: kept on the picker's own layer and lit for its side. */
class KitAvatar : public eng::Component {
public:
    /** Brightness of the chosen side's player and of the other one. */
    static constexpr float CHOSEN_LIGHT = 0.85f, OTHER_LIGHT = 0.1f;
    float intensity = CHOSEN_LIGHT;
    int layer = 0;
    void lateUpdate() override;
};

/** The kit picker ("ui/ChooseKitView"). */
class ChooseKitView : public eng::Component {
public:
    /** Seconds: the tabs fade in after a delay, the players slide in, the pop-up goes after back. */
    static constexpr float TAB_FADE = 0.8f, TAB_DELAY = 0.25f, SLIDE_IN = 0.8f, SLIDE_OUT = 0.95f;
    static constexpr float SLIDE_OUT_DELAY = 0.15f, DESTROY_DELAY = 1.05f;
    /** How far off their places the players enter and leave, m. */
    static constexpr float OFFSTAGE = 5.0f;

    static inline eng::Weak<ChooseKitView> instance;

    eng::Weak<eng::Object> avatarFriend, avatarEnemy;
    eng::Weak<eng::ui::Button> oBtn, tBtn;
    eng::Weak<SimpleVList> list;
    eng::Weak<eng::Object> pos0, pos1, pos2;
    /** The players' stage (camera, light, places), destroyed with the pop-up. */
    eng::Weak<eng::Object> stage;
    std::function<void()> onClose;
    ChooseKitViewType type = ChooseKitViewType::NEXT_MATCH_LEAGUE;
    bool _chooseFriend = true;
    int _myKit = 0;

    static ChooseKitView* create(ChooseKitViewType type);
    void onFriend();
    void onEnemy();
    void onSelectKit(int id);
    void close();
    void onBack();
    bool chooseFriendKit() const { return _chooseFriend; }
    void refreshAvatar();
    void refreshView();
    void hideBtn();

    static void registerTemplates();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    eng::Routine intro();
    bool _leaving = false;
};

/** A kit row of the picker; its data is the kit id. */
class KitRender : public ARender {
public:
    void refreshView() override;
    void onClickRender() override;
};
