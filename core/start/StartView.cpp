/*
 * Sets the target frame rate on start; goChallenge then opens the mission chooser and goAcademy
 * runs the academy command.
 */
#include "core/start/StartView.h"

#include "core/GameConfig.h"
#include "engine/core/Time.h"
#include "kickscene/ChooseMissionView.h"
#include "kickscene/StartAcademyCommand.h"

void StartView::start() { eng::Time::setTargetFrameRate(GameConfig::FRAME_RATE); }

void StartView::goChallenge() { ChooseMissionView::create(); }

void StartView::goAcademy() { StartAcademyCommand::excute(); }
