/*
 * Spawns the pop-up from its template; once started, it plays the fanfare and schedules its own
 * destruction, so the caller need not close it.
 */
#include "kickscene/scene/NewRecordView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"

#include "core/sound/SoundManager.h"

NewRecordView* NewRecordView::create() {
    eng::Object* o = eng::Templates::instantiate("ui/NewRecordView");
    return o ? o->getComponent<NewRecordView>() : nullptr;
}

void NewRecordView::start() {
    SoundManager::playSound(&SoundManager::newRecord);
    eng::Object::destroy(&object(), STAY_SECONDS);
}
