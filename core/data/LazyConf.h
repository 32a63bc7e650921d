#pragma once
// The lazy-singleton rule of the data readers: the first use of instance()
// reads the reader's resource (T::RESOURCE) whole; the records never change
// afterwards. instance() is safe to call from any thread. Tests and tools may
// read another text in its place or drop the instance, or read a reader of
// their own (fromText) for a World of their own.

#include "engine/core/Log.h"
#include "engine/core/Xml.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/** Base of a data reader T with `static constexpr const char* RESOURCE` and
 *  `void read(const eng::XmlDoc&, const std::string& source)`. */
template <class T>
class LazyConf {
public:
    static T& instance() {
        if (T* p = ptr_.load(std::memory_order_acquire)) return *p;
        std::lock_guard<std::mutex> lock(mutex_);
        if (!owned_) {
            auto fresh = std::make_unique<T>();
            eng::XmlDoc doc;
            if (doc.loadResource(T::RESOURCE)) fresh->read(doc, T::RESOURCE);
            owned_ = std::move(fresh);
            ptr_.store(owned_.get(), std::memory_order_release);
        }
        return *owned_;
    }

    /** A reader of its own read from this XML text, the instance untouched (a test's World); source
     *  names it in messages. Malformed XML gives an empty reader, with a warning. */
    static std::unique_ptr<T> fromText(const std::string& xml, const std::string& source = "test data") {
        auto fresh = std::make_unique<T>();
        eng::XmlDoc doc;
        std::string err;
        if (doc.parse(xml, &err))
            fresh->read(doc, source);
        else
            eng::Log::warn(source + ": malformed XML: " + err);
        return fresh;
    }

    /** Replaces the instance with one read from this XML text (fromText); source names it in messages. */
    static T& loadFromText(const std::string& xml, const std::string& source = "test data") {
        std::unique_ptr<T> fresh = fromText(xml, source);
        std::lock_guard<std::mutex> lock(mutex_);
        retired_.push_back(std::move(owned_));
        owned_ = std::move(fresh);
        ptr_.store(owned_.get(), std::memory_order_release);
        return *owned_;
    }

    /** The next instance() reads the resource again (tests). */
    static void reset() {
        std::lock_guard<std::mutex> lock(mutex_);
        ptr_.store(nullptr, std::memory_order_release);
        retired_.push_back(std::move(owned_));
    }

private:
    static inline std::atomic<T*> ptr_{nullptr};
    static inline std::mutex mutex_;
    static inline std::unique_ptr<T> owned_;
    // Replaced instances are kept, not freed, so a reference taken before a
    // reset never dangles; only tests replace instances.
    static inline std::vector<std::unique_ptr<T>> retired_;
};
