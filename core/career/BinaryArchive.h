#pragma once
// The binary archives of the slot file. Numbers are little-endian: 32-bit ints as zigzag LEB128
// varints, floats and doubles as their IEEE bytes, flags as one byte 0 or 1, texts and lists as a
// varint count followed by their bytes or entries, an absent record as byte 0 (present: 1 and the
// record). The reader checks every count against the bytes left, so a damaged or foreign payload
// fails cleanly and never makes it allocate more than the payload's size warrants.

#include "core/career/OrderedMap.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

/** Writes records into a byte buffer through their serialise functions. */
class BinaryWriter {
public:
    static constexpr bool reading = false;
    explicit BinaryWriter(std::vector<uint8_t>& out) : out_(out) {}

    /** The format version being written. */
    uint16_t version() const { return version_; }
    void setVersion(uint16_t v) { version_ = v; }

    template <class T>
    void field(const char*, T& v) {
        value(v);
    }

    void value(bool& v) { out_.push_back(v ? 1 : 0); }
    void value(int& v) { varint((static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31)); }
    void value(float& v) { raw(&v, 4); }
    void value(double& v) { raw(&v, 8); }
    void value(std::string& v) {
        varint(static_cast<uint32_t>(v.size()));
        out_.insert(out_.end(), v.begin(), v.end());
    }
    template <class T>
    void value(std::vector<T>& v) {
        varint(static_cast<uint32_t>(v.size()));
        for (auto& e : v) value(e);
    }
    template <class T>
    void value(std::optional<T>& v) {
        out_.push_back(v ? 1 : 0);
        if (v) value(*v);
    }
    template <class V>
    void value(OrderedMap<std::string, V>& m) {
        varint(static_cast<uint32_t>(m.size()));
        for (auto& [k, e] : m) {
            std::string key = k;
            value(key);
            value(e);
        }
    }
    /** A record: its serialise function. */
    template <class T>
    void value(T& record) {
        serialize(*this, record);
    }

    void varint(uint32_t v) {
        while (v >= 0x80) {
            out_.push_back(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        out_.push_back(static_cast<uint8_t>(v));
    }

private:
    void raw(const void* p, size_t n) {
        uint8_t b[8];
        std::memcpy(b, p, n);  // the game runs on little-endian machines only
        out_.insert(out_.end(), b, b + n);
    }
    std::vector<uint8_t>& out_;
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
