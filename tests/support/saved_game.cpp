/*
 * Puts integer settings into a data folder's preference store, opened at its default path and
 * closed again so that a game started on the folder can read them.
 */
#include "support/saved_game.h"

#include "engine/preference_store.h"
#include "support/engine_fixture.h"

namespace test_support {

bool WriteSave(const TempDir& data, const StoredInts& values) {
  engine::PreferenceStore store;
  if (!store.Open(engine::PreferenceStore::DefaultPath(data.str()))) return false;
  // A key listed twice ends with its later value.
  for (const auto& [key, value] : values) store.SetInt(key, value);
  store.Close();
  return true;
}

StoredInts WithGuideChainsDone(StoredInts values) {
  for (const char* chain : {"A", "B", "C", "D", "E"})
    values.emplace_back(std::string("PersistenceData_System.Boolean_HomeGuide_Chain") + chain + "_Done", 1);
  return values;
}

}  // namespace test_support
