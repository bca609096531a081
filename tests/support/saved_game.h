#pragma once
// A save written before the game starts, as a player's earlier sessions would have left it: stored
// values under their full keys ("PersistenceData_System.Int32_ChapterSystem_UnlockChapterNumber").
#include <string>
#include <utility>
#include <vector>

namespace test_support {

class TempDir;

using StoredInts = std::vector<std::pair<std::string, int>>;

// Writes the values into the preference store of the data folder; false when it cannot be opened.
bool WriteSave(const TempDir& data, const StoredInts& values);

// The values with the stored flags of the five home guide chains added, all played.
StoredInts WithGuideChainsDone(StoredInts values);

}  // namespace test_support
