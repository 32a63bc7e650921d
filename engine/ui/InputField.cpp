/*
 * Edits one line of text at a caret while the field has the focus. A click activates it; update
 * then feeds typed text and editing keys into the edit methods, and Enter, deselection or
 * disabling ends the session. The text is stored as UTF-8 but caret_ counts code points, so edits
 * decode it, change the list and encode it again. Each edit stores the text and caret before it
 * refreshes the display and calls onValueChanged, so a listener sees the finished state.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <SDL.h>
#include <cmath>

namespace eng::ui {

namespace {
std::vector<uint32_t> codepoints(const std::string& s) {
    std::vector<uint32_t> out;
    // The loop has no step of its own; decodeUtf8 moves i past each character.
    for (size_t i = 0; i < s.size();) out.push_back(decodeUtf8(s, i));
    return out;
}
std::string fromCodepoints(const std::vector<uint32_t>& cps) {
    std::string s;
    for (uint32_t c : cps) appendUtf8(s, c);
    return s;
}
/** The system's text input (an on-screen keyboard on phones) follows the focus. */
void systemTextInput(bool on) {
    // Without SDL's video subsystem, as in a headless run, there is no text input to switch.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}
}  // namespace

void InputField::awake() {
    Selectable::awake();
    // The caret is a thin bar inside the field, hidden until the field has the focus.
    Object* c = Object::create("Caret", &object());
    c->layer = object().layer;
    auto* rt = c->addComponent<RectTransform>();
    // Only a starting place: updateCaret sets anchors, pivot, position and size whenever it shows
    // the caret.
    rt->place({0, 0.5f}, {0, 0}, {3, 30}, {0.5f, 0.5f});
    auto* img = c->addComponent<Image>();
    img->color = caretColor;
    img->raycastTarget = false;
    c->setActive(false);
    caretImage_ = img;
}

bool InputField::accepts(uint32_t cp, size_t at) const {
    // Control characters and delete are refused for every content type; those keys are handled in
    // update.
    if (cp < 0x20 || cp == 0x7f) return false;
    switch (contentType) {
        case ContentType::IntegerNumber:
            // at is the index the character would take, so a minus sign is accepted only in front.
            return (cp >= '0' && cp <= '9') || (cp == '-' && at == 0);
        case ContentType::Alphanumeric:
            return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
        case ContentType::Standard:
            return true;
    }
    return true;
}

void InputField::setText(const std::string& t) {
    std::vector<uint32_t> out;
    for (uint32_t cp : codepoints(t)) {
        if (characterLimit > 0 && static_cast<int>(out.size()) >= characterLimit) break;
        // Passing the kept count means dropped characters do not use up positions: for an integer
        // field "a-5" becomes "-5".
        if (accepts(cp, out.size())) out.push_back(cp);
    }
    std::string s = fromCodepoints(out);
    const bool changed = s != text_;
    text_ = s;
    // A shorter text must pull the caret back, since insert and backspace use it as an index
    // unchecked.
    caret_ = std::min(caret_, static_cast<int>(out.size()));
    refreshShown();
    if (changed) onValueChanged(text_);
}

void InputField::setCaretPosition(int p) {
    caret_ = Mathf::clamp(p, 0, static_cast<int>(utf8Length(text_)));
    // Restarting the blink shows the caret at once after a move.
    blinkStart_ = Time::unscaledTime();
}

void InputField::insert(const std::string& utf8) {
    std::vector<uint32_t> cps = codepoints(text_);
    bool changed = false;
    for (uint32_t cp : codepoints(utf8)) {
        // With a limit of 5 and 4 characters present, pasting "ab" adds only the "a". Refused
        // characters are skipped without ending the paste.
        if (characterLimit > 0 && static_cast<int>(cps.size()) >= characterLimit) break;
        if (!accepts(cp, static_cast<size_t>(caret_))) continue;
        cps.insert(cps.begin() + caret_, cp);
        ++caret_;
        changed = true;
    }
    if (!changed) return;
    text_ = fromCodepoints(cps);
    blinkStart_ = Time::unscaledTime();
    refreshShown();
    onValueChanged(text_);
}

void InputField::backspace() {
    if (caret_ <= 0) return;
    std::vector<uint32_t> cps = codepoints(text_);
    cps.erase(cps.begin() + (caret_ - 1));
    --caret_;
    text_ = fromCodepoints(cps);
    refreshShown();
    onValueChanged(text_);
}

void InputField::deleteForward() {
    std::vector<uint32_t> cps = codepoints(text_);
    if (caret_ >= static_cast<int>(cps.size())) return;
    cps.erase(cps.begin() + caret_);
    text_ = fromCodepoints(cps);
    refreshShown();
    onValueChanged(text_);
}

