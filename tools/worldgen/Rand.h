#pragma once
// The generator's own seeded random source (splitmix64), so the world it
// writes depends on nothing but its seed and its own code.

#include <cstdint>
#include <string>
#include <vector>

namespace worldgen {

/** A small deterministic generator. */
class Rand {
public:
    explicit Rand(uint64_t seed) : s_(seed) {}
    uint64_t next() {
        uint64_t z = (s_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    /** 0 .. n-1 (0 when n <= 0). */
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
    /** lo .. hi, both ends possible. */
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    /** 0 .. 1. */
    double unit() { return static_cast<double>(next() >> 11) / static_cast<double>(1ULL << 53); }
    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[static_cast<size_t>(below(static_cast<int>(v.size())))];
    }
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(below(static_cast<int>(i)))]);
    }

private:
    uint64_t s_;
};

}  // namespace worldgen
