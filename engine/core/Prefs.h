#pragma once
// Stored preferences: texts, integers and floats by key, kept in
// <data folder>/prefs.xml. Changes are written at the end of the frame they
// happen in (and by save()), always with an atomic replace. A damaged file
// gives empty preferences and a warning; it is kept aside as
// prefs.xml.damaged and replaced by the next successful save.
//
// A write that fails (a full or read-only disk) keeps the preferences in
// memory and warns once; the end of frame tries again after 1 s, then after
// pauses doubling to 60 s, and at once when a value changes again. The first
// write that succeeds after that is logged once. The first failure also raises
// onWriteFailed (the game tells the player); it is raised again only after a
// write has succeeded.

#include "engine/core/Event.h"

#include <string>

namespace eng {

/** The key-value store of the device. Main thread. */
class Prefs {
public:
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();

    /** The stored text, or def when the key is missing or holds another type. */
    static std::string getString(const std::string& key, const std::string& def = "");
    static int getInt(const std::string& key, int def = 0);
    static float getFloat(const std::string& key, float def = 0.0f);
    static void setString(const std::string& key, const std::string& value);
    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);

    /** Writes now when anything changed; false when the write failed (the old file stays). */
    static bool save();
    /** The end of a frame: writes what changed, unless an earlier write failed and neither its
     *  pause (real seconds) is over nor a value changed since. */
    static void saveDue(double realTime);
    /** Whether the last write failed (the values wait in memory). */
    static bool writeFailing();
    /** Raised on the main thread when a write fails after one that succeeded (so once per run of
     *  failures), outside the store's lock. */
    static inline Event<> onWriteFailed;
    /** Drops what is in memory and reads the file again (the data folder may have changed). */
    static void reload();
    /** Replaces what is in memory with the values of a preferences file's text (nothing is written);
     *  false, with empty preferences and the reason in error, when the text is not one. */
    static bool loadText(const std::string& text, std::string* error = nullptr);
    /** The preferences file's text for what is in memory. */
    static std::string toText();
    /** The file behind the store. */
    static std::string filePath();
};

}  // namespace eng
