#pragma once
// The battle's floating texts: numbers and words rising from a hit monster, a chest or the hero,
// and the gain tips of coins, crystals and attributes. They hold no rules; the run's logic calls
// InGameTipTextUI, which takes its texts from the battle pools:
//   "HeartText"        number texts (any IFloatingText)   lifetime 1.2 s
//   "InfoText"         word texts (any IFloatingText)     lifetime 1.2 s
//   "CoinTipsText", "CrystalTipsText", "AttTipsText"      the gain tips, pooled by class name
//
// A pool's text row is a TipsText (any component implementing IFloatingText), drawn in the world
// without a canvas. Template form: { "type": "WorldText", "size": 0.4 } beside { "type": "TipsText" }
// (or a gain tip's class).
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/in_game_pool_manager.h"
#include "engine/math.h"
#include "engine/render/drawable.h"
#include "engine/routine.h"
#include "framework/event.h"
#include "framework/mono_singleton.h"
#include "framework/wrapper_data.h"

namespace battle {

// One line of text drawn in the world, centred on its object; Alpha fades it as a whole.
class WorldText : public engine::Drawable {
 public:
  std::string Text;
  engine::Color Color = engine::Color::White();
  float Alpha = 1;    // the tip's group alpha, times the colour's own
  float Size = 0.4f;  // letter height in world units at scale 1

  engine::Rect WorldBounds() const override { return {}; }
  void Draw(engine::Renderer& renderer, const engine::Camera& camera) override;
  // Fields: "text", "color" ("#RRGGBB"), "size".
  void Deserialize(const nlohmann::json& data) override;
};

// An animated tip: its transform and the group alpha that fades it.
class UIUpAnimTips {
 public:
  virtual ~UIUpAnimTips() = default;
  virtual engine::Transform* TipTransform() = 0;
  virtual float GroupAlpha() = 0;
  virtual void SetGroupAlpha(float alpha) = 0;
};

// The floating number or word row of the pools "HeartText" and "InfoText".
class IFloatingText : public virtual UIUpAnimTips {
 public:
  // The colour, then the text.
  virtual void SetData(const std::string& value, engine::Color color) = 0;
  virtual std::string ShownText() = 0;
  virtual engine::Color ShownColor() = 0;
};

// Base of the world-drawn tips: the WorldText found on the object.
class TipsTextBase : public InGamePoolAbstractObject, public virtual UIUpAnimTips {
 public:
  engine::Transform* TipTransform() override { return transform(); }
  WorldText* Group();
  float GroupAlpha() override;
  void SetGroupAlpha(float alpha) override;
  // The text shown ("" without a WorldText).
  std::string ShownText();
  engine::Color ShownColor();

 protected:
  void SetShownText(std::string text);

 private:
  WorldText* _text = nullptr;
};

// The floating number or word of the pools "HeartText" and "InfoText", drawn in the world: SetData
// sets its colour and text; the service animates TipTransform and the group alpha (Group, its
// WorldText, stands in for a canvas group).
class TipsText : public TipsTextBase, public IFloatingText {
 public:
  void SetData(const std::string& value, engine::Color color) override;
  std::string ShownText() override { return TipsTextBase::ShownText(); }
  engine::Color ShownColor() override { return TipsTextBase::ShownColor(); }
};

class CoinTipsText : public TipsTextBase {
 public:
  void SetData(int add);  // "+{add}"
};

class CrystalTipsText : public TipsTextBase {
 public:
  void SetData(int add);  // "+{add}"
};

class AttTipsText : public TipsTextBase {
 public:
  std::string IconName;  // the attribute row's icon
  void SetData(int add, const std::string& icon);
};

class InGameTipTextUI : public framework::MonoSingleton<InGameTipTextUI> {
 public:
  static constexpr float ScaleBigDuration = 0.3f;  // each step of the tip animations, seconds
  static constexpr float TextLifetime = 1.2f;
  static constexpr const char* HeartTextPool = "HeartText";
  static constexpr const char* InfoTextPool = "InfoText";
  static constexpr engine::Color CritColor = {1, 0.92156863f, 0.015686275f, 1};
  static constexpr engine::Color LossColor = {1, 0, 0, 1};
  static constexpr engine::Color GainColor = {0, 1, 0, 1};

  // The hero whose health changes and dodges are shown: its centre point (the attribute tips are
  // parented to it), its observable current health and its dodge event, which live with the
  // centre's object. Without a centre nothing is listened to.
  void SetPlayer(engine::Transform* center, framework::WrapperData<int>* currentHp, framework::Event<>* onDodge);

  // A monster's, cage's or chest's hit: white, or yellow for a critical hit.
  IFloatingText* DamageMonsterText(engine::Vec2 position, int value, bool isCrit);
  // A number (or word) text of any colour rising from a point.
  IFloatingText* ShowNumberText(engine::Vec2 position, const std::string& value, engine::Color color);
  IFloatingText* ShowInfoText(engine::Vec2 position, const std::string& value, engine::Color color);
  CoinTipsText* ShowAddCoinTips(engine::Vec2 position, int addValue);
  CrystalTipsText* ShowAddCrystalTips(engine::Vec2 position, int addValue);
  // An attribute gain beside the hero: the number and the attribute row's icon, sliding right.
  AttTipsText* ShowAddAttTips(int attID, int addValue);

  // The up animation at a world position / the right animation from the parent's origin. The up
  // animation lasts while its host is active and enabled; the battle's instance steps every rising
  // tip in one pass (a battle shows hundreds at once), else the host runs it as a routine.
  static void PlayUpAnim(UIUpAnimTips& tip, engine::Component& host, engine::Vec2 position);
  static void PlayRightAnim(UIUpAnimTips& tip, engine::Component& host);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // A tip in its up animation.
  struct Rise {
    engine::Ref<engine::Component> host;
    UIUpAnimTips* tip = nullptr;
    engine::Vec2 from, drift;
    float elapsed = 0;
    int64_t startFrame = 0;  // stepped from the next frame on, as a routine started now would be
  };
  void AddRise(UIUpAnimTips& tip, engine::Component& host, engine::Vec2 from, engine::Vec2 drift);

  IFloatingText* TakeText(const char* pool, engine::Vec2 position, const std::string& value, engine::Color color);
  void Subscribe();
  void Unsubscribe();
  void OnCurrentHpChange(int oldValue, int newValue);
  void OnDodgeHappen();

  engine::Ref<engine::GameObject> _center;
  framework::WrapperData<int>* _currentHp = nullptr;
  framework::Event<>* _onDodge = nullptr;
  framework::Event<int, int>::Token _hpToken = 0;
  framework::Event<>::Token _dodgeToken = 0;
  std::vector<Rise> _rises;
  static constexpr size_t kRisesRoom = 512;
};

}  // namespace battle
