#pragma once
// The coin bar and its coin fly.
//   CoinDisplayBar  shows the stored coins through an IntNumberDisplayer; a rise flies up to 20
//                   coins from its unit's start point to its landing point, and the number counts
//                   up when they have landed (without a unit it counts up at once); a fall jumps.
//   CoinFlyUnit     the two points of a bar's flight.
//   CoinFlyAnim     the scene's flight player: coins from the pool "CoinFlyObject" burst out at the
//                   start, scatter, and fly one after another to the landing point; it can also
//                   fly a single icon of another kind with a number on it.
//
// Each flight keeps its own coins and callback, so flights that overlap each land, return their
// own coins and report once; the mask stays up until the last one has ended.
//
// Template fields: CoinDisplayBar "displayer", "unit" (paths; default the bar's own object, where a
// unit is optional); CoinFlyUnit "form", "to" (paths);
// CoinFlyAnim "iconParent", "mask" (paths), "flyDuration" (0.5), "blastRange" (100),
// "blastDuration" (0.5), "manualIcon", "goldBrickIcon", "actionPointIcon" (template paths).
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "framework/app_model.h"
#include "framework/mono_singleton.h"

namespace engine::ui {
class RectTransform;
}

namespace home_ui {

class IntNumberDisplayer;
class CoinFlyUnit;

enum class AnimIconType { Coin = 0, Manual = 1, ActionPoint = 2, GoldBrick = 3 };

class CoinDisplayBar : public engine::Component {
 public:
  static constexpr int kMaxCoins = 20;

  void OnCoinChange(int oldValue, int newValue);
  void SetParts(IntNumberDisplayer* displayer, CoinFlyUnit* unit);
  IntNumberDisplayer* Displayer() const;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  std::string _displayerPath, _unitPath;
  engine::Ref<IntNumberDisplayer> _displayer;
  engine::Ref<CoinFlyUnit> _unit;
  framework::AppCurrencyModel::Token _token = 0;
};

class CoinFlyUnit : public engine::Component {
 public:
  // Flies num coins from _form to _to; onCompleted when they have landed.
  void Play(int num, std::function<void()> onCompleted);
  void SetPoints(engine::Transform* from, engine::Transform* to);

  void Deserialize(const nlohmann::json& data) override;

 private:
  void Resolve();
  bool _resolved = false;
  std::string _formPath = "_form", _toPath = "_to";
  engine::Ref<engine::GameObject> _form, _to;
};

class CoinFlyAnim : public framework::MonoSingleton<CoinFlyAnim> {
 public:
  static constexpr const char* CoinFlyObjID = "CoinFlyObject";

  float _flyDuration = 0.5f;
  float _blastRange = 100;
  float _blastDuration = 0.5f;
  std::string _manualIcon, _goldBrickIcon, _actionPointIcon;

  // Flies num coins between two screen points; onCompleted once they have landed.
  void Play(int num, engine::Vec2 screenFrom, engine::Vec2 screenTo, std::function<void()> onCompleted);
  // num coins from the pool under the icon layer, each returned by itself should the flight not.
  std::vector<engine::GameObject*> Create(int num, float selfReturn);
  // One icon of a kind with differentValue on it flies to a screen point; onCompleted when it lands.
  void SingleIconFly(int differentValue, engine::Vec2 screenPointTo, AnimIconType iconType,
                     std::function<void()> onCompleted);
  // The template path of a kind's icon; Coin (or another value) throws std::out_of_range.
  const std::string& GetTargetIconAndPos(AnimIconType iconType) const;
  void SetMaskActive(bool active);

  engine::ui::RectTransform* IconParent();
  engine::GameObject* Mask();
  int FlightsRunning() const { return _flights; }
  // The length of a flight of num coins with the current timings (seconds of game time).
  float FlightLength(int num) const;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void HandleAwake() override;
  // Stopped flights never land: the count and the mask start afresh.
  void OnDisable() override;

 private:
  struct Flight {
    std::vector<engine::Ref<engine::GameObject>> coins;
    engine::Vec2 flyTo;
    std::function<void()> onCompleted;
  };
  engine::Routine FlyPlay(Flight flight);
  engine::Routine SingleFly(int differentValue, engine::Vec2 to, std::string icon, std::function<void()> onCompleted);
  void EndFlight();
  void Resolve();

  bool _resolved = false;
  std::string _iconParentPath = "_iconParent", _maskPath = "_mask";
  engine::Ref<engine::ui::RectTransform> _iconParent;
  engine::Ref<engine::GameObject> _mask;
  int _flights = 0;
};

}  // namespace home_ui
