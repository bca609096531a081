// The config reader on hostile documents: any JSON fills a row of every supported kind of field (or
// refuses it) without crashing, and chapter rows pass the chapter table's own checks.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/chapter_data.h"
#include "framework/config_reader.h"
#include "fuzz_quiet.h"

namespace {

enum class Kind { A = 0, B = 3 };

struct Inner {
  int Id = 0;
  std::vector<float> Values;
  CONFIG_FIELDS(Id, Values)
};

struct EveryKind {
  bool Flag = false;
  int Count = 0;
  int64_t Big = 0;
  float Ratio = 0;
  double Exact = 0;
  std::string Name;
  Kind Type = Kind::A;
  std::optional<int> Maybe;
  std::vector<std::string> Tags;
  std::vector<Inner> Items;
  CONFIG_FIELDS(Flag, Count, Big, Ratio, Exact, Name, Type, Maybe, Tags, Items)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::QuietConsole(), true);
  (void)quiet;
  const nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
  if (document.is_discarded()) return 0;
  const nlohmann::json rows = document.is_array() ? document : nlohmann::json::array({document});
  std::vector<battle::ChapterData> chapters;
  for (const nlohmann::json& row : rows) {
    {
      framework::ConfigReader reader(row, "fuzz row");
      EveryKind value;
      reader.Read(value);
    }
    framework::ConfigReader reader(row, "fuzz chapter");
    battle::ChapterData chapter;
    reader.Read(chapter);
    if (reader.Ok()) chapters.push_back(std::move(chapter));
  }
  battle::CheckChapterRows("fuzz", chapters);
  for (const battle::ChapterData& chapter : chapters) (void)chapter.Waves.size();
  return 0;
}
