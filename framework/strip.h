#pragma once
// List rows. Strip<> is the base of every row; rows filled by methods of their own derive from it
// directly. Strip<T> rows are filled from one record by the screen that creates them:
//
//   class GoodsStrip : public Strip<RewardData> {
//     void OnInit(const RewardData& data, const StripParams& params) override {
//       Strip::OnInit(data, params);   // stores Data
//       ...fill texts and images...
//     }
//   };
#include <any>
#include <vector>

#include "engine/object.h"

namespace framework {

// Untyped extra values whose meaning each row defines.
using StripParams = std::vector<std::any>;

template <class T = void>
class Strip;

// The base of every list row (no members).
template <>
class Strip<void> : public engine::Component {
 protected:
  Strip() = default;
};

// A row that shows one record of type T.
template <class T>
class Strip : public Strip<void> {
 public:
  // The record this row shows.
  T Data{};

  // Stores data; rows override it to fill themselves (and store Data, or call this first).
  virtual void OnInit(const T& data, const StripParams& params) {
    (void)params;
    Data = data;
  }
};

}  // namespace framework
