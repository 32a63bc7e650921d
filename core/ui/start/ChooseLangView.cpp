/*
 * Fills a list with language ids and lets each row draw itself from its id and the current
 * language. A click travels from the row up to the view above it, which switches the language,
 * starts closing and then redraws its rows. Closing also schedules a new start page, whether or
 * not a language was chosen.
 */
#include "core/ui/start/ChooseLangView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/SwitchLangCommand.h"
#include "core/sound/SoundManager.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/start/StartPageView.h"

using namespace eng;
using namespace eng::ui;

ChooseLangView* ChooseLangView::create() {
    Object* o = Templates::instantiate("ui/league/ChooseLangView");
    return o ? o->getComponent<ChooseLangView>() : nullptr;
}

void ChooseLangView::start() {
    SimpleVList* list = object().getComponentInChildren<SimpleVList>(true);
    if (!list) {
        Log::warn("ChooseLangView: no list below the view");
        return;
    }
    std::vector<int> ids;
    // Ids start at 1, so entry 0 of LANG_ARR gets no row: an array of 4 gives rows 1, 2 and 3.
    for (int id = 1; id < static_cast<int>(LM::LANG_ARR.size()); ++id) ids.push_back(id);
    list->setDataProvider(DataProviderUtil::getDataProvier(ids));
}

void ChooseLangView::onChooseLang(int langID) {
    // The switch comes before the redraw below, because the rows read both their texts and the
    // current language from LM.
    SwitchLangCommand::excute(langID);
    onClose();
    Log::info(cat("chooseLang ", langID));
    SoundManager::playSound(&SoundManager::selectSomething);
    for (LangRender* r : object().getComponentsInChildren<LangRender>(true)) r->refresh();
}

void ChooseLangView::onClose() {
    SoundManager::playSound(&SoundManager::btnClickSound);
    if (UIZoomEffect* z = object().getComponentInChildren<UIZoomEffect>(true))
        z->hide(true);
    else
        Object::destroy(&object());
    // The callback captures nothing of this view, so it doesn't depend on the view still existing
    // when the delay ends.
    DelayCall::call([] { StartPageView::create(); }, REOPEN_DELAY);
}

// Gives -1 when the row holds no int, which refresh takes as nothing to draw.
int LangRender::langID() const {
    const int* id = dataAs<int>();
    return id ? *id : -1;
}

void LangRender::refreshView() {
    ARender::refreshView();
    refresh();
}

void LangRender::refresh() {
    const int id = langID();
    if (id < 0) return;
    if (Text* t = object().getComponentInChildren<Text>(true)) t->setText(LM::getText("lang" + std::to_string(id)));
    // An id past the end of iconArr leaves the row's picture as it was.
    if (id < static_cast<int>(iconArr.size()))
        if (Object* icon = object().find("icon"))
            if (Image* img = icon->getComponent<Image>()) img->sprite = iconArr[static_cast<size_t>(id)];
    const bool current = id == LM::CURRENT_LANG();
    if (Image* bg = getComponent<Image>()) bg->color = current ? SELECTED_TINT : Color::white();
    if (Object* sel = object().find("selectedImg")) sel->setActive(current);
}

void LangRender::onClickRender() {
    ARender::onClickRender();
    const int id = langID();
    if (ChooseLangView* v = object().getComponentInParent<ChooseLangView>()) v->onChooseLang(id);
}
