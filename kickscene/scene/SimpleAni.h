#pragma once
// Flip-book animation: a body carries one posed object for every frame of
// every movement, and exactly one of them is shown at a time. AI states play
// movements by clip name; replay playback reads and forces the clip and frame.
//
// Pose objects may be made lazily: a clip knows its frame count and a builder
// that makes the pose object of a frame the first time it is needed (so a
// body only holds the poses it has shown). Every other object a state looks up
// (the clip objects "body/<clip>", their hold points) exists from the start.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

/** One clip of a SimpleAni: its pose objects in frame order. */
struct AniSnap {
    std::string name;
    /** Display time of each frame, seconds. */
    float interval = 0.2f;
    bool preView = false;            ///< authoring flag, not read at run time
    bool defaultPreviewAni = false;  ///< authoring flag, not read at run time
    /** Pose objects by frame; an empty entry is made by build on first use. */
    std::vector<eng::Weak<eng::Object>> list;
    /** Makes the pose object of a frame (hidden); may be empty when list is complete. */
    std::function<eng::Object*(int frame)> build;

    int frameCount() const { return static_cast<int>(list.size()); }
    /** The pose object of a frame, made now if needed; null for a frame out of range. */
    eng::Object* pose(int frame);
};

/** Switches the pose objects of a body's clips. Lives on the body's "body" child. */
class SimpleAni : public eng::Component {
public:
    /** Seconds after which a state waiting on a clip the body lacks gets its completion. */
    static constexpr float MISSING_CLIP_FALLBACK = 0.5f;

    std::vector<AniSnap> aniList;
    /** Holds the flip-book on the pose being shown. */
    bool paused = false;

    /** Plays the clip of that name (the last of that name wins); the current clip goes on when none.
     *  Playing the clip that is already current changes nothing. */
    void playAni(const std::string& name, bool loop = false, std::function<void()> onCompleteCallBack = {});
    void playAni(int dex, bool loop, std::function<void()> onCompleteCallBack);
    /** Shows one frame of one clip at once, without timing (replay playback). */
    void forceSetAni(int aniDex, int aniFrame);
    void hideAllAni();
    /** Stops the frame routine; the shown pose stays. */
    void stopTick();

    bool loop() const { return _loop; }
    void setLoop(bool v) { _loop = v; }
    float interval() const { return _interval; }
    int currentAni() const { return _dex; }
    int currentFrame() const { return _frame; }
    std::string currentAniName() const;
    /** Index of the clip of that name, or -1. Looked up in a table of the names (states ask for
     *  their clip every frame), made again when clips are added; a clip's name is fixed once added. */
    int indexOf(const std::string& name) const;
    /** The clip of that name, or null. */
    AniSnap* clip(const std::string& name);
    eng::Object* getCurrentAniObj() const { return _currentAniObj.get(); }
    /** The object whose local x scale mirrors the pose (see the class comment of ClothManager). */
    eng::Object* getCurrentAniParentObj() const;
    /** A frame routine is running. */
    bool ticking() const { return _ticking; }

    void onDestroy() override;

private:
    eng::Routine tick();
    void show(int dex, int frame);
    int _dex = -1;
    std::function<void()> _onCompleteCallBack;
    bool _loop = false;
    float _interval = 0.1f;
    int _frame = 0;
    eng::Weak<eng::Object> _currentAniObj;
    eng::RoutineHandle _cor;
    bool _ticking = false;
    std::string _pendingMissing;  ///< a missing clip whose fallback completion is pending
    /** Clip index by name (the last clip of a name), made for the first indexedClips_ clips. */
    mutable std::unordered_map<std::string, int> byName_;
    mutable size_t indexedClips_ = 0;
};
