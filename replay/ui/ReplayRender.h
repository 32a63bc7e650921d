#pragma once
// One row of the replay library: the save date and the two teams of one
// replay file, with play and delete buttons (a tap on the row plays too). A
// file of another format version is shown covered and can only be deleted.
// Deleting asks first, then the row slides out and collapses.

#include "engine/math/Color.h"

#include "core/ui/ARender.h"

/** A replay library row (its data is one ReplaySimpleData). */
class ReplayRender : public ARender {
public:
    /** The colour of the selected row's panel. */
    static constexpr eng::Color SELECTED = eng::Color(150 / 255.0f, 1.0f, 171 / 255.0f, 1.0f);
    /** The play button's colour (the pitch green of the main actions). */
    static constexpr eng::Color PLAY_COLOR = eng::Color::hex(0x22c36b);
    /** Seconds before a deleted row collapses, and the frames of its collapse. */
    static constexpr float COLLAPSE_DELAY = 0.45f;
    static constexpr int COLLAPSE_STEPS = 10;
    /** Factor of the row effect's duration when a row is deleted. */
    static constexpr float DELETE_SPEED = 0.8f;

    bool _isDeleting = false;

    void play();
    void deleteReplay();
    /** Deletes the file and collapses the row (once). */
    void confirmDelete();

    void refreshView() override;
    void onClickRender() override;
    void onSelect() override;
    void onDisSelect() override;
    void start() override;

private:
    eng::Routine collapse();
    void paint(eng::Color c);
};
