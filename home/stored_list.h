#pragma once
// The home systems' fixed-length int lists (per-index flags, states and counters): a stored list
// shorter than its length is replaced by zeros, as the lists grew with the game.
#include <string_view>
#include <vector>

namespace home {

// The list under `key`, or `length` zeros when the stored one is shorter.
std::vector<int> ReadFixedList(std::string_view key, int length);
void WriteList(std::string_view key, const std::vector<int>& list);

}  // namespace home
