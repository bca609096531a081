#include "home/chapter_system.h"

namespace home {

void ChapterSystem::Init() {
  SelectChapterNumber = std::make_unique<framework::PersistenceData<int>>("ChapterSystem_SelectChapterNumber", 0);
  UnlockChapterNumber = std::make_unique<framework::PersistenceData<int>>("ChapterSystem_UnlockChapterNumber", 0);
}

void ChapterSystem::PassLevel() {
  SelectChapterNumber->Value(SelectChapterNumber->Value() + 1);
  if (UnlockChapterNumber->Value() < SelectChapterNumber->Value())
    UnlockChapterNumber->Value(SelectChapterNumber->Value());
}

}  // namespace home
