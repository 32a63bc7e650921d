/*
 * Passes registration on to TrainingScreens, then to BullEyeBuilder.
 */
#include "modes/ui/ModesTemplates.h"

#include "modes/ui/BullEyeBuilder.h"
#include "modes/ui/TrainingScreens.h"

void ModesTemplates::registerTemplates() {
    TrainingScreens::registerTemplates();
    BullEyeBuilder::registerTemplates();
}
