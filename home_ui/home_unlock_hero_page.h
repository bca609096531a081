#pragma once
// HomeUnlockHeroPage (page 30): the announcement of a newly unlocked hero, queued by the hero system
// with the hero whenever one is unlocked: "new_hero_tip" with the hero's name, its portrait and its
// model. Closing it lets the page queue open its next page.
//
// Template nodes (named after the fields): "_image", "_characterNode", "_heroName"; the component's
// "characterSprites" lists one sprite description per hero, Normal first.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "framework/character_name.h"
#include "framework/ui_base.h"
#include "engine/ui/text.h"
#include "home/character_system.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace home_ui {

class HomeUnlockHeroPage : public framework::UIBase<home::CharacterSystem> {
 public:
  // params[0]: the hero (a CharacterName, or its int value).
  void OnShow(const framework::UIParams& params) override;
  // The portrait of _characterName; null for a hero without one.
  std::shared_ptr<engine::Sprite> GetSprite() const;
  void LoadCharacter();

  framework::CharacterName CharacterName() const { return _characterName; }
  engine::ui::Text* HeroName() const { return _heroName.Get(); }
  engine::GameObject* CharacterObj() const { return _characterObj.Get(); }

  void Deserialize(const nlohmann::json& data) override;

 private:
  void Resolve();

  framework::CharacterName _characterName = framework::CharacterName::Normal;
  engine::Ref<engine::GameObject> _characterObj;
  engine::Ref<engine::ui::Image> _image;
  engine::Ref<engine::GameObject> _characterNode;
  engine::Ref<engine::ui::Text> _heroName;
  std::vector<std::shared_ptr<engine::Sprite>> _characterSprites;  // by hero - 1
  bool _resolved = false;
};

}  // namespace home_ui
