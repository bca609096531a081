#pragma once
// ChapterSystem: chapter progress. The chapter chosen on the home screen is the next run's chapter;
// the highest unlocked chapter stays 0 until the first battle ends, which sends a new player from
// the loading scene straight into the first battle.
#include <memory>

#include "framework/persistence_data.h"
#include "framework/quil_system.h"

namespace home {

class ChapterSystem : public framework::QuilSystem {
 public:
  void Init() override;
  void Destroy() override {}

  // Made by Init.
  std::unique_ptr<framework::PersistenceData<int>> SelectChapterNumber;  // "ChapterSystem_SelectChapterNumber"
  std::unique_ptr<framework::PersistenceData<int>> UnlockChapterNumber;  // "ChapterSystem_UnlockChapterNumber"

  // The selected chapter moves on by one, and the unlocked chapter follows it when it was below.
  void PassLevel();
};

}  // namespace home
