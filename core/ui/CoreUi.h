#pragma once
// The game's shared UI: the pop-up, toast and overlay templates, the scene's
// UI camera, the input block and the menu background.

namespace core {

/** Registers the templates "ui/Alert", "ui/Alert2", "ui/GameHint", "ui/league/AsynLoadingView",
 *  "ui/StageLoading" and the row templates of the sample screens, and wires button clicks to their sounds. */
void registerCoreUi();
/** Adds a scene's UI objects: its UI camera, and (kept across scenes) the input block and the background. */
void addUIServices();
/** Builds the style sample shown by the start scene until the start page replaces it. */
void buildStyleSample();

}  // namespace core
