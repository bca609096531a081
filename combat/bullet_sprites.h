#pragma once
// The bullet sprites of the weapon rows: "Bullets/" + BulletResources, a sprite description read
// once and shared. A missing or empty name gives null (the bullet keeps the sprite it shows).
#include <memory>
#include <string>
#include <string_view>

#include "battle/weapon_data.h"

namespace engine {
class Sprite;
}

namespace combat {

class BulletSprites {
 public:
  static std::shared_ptr<engine::Sprite> Load(const battle::WeaponData& row);
  // A sprite description by its resource path ("Bullets/BubbleBullet"), read once and shared; null
  // (logged once) when it is missing.
  static std::shared_ptr<engine::Sprite> LoadPath(const std::string& path);
  // LoadPath(folder + name) ("MonsterBullets/", "SlimeOrb"), found again without building the path:
  // rows ask at every shot. An empty name gives null.
  static std::shared_ptr<engine::Sprite> LoadNamed(std::string_view folder, std::string_view name);
};

}  // namespace combat
