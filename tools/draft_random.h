// The draft's only source of chance: a seeded splitmix64 with its own uniform,
// noise and shuffle, so a seed gives the same season on every compiler (the
// standard distributions may differ between libraries).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tallyhawk::sample {

class DraftRandom {
 public:
  explicit DraftRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  // In [0, n).
  int below(int n) { return static_cast<int>(unit() * n); }
  // Bell-shaped with mean 0 and this standard deviation: the sum of four
  // uniforms, so no value lies beyond three and a half deviations.
  double noise(double spread) {
    constexpr double SCALE = 1.7320508075688772;  // sqrt(3): four uniforms have variance 1/3
    double sum = unit() + unit() + unit() + unit() - 2.0;
    return sum * SCALE * spread;
  }
  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[static_cast<std::size_t>(below(static_cast<int>(i)))]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace tallyhawk::sample
