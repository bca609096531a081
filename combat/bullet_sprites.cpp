/*
 * Finds bullet sprites through two caches held together in one engine context slot, one keyed by
 * full path and one by folder, then name. Load passes a weapon row's folder and sprite name to
 * LoadNamed, which on a miss joins them and asks LoadPath, where the JSON is read.
 */
#include "combat/bullet_sprites.h"

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"

namespace combat {
namespace {

using ByName = std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>>;

struct Cache {
  std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
  std::map<std::string, ByName, std::less<>> named;  // LoadNamed's answers by folder, then name
};

engine::ContextSlot<Cache>& Slot() {
  static engine::ContextSlot<Cache> slot;
  return slot;
}

Cache& TheCache() {
  return Slot().Require([](engine::Engine&) { return std::make_unique<Cache>(); });
}

}  // namespace

std::shared_ptr<engine::Sprite> BulletSprites::Load(const battle::WeaponData& row) {
  return LoadNamed(battle::WeaponData::kBulletFolder, row.BulletResources);
}

std::shared_ptr<engine::Sprite> BulletSprites::LoadNamed(std::string_view folder, std::string_view name) {
  if (name.empty()) return nullptr;
  auto& named = TheCache().named;
  auto in = named.find(folder);
  if (in == named.end()) in = named.emplace(std::string(folder), ByName{}).first;
  ByName& byName = in->second;
  // The transparent std::less<> lets find compare the string_view as it is; strings are built just
  // for the first request of a folder or name.
  auto it = byName.find(name);
  if (it == byName.end()) it = byName.emplace(std::string(name), LoadPath(std::string(folder) + std::string(name))).first;
  return it->second;
}

std::shared_ptr<engine::Sprite> BulletSprites::LoadPath(const std::string& path) {
  if (path.empty()) return nullptr;
  Cache& cache = TheCache();
  auto it = cache.sprites.find(path);
  if (it != cache.sprites.end()) return it->second;
  std::shared_ptr<engine::Sprite> sprite;
  if (auto doc = engine::Resources::LoadJson(path)) {
    sprite = engine::Sprite::FromJson(*doc);
  } else {
    engine::Console::Error("No bullet sprite " + path);
  }
  // Null is stored as well, so a path that failed to load is found here next time and neither read
  // nor logged again.
  cache.sprites.emplace(path, sprite);
  return sprite;
}

}  // namespace combat
