#pragma once
// A preference store in a fresh temp folder, installed as the active store while the object lives.
// Reopen() closes the file and opens it again, as a restart of the game would.
#include <memory>
#include <string>

#include "engine/preference_store.h"
#include "support/engine_fixture.h"

namespace test_support {

class TempStore {
 public:
  TempStore();
  ~TempStore();
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;

  engine::PreferenceStore& Store() { return *store_; }
  const std::string& Path() const { return path_; }
  const TempDir& Dir() const { return dir_; }
  // Commits, closes, and opens the same file in a new store object.
  void Reopen();

 private:
  TempDir dir_;
  std::string path_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace test_support
