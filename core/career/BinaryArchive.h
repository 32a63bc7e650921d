#pragma once
// The binary archives of the slot file. Numbers are little-endian: 32-bit ints as zigzag LEB128
// varints, floats and doubles as their IEEE bytes, flags as one byte 0 or 1, texts and lists as a
// varint count followed by their bytes or entries, an absent record as byte 0 (present: 1 and the
// record). The reader checks every count against the bytes left, so a damaged or foreign payload
// fails cleanly and never makes it allocate more than the payload's size warrants.

#include "core/career/OrderedMap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

/** Writes records into a byte buffer through their serialise functions. The bytes go straight into
 *  the buffer's spare room through a cursor (appending byte by byte to the vector was most of a
 *  snapshot's time); the vector holds exactly the bytes written once finish() is called or the
 *  writer is gone. Between finish() and the next write the vector may be changed directly. */
class BinaryWriter {
public:
    static constexpr bool reading = false;
    explicit BinaryWriter(std::vector<uint8_t>& out) : out_(out) {}
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;
    ~BinaryWriter() { finish(); }

    /** Trims the vector to the bytes written so far and returns it; writing may go on afterwards. */
    std::vector<uint8_t>& finish() {
        out_.resize(written());
        cur_ = lim_ = nullptr;
        return out_;
    }

    /** The format version being written. */
    uint16_t version() const { return version_; }
    void setVersion(uint16_t v) { version_ = v; }

    template <class T>
    void field(const char*, T& v) {
        value(v);
    }

    void value(bool& v) { byte(v ? 1 : 0); }
    void value(int& v) { varint((static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31)); }
    void value(float& v) { raw(&v, 4); }
    void value(double& v) { raw(&v, 8); }
    void value(std::string& v) {
        varint(static_cast<uint32_t>(v.size()));
        raw(v.data(), v.size());
    }
    template <class T>
    void value(std::vector<T>& v) {
        varint(static_cast<uint32_t>(v.size()));
        for (auto& e : v) value(e);
    }
    template <class T>
    void value(std::optional<T>& v) {
        byte(v ? 1 : 0);
        if (v) value(*v);
    }
    template <class V>
    void value(OrderedMap<std::string, V>& m) {
        varint(static_cast<uint32_t>(m.size()));
        for (auto& [k, e] : m) {
            varint(static_cast<uint32_t>(k.size()));
            raw(k.data(), k.size());
            value(e);
        }
    }
    /** A record: its serialise function. */
    template <class T>
    void value(T& record) {
        serialize(*this, record);
    }

    void varint(uint32_t v) {
        if (lim_ - cur_ < 5) [[unlikely]]
            room(5);
        uint8_t* p = cur_;
        while (v >= 0x80) {
            *p++ = static_cast<uint8_t>(v | 0x80);
            v >>= 7;
        }
        *p++ = static_cast<uint8_t>(v);
        cur_ = p;
    }

private:
    size_t written() const { return cur_ ? static_cast<size_t>(cur_ - out_.data()) : out_.size(); }
    void byte(uint8_t b) {
        if (cur_ == lim_) [[unlikely]]
            room(1);
        *cur_++ = b;
    }
    void raw(const void* p, size_t n) {
        if (static_cast<size_t>(lim_ - cur_) < n) [[unlikely]]
            room(n);
        std::memcpy(cur_, p, n);  // the game runs on little-endian machines only
        cur_ += n;
    }
    /** Grows the vector so that at least n bytes fit after the cursor. */
    [[gnu::noinline]] void room(size_t n) {
        const size_t at = written();
        const size_t want = out_.capacity() >= at + n ? out_.capacity() : std::max<size_t>(256, 2 * (at + n));
        out_.resize(want);
        cur_ = out_.data() + at;
        lim_ = out_.data() + out_.size();
    }
    std::vector<uint8_t>& out_;
    uint8_t* cur_ = nullptr;  ///< where the next byte goes (null: nothing written since the last finish)
    uint8_t* lim_ = nullptr;
    uint16_t version_ = 0;
};

/** Reads records back from bytes through the same serialise functions. Stops at the first fault. */
class BinaryReader {
public:
    static constexpr bool reading = true;
    BinaryReader(const uint8_t* data, size_t size, uint16_t version) : p_(data), end_(data + size), version_(version) {}

    uint16_t version() const { return version_; }
    bool ok() const { return ok_; }
    /** What went wrong first (empty while ok). */
    const std::string& error() const { return error_; }
    size_t left() const { return static_cast<size_t>(end_ - p_); }
    bool atEnd() const { return p_ == end_; }

    template <class T>
    void field(const char* name, T& v) {
        if (!ok_) return;
        name_ = name;
        value(v);
    }

    void value(bool& v) {
        uint8_t b = 0;
        if (!byte(b)) return;
        if (b > 1) return fail("a flag that is neither 0 nor 1");
        v = b == 1;
    }
    void value(int& v) {
        uint32_t u = 0;
        if (!varint(u)) return;
        v = static_cast<int>((u >> 1) ^ (0u - (u & 1)));
    }
    void value(float& v) { raw(&v, 4); }
    void value(double& v) { raw(&v, 8); }
    void value(std::string& v) {
        uint32_t n = 0;
        if (!count(n)) return;
        v.assign(reinterpret_cast<const char*>(p_), n);
        p_ += n;
    }
    template <class T>
    void value(std::vector<T>& v) {
        uint32_t n = 0;
        if (!count(n)) return;
        v.clear();
        for (uint32_t i = 0; i < n && ok_; ++i) {
            T e{};
            value(e);
            v.push_back(std::move(e));
        }
    }
    template <class T>
    void value(std::optional<T>& v) {
        uint8_t b = 0;
        if (!byte(b)) return;
        if (b > 1) return fail("a presence mark that is neither 0 nor 1");
        v.reset();
        if (b == 1) {
            T e{};
            value(e);
            v = std::move(e);
        }
    }
    template <class V>
    void value(OrderedMap<std::string, V>& m) {
        uint32_t n = 0;
        if (!count(n)) return;
        m.clear();
        for (uint32_t i = 0; i < n && ok_; ++i) {
            std::string key;
            value(key);
            if (!ok_) return;
            if (m.contains(key)) return fail("a repeated key");
            value(m[key]);
        }
    }
    template <class T>
    void value(T& record) {
        serialize(*this, record);
    }

    bool varint(uint32_t& v) {
        v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            uint8_t b = 0;
            if (!byte(b)) return false;
            if (shift == 28 && (b & 0xF0)) return fail("a number out of range"), false;
            v |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;
    }

    void fail(const std::string& what) {
        if (!ok_) return;
        ok_ = false;
        error_ = what + (name_ ? std::string(" at field ") + name_ : std::string());
        p_ = end_;
    }

private:
    bool byte(uint8_t& b) {
        if (!ok_) return false;
        if (p_ == end_) return fail("the data ends early"), false;
        b = *p_++;
        return true;
    }
    /** A count of entries or bytes: each takes at least one byte, so it cannot exceed what is left. */
    bool count(uint32_t& n) {
        if (!varint(n)) return false;
        if (n > left()) return fail("a count larger than the bytes left"), false;
        return true;
    }
    void raw(void* out, size_t n) {
        if (!ok_) return;
        if (left() < n) return fail("the data ends early");
        std::memcpy(out, p_, n);
        p_ += n;
    }

    const uint8_t* p_;
    const uint8_t* end_;
    uint16_t version_;
    bool ok_ = true;
    const char* name_ = nullptr;
    std::string error_;
};
