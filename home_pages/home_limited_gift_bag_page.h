#pragma once
// The limited bundle pages (store rows of StoreDataConfig):
//   HomeLimitedGiftBagPage (page 15)  one of the three limited hero bags (201 SingleArm, 202
//                                     MechanicalExpert, 203 Berserker): its goods, the time left, the
//                                     hero's details, a trial run with the hero, and the claim
//                                     (source "Push bag", Buy), after which the next bag is offered;
//   HomeLimitedEquipBagPage (page 18) the equipment bundle of row 204 (no code path opens it).
// Opened with another bag id (0 once every bag is claimed) the hero page shows no offer and closes
// at once.
//
// Template nodes: the hero page "_content", "_heroImage", "_maskButton", "_shopButton",
// "_heroInfoButton", "_trailButton", "_littleHero", "_time", "_heroName", "_heroInfoName",
// "_heroInfo", "_heroInfoNode", "_specialCloseButton"; the equipment page "_maskButton", "_content",
// "_shopButton", "_timeCountDown".
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/character_name.h"
#include "framework/persistence_data.h"
#include "framework/ui_base.h"
#include "home/limited_gift_system.h"
#include "home/store_data.h"
#include "home_pages/page_kit.h"

namespace home {
struct CharacterData;
}

namespace home_pages {

// The hero of a bag (Null for another id).
framework::CharacterName BagHero(int bagId);
// "time_remaining:{hours}h {minutes}m" of the seconds left (hours of the day, 0-23).
std::string LimitedBagTimeText(int seconds);

class HomeLimitedGiftBagPage : public framework::UIBase<home::LimitedGiftSystem> {
 public:
  // args [int bag id].
  void OnShow(const framework::UIParams& params) override;
  void SpecialClose();
  void SetCountDownTime(int old, int value);
  void Shop();
  void OpenHeroInfo();
  void HeroTrail();

  const home::StoreData* Data() const { return _data; }
  framework::CharacterName Hero() const { return _characterName; }
  bool IsOpenHeroInfo() const { return _isOpenHeroInfo; }
  engine::ui::Text* TimeText() const { return _time.Get(); }
  engine::GameObject* HeroInfoNode() const { return _heroInfoNode.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Resolve();
  bool _resolved = false;
  bool _noOffer = false;
  bool _leaving = false;
  const home::StoreData* _data = nullptr;
  const home::CharacterData* _characterData = nullptr;
  bool _isOpenHeroInfo = false;
  framework::CharacterName _characterName = framework::CharacterName::Normal;
  framework::PersistenceData<int>* _countDownTime = nullptr;
  framework::PersistenceData<bool>* _isShop = nullptr;
  uint64_t _countDownToken = 0;
  engine::Ref<engine::GameObject> _content, _heroInfoNode;
  engine::Ref<engine::ui::Image> _heroImage, _littleHero;
  engine::Ref<engine::ui::Button> _maskButton, _shopButton, _heroInfoButton, _trailButton, _specialCloseButton;
  engine::Ref<engine::ui::Text> _time, _heroName, _heroInfoName, _heroInfo;
  ButtonBindings _buttons;
};

class HomeLimitedEquipBagPage : public framework::UIBase<home::LimitedGiftSystem> {
 public:
  static constexpr int kStoreRow = 204;

  void OnShow(const framework::UIParams& params) override;
  void OnBind() override;
  void OnUnbind() override;
  void Shop();
  const home::StoreData* Data() const { return _data; }

 private:
  void Resolve();
  bool _resolved = false;
  const home::StoreData* _data = nullptr;
  engine::Ref<engine::GameObject> _content;
  engine::Ref<engine::ui::Button> _maskButton, _shopButton;
  ButtonBindings _buttons;
};

}  // namespace home_pages
