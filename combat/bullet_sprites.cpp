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

struct Cache {
  std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
};

engine::ContextSlot<Cache>& Slot() {
  static engine::ContextSlot<Cache> slot;
  return slot;
}

}  // namespace

std::shared_ptr<engine::Sprite> BulletSprites::Load(const battle::WeaponData& row) {
  if (row.BulletResources.empty()) return nullptr;
  return LoadPath(row.BulletResourcePath());
}

std::shared_ptr<engine::Sprite> BulletSprites::LoadPath(const std::string& path) {
  if (path.empty()) return nullptr;
  Cache& cache = Slot().Require([](engine::Engine&) { return std::make_unique<Cache>(); });
  auto it = cache.sprites.find(path);
  if (it != cache.sprites.end()) return it->second;
  std::shared_ptr<engine::Sprite> sprite;
  if (auto doc = engine::Resources::LoadJson(path)) {
    sprite = engine::Sprite::FromJson(*doc);
  } else {
    engine::Console::Error("No bullet sprite " + path);
  }
  cache.sprites.emplace(path, sprite);
  return sprite;
}

}  // namespace combat