void InputField::activate() {
    if (focused_ || !isInteractable()) return;
    // Set before the UI system is told, so that a call back into activate returns at once.
    focused_ = true;
    caret_ = static_cast<int>(utf8Length(text_));
    blinkStart_ = Time::unscaledTime();
    systemTextInput(true);
    if (UISystem* ui = UISystem::get(); ui && ui->selected() != &object()) ui->setSelected(&object());
    refreshShown();
}

void InputField::deactivate() {
    if (!focused_) return;
    // Cleared first, so a deselection that follows finds nothing to do and onEndEdit fires once
    // per session.
    focused_ = false;
    systemTextInput(false);
    if (Image* c = caretImage_.get()) c->object().setActive(false);
    refreshShown();
    onEndEdit(text_);
}

void InputField::onPointerClick(PointerEventData& e) {
    (void)e;
    activate();
}

void InputField::onSelect() {}

void InputField::onDeselect() {
    deactivate();
}

void InputField::onDisable() {
    Selectable::onDisable();
    // A field switched off while in use still ends its edit and stops the system's text input.
    deactivate();
}

void InputField::update() {
    Selectable::update();
    if (!focused_) return;
    if (!Input::inputString().empty()) insert(Input::inputString());
    if (Input::getKeyDown(Key::Backspace)) backspace();
    if (Input::getKeyDown(Key::Delete)) deleteForward();
    if (Input::getKeyDown(Key::Left)) setCaretPosition(caret_ - 1);
    if (Input::getKeyDown(Key::Right)) setCaretPosition(caret_ + 1);
    if (Input::getKeyDown(Key::Home)) setCaretPosition(0);
    if (Input::getKeyDown(Key::End)) setCaretPosition(static_cast<int>(utf8Length(text_)));
    if (Input::getKeyDown(Key::Enter)) {
        deactivate();
        if (UISystem* ui = UISystem::get(); ui && ui->selected() == &object()) ui->setSelected(nullptr);
        // Leaves before updateCaret, which would show the caret that deactivate has just hidden.
        return;
    }
    updateCaret();
}

// Has to run after every change to text_ or focused_, because the placeholder depends on both.
void InputField::refreshShown() {
    if (Text* t = textComponent_.get()) t->setText(text_);
    if (Graphic* p = placeholder_.get()) p->object().setActive(text_.empty() && !focused_);
}

void InputField::updateCaret() {
    Image* img = caretImage_.get();
    Text* t = textComponent_.get();
    if (!img || !t) return;
    // Phase counts blink cycles, and the caret shows in the first half of each. At a rate of 2,
    // 0.3 s gives 0.6, so it is hidden; a rate of 0 or less keeps it steady.
    const float phase = (Time::unscaledTime() - blinkStart_) * caretBlinkRate;
    const bool on = caretBlinkRate <= 0 || std::fmod(phase, 1.0f) < 0.5f;
    img->object().setActive(on);
    if (!on) return;
    // Place the caret at the caret's glyph edge, in the text element's rectangle.
    const TextLayoutResult& l = t->layout();
    RectTransform* trt = t->rectTransform();
    RectTransform* crt = img->rectTransform();
    RectTransform* self = getComponent<RectTransform>();
    if (!trt || !crt || !self) return;
    Vec2 at{0, 0};
    const size_t idx = static_cast<size_t>(caret_);
    // The layout may hold fewer positions than the text has characters; the caret then stands at
    // the last one, or at the origin if there are none.
    if (idx < l.caretPositions.size())
        at = l.caretPositions[idx];
    else if (!l.caretPositions.empty())
        at = l.caretPositions.back();
    const float h = static_cast<float>(t->fontSize) * 1.1f;
    // Text element space to this field's space (both unturned children).
    Vec3 textPivot = trt->transform().localPosition();
    // Pivot position, plus the rectangle's left edge measured from the pivot, plus the caret's
    // offset: 10 - 100 + 30 = -60.
    const float x = textPivot.x + trt->rect().x + at.x;
    const float y = textPivot.y + trt->rect().y + at.y + static_cast<float>(t->fontSize) * 0.3f;
    crt->anchorMin = crt->anchorMax = {0.5f, 0.5f};
    crt->pivot = {0.5f, 0.5f};
    // The anchors sit at the field's centre, while x and y are measured from its pivot, so the
    // centre is subtracted.
    crt->setAnchoredPosition({x - self->rect().center().x, y - self->rect().center().y});
    crt->setSizeDelta({3, h});
    img->color = caretColor;
}

}  // namespace eng::ui
