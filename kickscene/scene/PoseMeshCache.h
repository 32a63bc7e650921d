#pragma once
// Pose meshes shared while they are in use. A scene's bodies in one kit share the mesh of each pose;
// when the scene goes, so do its meshes (and their GPU buffers), so a retried attempt or a match
// with other kits does not pile up meshes only an old scene used.

#include "engine/render/Mesh.h"

#include "kickscene/Pose.h"

#include <map>
#include <memory>
#include <string>

/** Meshes by key, held weakly: a mesh nobody draws any more is made again when next asked for. */
class PoseMeshCache {
public:
    /** The bytes of a pose, exactly (clips share key poses, so equal poses share meshes). */
    static std::string poseKey(const Pose& p);
    /** The mesh stored under key while something still holds it; null otherwise. */
    std::shared_ptr<eng::Mesh> find(const std::string& key);
    /** Stores mesh under key (entries whose mesh has gone are swept from time to time). */
    void put(const std::string& key, const std::shared_ptr<eng::Mesh>& mesh);
    /** Entries kept, live or gone (for tests). */
    size_t size() const { return entries_.size(); }

private:
    std::map<std::string, std::weak_ptr<eng::Mesh>> entries_;
    size_t sweepAt_ = 64;  ///< sweep when the map reaches this many entries
};
