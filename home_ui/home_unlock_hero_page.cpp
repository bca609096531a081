/*
 * Fills the hero announcement each time it is shown. OnShow resolves the template nodes on first
 * use, reads the hero from the first parameter, then sets the name text and the portrait and calls
 * LoadCharacter for the model. GetSprite and LoadCharacter both read _characterName, so the hero
 * has to be stored before either runs.
 */
#include "home_ui/home_unlock_hero_page.h"

#include <any>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization_manager.h"
#include "home/character_data.h"
#include "home_ui/hero_model_view.h"
#include "home_ui/home_ui_nodes.h"

namespace home_ui {

namespace {

// A hero given as a CharacterName or as its int value.
bool ReadHero(const std::any& value, framework::CharacterName& hero) {
  // The pointer form of any_cast yields null for another type instead of throwing, so both forms
  // can be tried in turn; hero stays untouched when neither fits.
  if (const auto* h = std::any_cast<framework::CharacterName>(&value)) hero = *h;
  else if (const auto* i = std::any_cast<int>(&value)) hero = static_cast<framework::CharacterName>(*i);
  else return false;
  return true;
}

}  // namespace

void HomeUnlockHeroPage::Deserialize(const nlohmann::json& data) {
  UIBase::Deserialize(data);
  _characterSprites.clear();
  // Entries are kept in the order of the list, because GetSprite finds a portrait by position
  // alone.
  if (auto it = data.find("characterSprites"); it != data.end() && it->is_array())
    for (const auto& desc : *it) _characterSprites.push_back(engine::Sprite::FromJson(desc));
}

void HomeUnlockHeroPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _image = FindNodeComponent<engine::ui::Image>(self, "_image");
  _characterNode = FindNode(self, "_characterNode");
  _heroName = FindNodeComponent<engine::ui::Text>(self, "_heroName");
}

void HomeUnlockHeroPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  if (params.empty() || !ReadHero(params[0], _characterName)) {
    engine::Console::Error("HomeUnlockHeroPage: opened without a hero");
    return;
  }
  const auto* first = home::CharacterDataConfig::Instance().GetCharacterData(_characterName, 1);
  // Without a data row the name is empty, but the tip text is still set.
  const std::string name = first ? framework::LocalizationManager::Instance().GetTextByTag(first->NameTag) : std::string();
  if (_heroName) _heroName->setText(framework::LocalizationManager::Instance().GetTextByTag("new_hero_tip", {name}));
  if (_image) {
    if (auto sprite = GetSprite()) _image->setSprite(sprite);
  }
  LoadCharacter();
}

std::shared_ptr<engine::Sprite> HomeUnlockHeroPage::GetSprite() const {
  // Hero value 3 uses index 2; value 0 gives -1 and therefore null, as does a value past the end
  // of the list.
  const int index = static_cast<int>(_characterName) - 1;
  if (index < 0 || index >= static_cast<int>(_characterSprites.size())) return nullptr;
  return _characterSprites[index];
}

void HomeUnlockHeroPage::LoadCharacter() {
  ShowHeroModel(_characterNode ? _characterNode->transform() : nullptr, _characterName, _characterObj);
}

}  // namespace home_ui
