#pragma once
// The mission picker: one row per challenge page; a page is open once the
// page before it has a star. Opened from the start view.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "core/ui/ARender.h"

#include <memory>
#include <vector>

struct LevelData;
class SimpleVList;

/** One challenge page as a row's data. */
struct MissionPageVO {
    int page = 0;
    bool finished = false;  ///< always false (not used by the row)
    int star = 0;           ///< always 0 (not used by the row)
    /** The page's levels (LevelManager::getDataByPage). */
    std::vector<std::shared_ptr<LevelData>> levelList;
};

/** One challenge level as a row's data (no list makes these yet). */
struct MissionVO {
    int level = 0;
    bool finished = false;  ///< always false
    /** The level's situation (LevelManager::getDataByLevel), null when the table has no such level. */
    LevelData* levelData = nullptr;
    explicit MissionVO(int level = 0);
};

/** The picker ("ui/ChooseMissionView"). */
class ChooseMissionView : public eng::Component {
public:
    /** Game seconds between a choice (or back) and what follows. */
    static constexpr float LEAVE_DELAY = 1.0f;
    eng::Weak<SimpleVList> _list;

    static ChooseMissionView* create();
    /** Every row pops out, input stops, and 1 s later the start page comes back. */
    void onBack();
    /** Fades the button backdrop out. */
    void hideBtn();
    static void registerTemplate();

    void start() override;
    void update() override;
};

/** A level row; data is a MissionVO: the level's number, black when it exists, grey when not. */
class MissionRender : public ARender {
public:
    void start() override;
    void refreshView() override;
    /** An existing level only logs its number. */
    void onClickRender() override;

private:
    eng::Weak<eng::Object> _lvTxt;
};

/** A page row; data is a MissionPageVO. */
class MissionPageRender : public ARender {
public:
    void refreshView() override;
    void onClickRender() override;
    void start() override;
};
