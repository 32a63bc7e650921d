/*
 * Turns a queue of raw pointer, key and text events into a steady snapshot for each frame. The
 * queue calls only append; beginFrame clears the last frame's edges, applies events in order and
 * rebuilds the touch list, and the getters read that result until the next beginFrame. One shared
 * State holds the queue, the snapshot and the screen's size and requests. Since nothing changes
 * between two beginFrame calls but the queue and the screen values, every reader in a frame sees
 * the same input, unless reset is called.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>

namespace eng {

namespace {
// One queued event; type decides which of the other fields count: id and pos for pointers, key for
// keys, text for typing.
struct Ev {
    enum T { Down, Move, Up, KeyDown, KeyUp, Text } type;
    int id = 0;
    Vec2 pos;
    Key key = Key::Escape;
    std::string text;
};
struct Pointer {
    Vec2 pos;
    // Where the pointer was when the frame began; the touch delta is measured from here.
    Vec2 prevPos;
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
};
struct State {
    std::deque<Ev> queue;
    std::map<int, Pointer> pointers;  // live pointers by id
    std::vector<Touch> touches;
    // Id of the pointer that drives the mouse calls, or -1 when none does.
    int primary = -1;
    Vec2 mouse;
    bool mouseDown = false, mouseHeld = false, mouseUp = false;
    // held lasts from press to release, while down and up are edges that live for one frame.
    std::array<bool, static_cast<size_t>(Key::Count)> held{}, down{}, up{};
    std::string text;
    int w = 540, h = 960;
    bool keepAwake = false;
    bool wantPortrait = false;
};
State& st() {
    static State s;
    return s;
}
// Index into the key arrays. They have Key::Count slots, so Count itself is not a valid key to ask
// for.
size_t ki(Key k) {
    return static_cast<size_t>(k);
}
}  // namespace

bool Input::getMouseButtonDown(int b) {
    return b == 0 && st().mouseDown;
}
bool Input::getMouseButton(int b) {
    return b == 0 && st().mouseHeld;
}
bool Input::getMouseButtonUp(int b) {
    return b == 0 && st().mouseUp;
}
Vec2 Input::mousePosition() {
    return st().mouse;
}
int Input::touchCount() {
    return static_cast<int>(st().touches.size());
}
Touch Input::getTouch(int i) {
    auto& t = st().touches;
    // An index out of range gives a default Touch, whose phase is Began, so check touchCount
    // first.
    return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<size_t>(i)] : Touch{};
}
const std::vector<Touch>& Input::touches() {
    return st().touches;
}
bool Input::getKeyDown(Key k) {
    return st().down[ki(k)];
}
bool Input::getKey(Key k) {
    return st().held[ki(k)];
}
bool Input::getKeyUp(Key k) {
    return st().up[ki(k)];
}
const std::string& Input::inputString() {
    return st().text;
}
bool Input::anyDown() {
    if (st().mouseDown) return true;
    for (bool d : st().down)
        if (d) return true;
    return false;
}

void Input::queuePointerDown(int id, Vec2 pos) {
    st().queue.push_back({Ev::Down, id, pos});
}
void Input::queuePointerMove(int id, Vec2 pos) {
    st().queue.push_back({Ev::Move, id, pos});
}
void Input::queuePointerUp(int id, Vec2 pos) {
    st().queue.push_back({Ev::Up, id, pos});
}
void Input::queueKeyDown(Key k) {
    Ev e{Ev::KeyDown};
    e.key = k;
    st().queue.push_back(e);
}
void Input::queueKeyUp(Key k) {
    Ev e{Ev::KeyUp};
    e.key = k;
    st().queue.push_back(e);
}
void Input::queueText(const std::string& utf8) {
    Ev e{Ev::Text};
    e.text = utf8;
    st().queue.push_back(e);
}

// Must run once per frame before the getters are read: it discards the old edges, then applies as
// much of the queue as one frame may show.
void Input::beginFrame() {
    State& s = st();
    // Clear last frame's edges; drop pointers that ended.
    s.mouseDown = s.mouseUp = false;
    s.down.fill(false);
    s.up.fill(false);
    s.text.clear();
    for (auto it = s.pointers.begin(); it != s.pointers.end();) {
        // An ended pointer stays in the map for the whole frame of its release, so that readers
        // see the Ended phase once; it goes here, one frame later.
        if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled)
            it = s.pointers.erase(it);
        else {
            it->second.prevPos = it->second.pos;
            it->second.phase = TouchPhase::Stationary;
            ++it;
        }
    }
    // Apply events until one would be a second edge of the same pointer or key this frame.
    std::map<int, int> pointerEdges;
    // Counts of the presses and releases applied this frame. A down and up of pointer 1 queued
    // together give Began in this frame, then the loop stops at the up and the next frame shows
    // Ended.
    std::array<int, static_cast<size_t>(Key::Count)> keyEdges{};
    while (!s.queue.empty()) {
        // A copy, because pop_front below destroys the queued element while e is still in use.
        Ev e = s.queue.front();
        if (e.type == Ev::Down || e.type == Ev::Up) {
            // Stops the whole queue, not just this pointer, so that later events can't overtake
            // the one that waits.
            if (pointerEdges[e.id] > 0) break;
        }
        if (e.type == Ev::KeyDown || e.type == Ev::KeyUp) {
            if (keyEdges[ki(e.key)] > 0) break;
        }
        s.queue.pop_front();
        switch (e.type) {
            case Ev::Down: {
                ++pointerEdges[e.id];
                Pointer p;
                p.pos = p.prevPos = e.pos;
                p.phase = TouchPhase::Began;
                p.down = true;
                s.pointers[e.id] = p;
                // Only a press made while no pointer is primary takes over the mouse; a second
                // finger remains a touch only.
                if (s.primary < 0) {
                    s.primary = e.id;
                    s.mouseDown = true;
                    s.mouseHeld = true;
                }
                if (s.primary == e.id) s.mouse = e.pos;
                break;
            }
            case Ev::Move: {
                auto it = s.pointers.find(e.id);
                if (it != s.pointers.end()) {
                    it->second.pos = e.pos;
                    // A pointer pressed this frame stays Began even when it also moves, so the
                    // press is not lost to readers.
                    if (it->second.phase == TouchPhase::Stationary) it->second.phase = TouchPhase::Moved;
                }
                // With no primary pointer, moves still carry the mouse position, as when a mouse
                // hovers with no button held.
                if (s.primary == e.id || s.primary < 0) s.mouse = e.pos;
                break;
            }
            case Ev::Up: {
                ++pointerEdges[e.id];
                auto it = s.pointers.find(e.id);
                if (it != s.pointers.end()) {
                    it->second.pos = e.pos;
                    it->second.phase = TouchPhase::Ended;
                    it->second.down = false;
                }
                if (s.primary == e.id) {
                    s.mouse = e.pos;
                    s.mouseUp = true;
                    s.mouseHeld = false;
                    // Fingers still down are not promoted; the mouse waits for the next press.
                    s.primary = -1;
                }
                break;
            }
            case Ev::KeyDown:
                ++keyEdges[ki(e.key)];
                // A repeated key down while the key is held makes no new edge.
                if (!s.held[ki(e.key)]) s.down[ki(e.key)] = true;
                s.held[ki(e.key)] = true;
                break;
            case Ev::KeyUp:
                ++keyEdges[ki(e.key)];
                // A release counts only for a key known to be held, so a stray key up leaves no
                // edge.
                if (s.held[ki(e.key)]) s.up[ki(e.key)] = true;
                s.held[ki(e.key)] = false;
                break;
            case Ev::Text:
                s.text += e.text;
                break;
        }
    }
    s.touches.clear();
    // The map is ordered by id, so touches come in ascending id. An index may shift when a finger
    // lifts; follow a finger by fingerId.
    for (auto& [id, p] : s.pointers) {
        Touch t;
        t.fingerId = id;
        t.position = p.pos;
        // Zero on the first frame, even if a move was applied after the press in that same frame.
        t.deltaPosition = p.phase == TouchPhase::Began ? Vec2{} : p.pos - p.prevPos;
        t.phase = p.phase;
        s.touches.push_back(t);
    }
}

void Input::reset() {
    State& s = st();
    // The window size outlives a reset; the queue, held keys, pointers and screen requests do not.
    int w = s.w, h = s.h;
    s = State{};
    s.w = w;
    s.h = h;
}

bool Input::keyFromName(const std::string& n, Key& out) {
    static const std::map<std::string, Key> names = [] {
        std::map<std::string, Key> m{{"escape", Key::Escape}, {"back", Key::Escape},         {"space", Key::Space},
                                     {"enter", Key::Enter},   {"backspace", Key::Backspace}, {"delete", Key::Delete},
                                     {"tab", Key::Tab},       {"left", Key::Left},           {"right", Key::Right},
                                     {"up", Key::Up},         {"down", Key::Down},           {"home", Key::Home},
                                     {"end", Key::End}};
        // Relies on A to Z, Num0 to Num9 and F1 to F12 each being consecutive in Key: i = 2 gives
        // "c" and Key::A + 2, which is Key::C.
        for (int i = 0; i < 26; ++i) m[std::string(1, static_cast<char>('a' + i))] = static_cast<Key>(ki(Key::A) + i);
        for (int i = 0; i < 10; ++i)
            m[std::string(1, static_cast<char>('0' + i))] = static_cast<Key>(ki(Key::Num0) + i);
        for (int i = 0; i < 12; ++i) m["f" + std::to_string(i + 1)] = static_cast<Key>(ki(Key::F1) + i);
        return m;
    }();
    std::string l = n;
    // Lower-cased first, so names match in any case; out is left alone when the name is unknown.
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto it = names.find(l);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

int Screen::width() {
    return st().w;
}
int Screen::height() {
    return st().h;
}
void Screen::setSize(int w, int h) {
    // At least 1 each way, so a size of 0 can't reach code that divides by it.
    st().w = std::max(1, w);
    st().h = std::max(1, h);
}
void Screen::setKeepAwake(bool on) {
    st().keepAwake = on;
}
bool Screen::keepAwake() {
    return st().keepAwake;
}
void Screen::requestPortrait() {
    st().wantPortrait = true;
}
bool Screen::portraitRequested() {
    return st().wantPortrait;
}
void Screen::clearPortraitRequest() {
    st().wantPortrait = false;
}

}  // namespace eng
