/*
 * Moves int lists to and from player storage.
 */
#include "home/stored_list.h"

#include "framework/player_data_storage.h"

namespace home {

std::vector<int> ReadFixedList(std::string_view key, int length) {
  std::vector<int> list = framework::PlayerDataStorage::GetListState(key);
  // Nine stored entries against a length of 11 give eleven zeros, not a padded list; a longer list
  // is returned whole.
  if (static_cast<int>(list.size()) < length) return std::vector<int>(length, 0);
  return list;
}

void WriteList(std::string_view key, const std::vector<int>& list) {
  framework::PlayerDataStorage::SetListState(key, list);
}

}  // namespace home
