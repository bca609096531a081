#pragma once
// Checks the data-table tests share: a text tag the string tables hold, a table that loads clean.
#include <gtest/gtest.h>

#include <string>

#include "engine/console.h"
#include "framework/localization_manager.h"
#include "framework/log_capture.h"

namespace table_checks {

inline bool HasText(const std::string& tag) {
  return framework::LocalizationManager::Instance().Model.FindText(tag) != nullptr;
}

// Reloads the table from the game's assets: rows, and neither an error nor a warning on the way.
template <class Table>
void ExpectCleanLoad() {
  Table::FreeInstance();
  LogCapture log;
  EXPECT_FALSE(Table::Instance().All().empty());
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
}

}  // namespace table_checks
