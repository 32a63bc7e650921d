/*
 * Fills in the text element on its own object once, at awake; an empty key leaves the existing
 * text untouched.
 */
#include "core/ui/TText.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include "core/LM.h"

void TText::awake() {
    _txt = getComponent<eng::ui::Text>();
    if (eng::ui::Text* t = _txt.get())
        if (!key.empty()) t->setText(LM::getText(key));
    setFont();
}

void TText::setFont() {
    if (eng::ui::Text* t = _txt.get()) t->lineSpacing = lineSpace;
}
