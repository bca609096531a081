#pragma once
// Config tables: one JSON asset per table class, assets/config/<R's class name>.json, holding a
// list of rows in table order, each an object with the row class's field names:
//
//   // goods_config.h
//   struct GoodsData : IConfig {
//     int GoodsID = 0;
//     std::string Name;
//     int Quality = 0;
//     int ID() const override { return GoodsID; }
//     CONFIG_FIELDS(GoodsID, Name, Quality)
//   };
//   class GoodsConfig : public ScriptableConfigGroup<GoodsData, GoodsConfig> {};
//
//   // config/GoodsConfig.json:  [ {"GoodsID": 1, "Name": "coin", "Quality": 1}, ... ]
//
//   if (const GoodsData* row = GoodsConfig::Instance().GetConfigByID(1)) ...
//
// A two-variant table derives from ScriptableABConfigGroup; its assets are <R> and <R>_B, and
// the tables in use read the B variant:
//   class ChapterDataConfig : public ScriptableABConfigGroup<ChapterData, ChapterDataConfig> {
//    public:
//     static const ChapterDataConfig& Instance() { return GetInstance(true); }
//   };
//
// Loading (once, on first access; the table is then kept):
// - a missing asset, or one that is not a JSON list: the warning
//   "No instance of <R> found, using default values" and an empty table (OnCreate runs on it);
// - a null row: "ScriptableConfigGroup [<asset>]'s <i> item is null." and the row is left out;
// - a row that does not parse: reported by file and row, left out; the other rows load;
// - a repeated id: "<T's full name> config with same ID: <id>", the first row keeps the id.
// The id map is built here once, not on every access.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/config_reader.h"
#include "framework/type_name.h"

namespace framework {

// A config row: every row has an id, unique within its table.
struct IConfig {
  virtual ~IConfig() = default;
  virtual int ID() const = 0;
};

template <class T>
concept ConfigRow = std::is_default_constructible_v<T> && std::is_move_constructible_v<T> &&
                    HasConfigFields<T> && requires(const T& row) {
                      { row.ID() } -> std::convertible_to<int>;
                    };

namespace detail {

// Reads the rows of config/<assetName>: calls readRow once per non-null row in table order (the
// callback keeps the row when the reader is Ok) and logs null and unparsable rows. False when the
// asset is missing or is not a list.
bool LoadConfigRows(std::string_view assetName, const std::function<void(ConfigReader&)>& readRow);
void ReportDuplicateId(std::string_view rowClass, int id);
void ReportMissingId(int id);

}  // namespace detail

// The rows and the id lookup shared by both table bases.
template <ConfigRow T>
class ConfigGroupBase {
 public:
  virtual ~ConfigGroupBase() = default;

  // The row with that id, or null with an error message.
  const T* GetConfigByID(int id) const {
    const T* row = Find(id);
    if (!row) detail::ReportMissingId(id);
    return row;
  }

  // True and the row when present; false otherwise, silently.
  bool TryGetConfigByID(int id, const T*& row) const {
    row = Find(id);
    return row != nullptr;
  }

  // The rows in table order (rows that did not load are not in it).
  const std::vector<T>& All() const { return _configs; }

 protected:
  // Runs on a default (empty) table made because the asset is missing.
  virtual void OnCreate() {}
  // Hook for tables that prepare derived data; the base never runs it.
  virtual void OnInit() {}
  // Runs once on the rows of a found asset, before the id map is built: a table checks (and may
  // clamp) values that the game could not run with, logging each by table and row.
  virtual void OnLoaded(std::string_view assetName, std::vector<T>& rows) {
    (void)assetName;
    (void)rows;
  }

  template <class R>
  static std::unique_ptr<R> LoadTable(std::string_view assetName, std::string_view className) {
    auto table = std::make_unique<R>();
    ConfigGroupBase& base = *table;
    const bool found = detail::LoadConfigRows(assetName, [&](ConfigReader& reader) {
      T row{};
      reader.Read(row);
      if (reader.Ok()) base._configs.push_back(std::move(row));
    });
    if (!found) {
      base._configs.clear();
      detail::WarnNoInstance(className);
      base.OnCreate();
    } else {
      base.OnLoaded(assetName, base._configs);
    }
    base.BuildIdMap();
    return table;
  }

 private:
  const T* Find(int id) const {
    const auto it = _idToConfig.find(id);
    return it == _idToConfig.end() ? nullptr : &_configs[it->second];
  }

  void BuildIdMap() {
    _idToConfig.clear();
    for (size_t i = 0; i < _configs.size(); ++i) {
      const int id = _configs[i].ID();
      if (!_idToConfig.emplace(id, i).second) detail::ReportDuplicateId(TypeName<T>(), id);
    }
  }

  std::vector<T> _configs;
  std::unordered_map<int, size_t> _idToConfig;  // id -> index in _configs
};

// A table loaded from config/<R's class name>.
template <ConfigRow T, class R>
class ScriptableConfigGroup : public ConfigGroupBase<T> {
 public:
  static const R& Instance() {
    if (!cachedInstance) {
      cachedInstance = ConfigGroupBase<T>::template LoadTable<R>(ShortTypeName<R>(), ShortTypeName<R>());
    }
    return *cachedInstance;
  }

  // Unloads the table; the next Instance loads it again (tests; the game keeps its tables).
  static void FreeInstance() { cachedInstance.reset(); }

 private:
  static inline std::unique_ptr<R> cachedInstance;
};

// A table with an A asset config/<R> and a B asset config/<R>_B, chosen by the caller.
template <ConfigRow T, class R>
class ScriptableABConfigGroup : public ConfigGroupBase<T> {
 public:
  static const R& GetInstance(bool useB) {
    std::unique_ptr<R>& cache = useB ? cachedInstanceB : cachedInstanceA;
    if (!cache) {
      const std::string asset = std::string(ShortTypeName<R>()) + (useB ? "_B" : "");
      cache = ConfigGroupBase<T>::template LoadTable<R>(asset, ShortTypeName<R>());
    }
    return *cache;
  }

  // Unloads both variants, B first.
  static void FreeInstance() {
    cachedInstanceB.reset();
    cachedInstanceA.reset();
  }

 private:
  static inline std::unique_ptr<R> cachedInstanceA;
  static inline std::unique_ptr<R> cachedInstanceB;
};

}  // namespace framework
