#include "kickscene/scene/PoseMeshCache.h"

#include <cstddef>

std::string PoseMeshCache::poseKey(const Pose& p) {
    // Every float up to the flag, then the flag alone: the padding after it is never read.
    std::string k(reinterpret_cast<const char*>(&p), offsetof(Pose, grounded));
    k += p.grounded ? '1' : '0';
    return k;
}

std::shared_ptr<eng::Mesh> PoseMeshCache::find(const std::string& key) {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : it->second.lock();
}

void PoseMeshCache::put(const std::string& key, const std::shared_ptr<eng::Mesh>& mesh) {
    entries_[key] = mesh;
    if (entries_.size() < sweepAt_) return;
    std::erase_if(entries_, [](const auto& e) { return e.second.expired(); });
    sweepAt_ = entries_.size() * 2 + 64;
}
