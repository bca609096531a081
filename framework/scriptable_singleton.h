#pragma once
// ScriptableSingleton<T>: one settings asset, loaded on first access from
// assets/config/<T's class name>.json (the class name without namespaces):
//
//   class LogSwitcher : public ScriptableSingleton<LogSwitcher> {
//    public:
//     bool Open = true;
//     CONFIG_FIELDS(Open)
//   };
//   if (LogSwitcher::Instance().Open) ...
//
// The fields are read as ConfigReader describes. When the asset is missing or refused (invalid
// JSON, a value of the wrong kind: logged with the file and the field), the warning
// "No instance of <T> found, using default values" is written and a default T is used. Either way
// HandleOnEnable runs once on the instance that is kept.
#include <functional>
#include <memory>
#include <string_view>

#include "framework/config_reader.h"
#include "framework/type_name.h"

namespace framework {
namespace detail {

// Reads config/<className> into the object through read; false (with the reasons logged) when the
// asset is missing or refused.
bool LoadSettingsAsset(std::string_view className, const std::function<void(ConfigReader&)>& read);

}  // namespace detail

template <class T>
class ScriptableSingleton {
 public:
  static T& Instance() {
    if (!cachedInstance) {
      auto loaded = std::make_unique<T>();
      const bool ok = detail::LoadSettingsAsset(ShortTypeName<T>(), [&](ConfigReader& r) { r.Read(*loaded); });
      if (!ok) {
        detail::WarnNoInstance(ShortTypeName<T>());
        loaded = std::make_unique<T>();  // nothing half-read is kept
      }
      cachedInstance = std::move(loaded);
      static_cast<ScriptableSingleton&>(*cachedInstance).HandleOnEnable();
    }
    return *cachedInstance;
  }

  // Drops the loaded asset; the next Instance loads it again (tests; the game never unloads).
  static void FreeInstance() { cachedInstance.reset(); }

  virtual ~ScriptableSingleton() = default;

 protected:
  virtual void HandleOnEnable() {}

 private:
  static inline std::unique_ptr<T> cachedInstance;
};

}  // namespace framework
