#pragma once
// RewardData: a goods id and a count, the record in which every reward and every cost travels.
// In a config row and in stored JSON records: {"GoodsID": 1, "Count": 500}.
#include <nlohmann/json_fwd.hpp>

namespace framework {

struct RewardData {
  int GoodsID = 0;  // row id in the goods table
  int Count = 0;

  RewardData() = default;
  RewardData(int goodsId, int count) : GoodsID(goodsId), Count(count) {}

  // Count += ceil(Count x factor), in single precision: ToneUp(0.5f) on 3 gives 5.
  void ToneUp(float factor);
  void ChangeCount(int n) { Count += n; }

  bool operator==(const RewardData&) const = default;

  template <class V>
  void VisitFields(V& v) {
    v("GoodsID", GoodsID);
    v("Count", Count);
  }
};

void to_json(nlohmann::json& json, const RewardData& reward);
void from_json(const nlohmann::json& json, RewardData& reward);

}  // namespace framework
