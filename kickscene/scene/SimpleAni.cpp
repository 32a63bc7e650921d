/*
 * Plays clips by showing one pose object at a time. Poses are built when first needed and then
 * kept, and a routine steps through the frames of the chosen clip. Starting another clip stops
 * that routine and replaces the stored callback without calling it. Showing a pose goes through
 * one method, which hides the previous one, so played and forced poses never stay visible
 * together.
 */
#include "kickscene/scene/SimpleAni.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include "kickscene/scene/ClothManager.h"

eng::Object* AniSnap::pose(int frame) {
    if (frame < 0 || frame >= frameCount()) return nullptr;
    eng::Weak<eng::Object>& slot = list[static_cast<size_t>(frame)];
    // The slot is a weak handle, so a pose destroyed elsewhere is built again on the next request.
    if (!slot && build) {
        eng::Object* o = build(frame);
        if (o) o->setActive(false);
        slot = o;
    }
    return slot.get();
}

int SimpleAni::indexOf(const std::string& name) const {
    // The map is rebuilt only when the number of clips changes. Of two clips with the same name,
    // the later one wins.
    if (indexedClips_ != aniList.size()) {
        byName_.clear();
        for (size_t i = 0; i < aniList.size(); ++i) byName_[aniList[i].name] = static_cast<int>(i);
        indexedClips_ = aniList.size();
    }
    auto it = byName_.find(name);
    return it == byName_.end() ? -1 : it->second;
}

AniSnap* SimpleAni::clip(const std::string& name) {
    int i = indexOf(name);
    return i < 0 ? nullptr : &aniList[static_cast<size_t>(i)];
}

void SimpleAni::playAni(const std::string& name, bool loop, std::function<void()> onCompleteCallBack) {
    int dex = indexOf(name);
    if (dex >= 0) {
        playAni(dex, loop, std::move(onCompleteCallBack));
        return;
    }
    // A clip the body lacks plays nothing. A state waiting on its end would wait for good, so it
    // gets its completion after a short time instead (once per missing clip while one is pending).
    if (!onCompleteCallBack || _pendingMissing == name || !isActiveAndEnabled()) return;
    eng::Log::warn("clip \"" + name + "\" is missing on " + object().path() + "; completing it after " +
                   std::to_string(MISSING_CLIP_FALLBACK) + " s");
    _pendingMissing = name;
    // The lambda captures nothing and takes its data as parameters: these are copied into the
    // coroutine's frame, while captures would die with the temporary lambda during the wait.
    startRoutine([](SimpleAni* self, std::function<void()> cb, std::string n) -> eng::Routine {
        co_await eng::WaitSeconds{MISSING_CLIP_FALLBACK};
        if (self->_pendingMissing == n) self->_pendingMissing.clear();
        if (cb) cb();
    }(this, std::move(onCompleteCallBack), name));
}

void SimpleAni::hideAllAni() {
    for (AniSnap& s : aniList)
        for (auto& w : s.list)
            if (eng::Object* o = w.get()) o->setActive(false);
}

void SimpleAni::playAni(int dex, bool loop, std::function<void()> onCompleteCallBack) {
    if (dex < 0 || dex >= static_cast<int>(aniList.size())) return;
    if (!_currentAniObj) hideAllAni();
    // Asking for the clip already set neither restarts it, even after its end, nor takes the new
    // callback.
    if (dex == _dex) return;
    paused = false;
    _onCompleteCallBack = std::move(onCompleteCallBack);
    _dex = dex;
    _loop = loop;
    _interval = aniList[static_cast<size_t>(dex)].interval;
    _frame = 0;
    stopTick();
    if (!isActiveAndEnabled()) {
        show(_dex, _frame);  // shown now, timed once the body is active again
        return;
    }
    _ticking = true;
    _cor = startRoutine(tick());
}

void SimpleAni::show(int dex, int frame) {
    eng::Object* next = aniList[static_cast<size_t>(dex)].pose(frame);
    eng::Object* cur = _currentAniObj.get();
    if (cur && cur != next) cur->setActive(false);
    _currentAniObj = next;
    if (next) next->setActive(true);
}

eng::Routine SimpleAni::tick() {
    for (;;) {
        while (paused) co_await eng::NextFrame{};
        AniSnap& snap = aniList[static_cast<size_t>(_dex)];
        if (snap.frameCount() == 0) {
            _ticking = false;
            co_return;
        }
        show(_dex, _frame);
        co_await eng::WaitSeconds{_interval};
        ++_frame;
        if (_frame >= aniList[static_cast<size_t>(_dex)].frameCount()) {
            if (!_loop) {
                // The flag is cleared and the callback moved out before the call, because the
                // callback may start the next clip. That must not stop this routine from inside
                // itself, nor have its new callback wiped afterwards.
                _ticking = false;
                std::function<void()> cb = std::move(_onCompleteCallBack);
                _onCompleteCallBack = {};
                if (cb) cb();
                co_return;
            }
            _frame = 0;
        }
    }
}

void SimpleAni::stopTick() {
    if (_ticking) stopRoutine(_cor);
    _ticking = false;
    _cor = {};
}

void SimpleAni::forceSetAni(int aniDex, int aniFrame) {
    if (aniDex < 0 || aniDex >= static_cast<int>(aniList.size())) return;
    AniSnap& snap = aniList[static_cast<size_t>(aniDex)];
    if (snap.frameCount() == 0) return;
    if (!_currentAniObj) hideAllAni();
    if (aniFrame >= snap.frameCount()) aniFrame = snap.frameCount() - 1;
    if (aniFrame < 0) aniFrame = 0;
    // The playing clip and its frame stay as they were, so a clip still running replaces this pose
    // at its next step; it lasts while the clip is paused or ended. Frame 12 of an 8-frame clip
    // shows frame 7.
    show(aniDex, aniFrame);
}

std::string SimpleAni::currentAniName() const {
    if (_dex < 0 || _dex >= static_cast<int>(aniList.size())) return {};
    return aniList[static_cast<size_t>(_dex)].name;
}

eng::Object* SimpleAni::getCurrentAniParentObj() const {
    eng::Object* cur = _currentAniObj.get();
    if (!cur) return nullptr;
    eng::Object* parent = cur->parent();
    // A pose carrying the cloth component itself may sit inside a wrapper object; the wrapper is
    // returned then, unless that parent is the animated body.
    if (cur->getComponent<ClothManager>() && parent && !parent->getComponent<SimpleAni>()) return parent;
    return cur;
}

void SimpleAni::onDestroy() {
    _onCompleteCallBack = {};
}
