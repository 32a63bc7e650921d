#pragma once
// Touch, mouse and keyboard. Mouse and fingers are one pointer stream: every
// pointer is a touch, and the first pointer down also drives the mouse
// calls. Positions are screen pixels with the origin at the bottom-left.
// Events are queued by the shell (or a test) and applied at the start of a
// frame; a press and a release of the same pointer never land in one frame.

#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/** One pointer this frame. */
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/** Keys the game reads. Escape is also the phone's back key. */
enum class Key {
    Escape,
    Space,
    Enter,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

/** The input of the current frame. */
class Input {
public:
    static bool getMouseButtonDown(int button = 0);
    static bool getMouseButton(int button = 0);
    static bool getMouseButtonUp(int button = 0);
    static Vec2 mousePosition();
    static int touchCount();
    static Touch getTouch(int i);
    static const std::vector<Touch>& touches();
    static bool getKeyDown(Key k);
    static bool getKey(Key k);
    static bool getKeyUp(Key k);
    /** Text typed this frame (UTF-8). */
    static const std::string& inputString();
    /** Any pointer or key pressed this frame. */
    static bool anyDown();

    // Feeding events (the shell, input scripts and tests).
    static void queuePointerDown(int id, Vec2 pos);
    static void queuePointerMove(int id, Vec2 pos);
    static void queuePointerUp(int id, Vec2 pos);
    static void queueKeyDown(Key k);
    static void queueKeyUp(Key k);
    static void queueText(const std::string& utf8);
    /** Applies queued events for a new frame (called by the engine shell before each frame). */
    static void beginFrame();
    static void reset();
    static bool keyFromName(const std::string& name, Key& out);
};

/** The screen (window) the game draws to. */
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int w, int h);
    /** Width below height. */
    static bool portrait() { return height() >= width(); }
    static void setKeepAwake(bool on);
    static bool keepAwake();
    /** Asks the shell to turn the screen (window) to portrait; it clears the request when done. */
    static void requestPortrait();
    static bool portraitRequested();
    static void clearPortraitRequest();
};

}  // namespace eng
