#pragma once
// One save slot of the slot picker: the player's name, the career's first
// day and its season and round (or "retired"); "no career" for an empty
// slot and a warning for one that cannot be read. A tap loads the career,
// or saves the new one there (asking first when something would be lost).

#include "engine/math/Color.h"

#include "core/career/CookieForLeague.h"
#include "core/ui/ARender.h"

#include <memory>

class LeagueStatusVO;

/** A slot row; its data is the career stored in the slot (a shared LeagueStatusVO), or none. */
class DataSlotRender : public ARender {
public:
    static inline const std::string TEMPLATE = "ui/league/DataSlotRender";
    /** The row's tint while pressed. */
    static constexpr eng::Color PRESSED = eng::Color(0, 212.0f / 255, 19.0f / 255);

    int slotDex = 0;
    bool isForLoad = false;
    eng::Color orgColor;  ///< the background as first shown
    CookieForLeague::SlotState state = CookieForLeague::SlotState::Empty;

    /** Reads the slot (its state and career) and shows it. */
    void setSlot(int dex, bool forLoad);
    const std::shared_ptr<LeagueStatusVO>* career() const { return dataAs<std::shared_ptr<LeagueStatusVO>>(); }

    void refreshView() override;
    void onClickRender() override;
    void onMouseDown() override;
    void onMouseUp() override;
    void confirmLoad();
    void confirmSave();
    void awake() override;
    static void build(eng::Object* parent, const std::string& name);
};
