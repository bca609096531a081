#pragma once
// Randomizer<T>: one element of a list, drawn uniformly or by weights from the engine's shared
// generator.
//
//   Randomizer<int> r;
//   r.ResetElements({10, 20, 30}, std::vector<int>{1, 0, 3});   // 20 is never drawn
//   int pick = r.Get();
//
// A weighted picker keeps the cumulative upper bound of each element's share of [0, 1]; the last
// bound is exactly 1. A draw r in [0, 1] picks element 0 when r <= b0, else the first i with
// b(i-1) < r <= b(i).
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/console.h"
#include "engine/random.h"

namespace framework {

template <class T>
class Randomizer {
 public:
  Randomizer() = default;
  Randomizer(const std::vector<T>& elements, const std::vector<float>& probabilities) {
    ResetElements(elements, probabilities);
  }

  const std::vector<T>& Elements() const { return _elements; }
  // Cumulative bounds of a weighted picker; empty for a uniform one.
  const std::vector<float>& Probabilities() const { return _probabilityBounds; }
  bool IsEven() const { return _isEven; }

  // Uniform choice over a copy of elements.
  void ResetElements(const std::vector<T>& elements) {
    _elements = elements;
    _probabilityBounds.clear();
    _isEven = true;
  }

  void ResetElements(const std::vector<T>& elements, const std::vector<int>& weights) {
    std::vector<float> w(weights.begin(), weights.end());
    ResetElements(elements, w);
  }

  // Weighted choice; lists of different lengths are refused and leave the picker as it was.
  void ResetElements(const std::vector<T>& elements, const std::vector<float>& weights) {
    if (elements.size() != weights.size()) {
      engine::Console::Error("Count of probabilities should be equal to count of elements");
      return;
    }
    float sum = 0;
    for (float w : weights) sum += w;
    _elements = elements;
    _isEven = false;
    _probabilityBounds.assign(weights.size(), 0.0f);
    float bound = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
      bound = (i == 0) ? weights[0] / sum : bound + weights[i] / sum;
      _probabilityBounds[i] = bound;
    }
    if (weights.size() > 1) _probabilityBounds.back() = 1.0f;
  }

  // No element: T{} without a draw. One element: it, without a draw.
  T Get() const {
    const size_t n = _elements.size();
    if (n == 0) return T{};
    if (n == 1) return _elements[0];
    if (_isEven) return _elements[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(n)))];
    const float r = engine::Random::Value();
    // Weights that sum to 0 leave the bounds NaN: no comparison holds and we fall through.
    if (r <= _probabilityBounds[0]) return _elements[0];
    for (size_t i = 1; i < n; ++i) {
      if (_probabilityBounds[i - 1] < r && r <= _probabilityBounds[i]) return _elements[i];
    }
    engine::Console::Error("Code should never run here");
    return T{};
  }

 private:
  std::vector<T> _elements;
  std::vector<float> _probabilityBounds;
  bool _isEven = true;
};

}  // namespace framework
