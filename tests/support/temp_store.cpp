/*
 * Keeps a preference store active on one temporary path, which Reopen closes and opens again.
 */
#include "support/temp_store.h"

namespace test_support {

TempStore::TempStore() : path_(engine::PreferenceStore::DefaultPath(dir_.str())) { Reopen(); }

TempStore::~TempStore() {
  engine::PreferenceStore::SetActive(nullptr);
  store_.reset();
}

void TempStore::Reopen() {
  // Deactivated before the reset, so the active pointer doesn't outlive its store.
  engine::PreferenceStore::SetActive(nullptr);
  store_.reset();  // closing commits
  store_ = std::make_unique<engine::PreferenceStore>();
  store_->Open(path_);
  engine::PreferenceStore::SetActive(store_.get());
}

}  // namespace test_support
