/*
 * Reads the rows of a table asset for the templates in the header and words their log messages.
 * LoadConfigRows wraps a row in its own ConfigReader, lets the callback fill and keep it, and then
 * logs what the reader collected.
 */
#include "framework/config_group.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/resources.h"

namespace framework::detail {

bool LoadConfigRows(std::string_view assetName, const std::function<void(ConfigReader&)>& readRow) {
  const std::string path = std::string(kConfigFolder) + std::string(assetName);
  const auto document = engine::Resources::LoadJson(path);
  // Nothing is logged here; LoadTable warns when it gets false.
  if (!document) return false;
  const std::string file = ConfigAssetDisplayName(path);
  if (!document->is_array()) {
    engine::Console::Error(file + ": expected a list of rows");
    return false;
  }
  // The first rows' problems are each reported; past them a table that is broken throughout (a
  // hundred thousand bad rows) is summed up in one line instead of a line a row.
  constexpr size_t kReportedRows = 20;
  // Null rows, rows with errors and rows with warnings share one allowance: of 25 bad rows, 20 are
  // reported and the last 5 only counted.
  size_t problemRows = 0, unlistedErrors = 0, unlistedWarnings = 0;
  for (size_t i = 0; i < document->size(); ++i) {
    const nlohmann::json& row = (*document)[i];
    if (row.is_null()) {
      if (++problemRows > kReportedRows) {
        ++unlistedErrors;
        continue;
      }
      engine::Console::Error("ScriptableConfigGroup [" + std::string(assetName) + "]'s " + std::to_string(i) +
                             " item is null.");
      continue;
    }
    // A fresh reader per row keeps one row's errors from refusing the next.
    ConfigReader reader(row, file + " row " + std::to_string(i));
    // Must come before the checks below, since the callback does the reading that fills the
    // reader's lists.
    readRow(reader);
    if (reader.Warnings().empty() && reader.Ok()) continue;
    if (++problemRows > kReportedRows) {
      (reader.Ok() ? unlistedWarnings : unlistedErrors) += 1;
      continue;
    }
    for (const auto& warning : reader.Warnings()) engine::Console::Warning(reader.Where() + ": " + warning);
    if (!reader.Ok()) {
      std::string text = reader.Where() + ": ";
      for (const auto& error : reader.Errors()) text += error + "; ";
      engine::Console::Error(text + "the row is left out");
    }
  }
  if (unlistedErrors > 0)
    engine::Console::Error(file + ": " + std::to_string(unlistedErrors) + " more row(s) left out for their errors, " +
                           "not listed one by one");
  if (unlistedWarnings > 0)
    engine::Console::Warning(file + ": " + std::to_string(unlistedWarnings) + " more row(s) with warnings, not listed");
  // True even if no row loaded, so LoadTable then runs OnLoaded and not OnCreate.
  return true;
}

void ReportDuplicateId(std::string_view rowClass, int id) {
  engine::Console::Error(std::string(rowClass) + " config with same ID: " + std::to_string(id));
}

void ReportMissingId(int id) {
  engine::Console::Error("Get not exist goods in CollectionSystemModel id:" + std::to_string(id));
}

}  // namespace framework::detail
