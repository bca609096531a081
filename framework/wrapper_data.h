#pragma once
// Observable values that the game's models are made of.
//
// WrapperData<T>: a value raising OnValueChange(old, new) whenever a write changes it.
// WrapperAdditionData<T>: an int stat made of a base, an addition and a cap; Value is the smaller
// of base + addition and the cap. While FixPercentage is not 0, every base change also enters the
// fix value, and the addition becomes FixPercentage % of it (rounded half to even).
// Events are raised after the new state is in place, so handlers read the new value.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "framework/event.h"
#include "framework/math_helpers.h"

namespace framework {

template <class T>
class WrapperData {
  T _value;  // first: readers of the value need not reach past the event

 public:
  explicit WrapperData(T initial = T{}) : _value(initial) {}

  const T& Value() const { return _value; }
  // Raises OnValueChange(old, v) when v differs from the current value.
  void Value(T v) {
    if (v == _value) return;
    T old = _value;
    _value = v;
    OnValueChange.Invoke(old, _value);
  }
  // Sets the value without an event.
  void ResetValue(T v) { _value = v; }

  Event<T, T> OnValueChange;
};

// Only int stats exist in the game; any other type is refused when the program is built.
template <class T = int>
class WrapperAdditionData {
  static_assert(std::is_same_v<T, int>, "WrapperAdditionData not support this type");

 public:
  WrapperAdditionData(T base, T maxValue) : _maxValue(maxValue), _baseValue(base) {}

  // min(Base + Addition, MaxValue); computed on each read, never stored.
  T Value() const {
    const int64_t sum = int64_t{_baseValue} + _valueAddition;
    return static_cast<T>(std::clamp<int64_t>(sum, std::numeric_limits<T>::min(), _maxValue));
  }

  T Base() const { return _baseValue; }
  // Raises OnValueChange(old value, new value) whenever the base changes, even when the capped
  // value stays the same.
  void Base(T v) {
    if (v == _baseValue) return;
    const T old = Value();
    const T oldBase = _baseValue;
    _baseValue = v;
    if (FixPercentage != 0) {
      _valueFixValue = Saturate(int64_t{_valueFixValue} + (int64_t{v} - oldBase));
      const float a = static_cast<float>(_valueFixValue) * static_cast<float>(FixPercentage) * 0.01f;
      _valueAddition = MathHelpers::RoundToInt(a);
    }
    OnValueChange.Invoke(old, Value());
  }

  T Addition() const { return _valueAddition; }
  T MaxValue() const { return _maxValue; }
  // Changes the cap without an event, even when Value changes by it.
  void SetMaxValue(T v) { _maxValue = v; }
  // The accumulated base changes made while FixPercentage was not 0.
  T FixValue() const { return _valueFixValue; }

  // Sets the base without an event; the fix value and the addition stay.
  void ResetValue(T v) { _baseValue = v; }

  // Copies base, addition, fix value and FixPercentage; other's cap and subscribers stay.
  void CopyTo(WrapperAdditionData& other) const {
    other._baseValue = _baseValue;
    other._valueAddition = _valueAddition;
    other._valueFixValue = _valueFixValue;
    other.FixPercentage = FixPercentage;
  }

  // Percentage of later base changes added on top of the base; writing it recomputes nothing.
  int FixPercentage = 0;
  Event<T, T> OnValueChange;

 private:
  static T Saturate(int64_t v) {
    return static_cast<T>(std::clamp<int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }

  T _maxValue;
  T _baseValue;
  T _valueAddition = 0;
  T _valueFixValue = 0;
};

}  // namespace framework
