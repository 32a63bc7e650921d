/*
 * Registers the templates of the training screens and of BullEyeBuilder in one call.
 */
#include "modes/ModesTemplates.h"

#include "modes/BullEyeBuilder.h"
#include "modes/TrainingScreens.h"

void ModesTemplates::registerTemplates() {
    TrainingScreens::registerTemplates();
    BullEyeBuilder::registerTemplates();
}
