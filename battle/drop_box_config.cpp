/*
 * Decides when a wave's box drops stop and draws the rewards of the end-of-run chest, both from
 * config tables.
 */
#include "battle/drop_box_config.h"

#include "battle/att_group.h"
#include "engine/random.h"

namespace battle {

bool DropBoxConfig::IsFreezeProbability(int ownBox, int wave) const {
  if (All().empty()) return false;
  // Taking the last row is valid only after the empty test above; it stays in use for waves beyond
  // the table.
  const DropBoxData* row = &All().back();
  for (const DropBoxData& r : All()) {
    if (r.Wave == wave) {
      row = &r;
      break;
    }
  }
  const AttGroup* att = AttGroup::Instance();
  const int extra = att ? att->GetFreeAddBoxNum() : 0;
  // With MaxNum 3 and 1 extra box, drops freeze once 4 are owned.
  return ownBox >= row->MaxNum + extra;
}

std::vector<framework::RewardData> GameEndChestDataConfig::GetChest(bool isWin) const {
  std::vector<framework::RewardData> out;
  const GameEndChestData* row = GetConfigByID(isWin ? 1 : 2);
  if (!row) return out;
  for (const auto* list : {&row->OneCandidates, &row->TwoCandidates}) {
    if (list->empty()) continue;
    out.push_back((*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list->size())))]);
  }
  return out;
}

}  // namespace battle
