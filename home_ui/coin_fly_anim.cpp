/*
 * Turns a change of the stored coin count into a coin flight and a number update. The bar listens
 * to the currency model while enabled; a rise goes to its unit, which reads two world positions
 * and hands them to the scene's flight player, and the bar's number is set in the callback that
 * runs at landing. The player borrows pooled coins, moves them with tweens inside a routine and
 * gives them back before it reports. Overlapping coin flights share one counter, which decides
 * when the mask goes down. Node lookups run once, on first use.
 */
#include "home_ui/coin_fly_anim.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/random.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/pool_manager.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/number_displayer.h"

namespace home_ui {

namespace {

// A screen point in the icon layer's local space (the layer's pivot as origin).
engine::Vec2 ToLayer(engine::ui::RectTransform* layer, engine::Vec2 screen) {
  // Without a layer the screen point is used unchanged as a local position.
  return layer ? layer->ScreenToLocal(screen) : screen;
}

}  // namespace

// ---- CoinDisplayBar ----

void CoinDisplayBar::Deserialize(const nlohmann::json& data) {
  _displayerPath = engine::ui::ReadString(data, "displayer", _displayerPath);
  _unitPath = engine::ui::ReadString(data, "unit", _unitPath);
}

// The flag is set before the lookups, so a node that was not found is not searched for again. An
// empty path means the bar's own object. A missing displayer is logged, while a missing unit is
// accepted silently, because the bar then sets its number directly.
void CoinDisplayBar::Resolve() {
  if (_resolved) return;
  _resolved = true;
  if (!_displayer) {
    engine::GameObject* o = _displayerPath.empty() ? gameObject() : FindPath(gameObject(), _displayerPath);
    if (o) _displayer = o->GetComponent<IntNumberDisplayer>();
    if (!_displayer) engine::Console::Error("CoinDisplayBar: no number displayer");
  }
  if (!_unit) {
    engine::GameObject* o = _unitPath.empty() ? gameObject() : FindPath(gameObject(), _unitPath);
    if (o) _unit = o->GetComponent<CoinFlyUnit>();
  }
}

// Marks the bar as resolved, so the template paths no longer override these parts; a null unit
// stays null and turns the flight off.
void CoinDisplayBar::SetParts(IntNumberDisplayer* displayer, CoinFlyUnit* unit) {
  _resolved = true;
  _displayer = displayer;
  _unit = unit;
}

IntNumberDisplayer* CoinDisplayBar::Displayer() const { return _displayer.Get(); }

void CoinDisplayBar::OnEnable() {
  Resolve();
  auto& currency = framework::App::Instance().CurrencyModel();
  // Coin changes made while the bar was disabled were not heard, so the number is brought up to
  // date here without a flight, before the bar starts listening.
  if (_displayer) _displayer->ResetNumber(currency.CoinNum());
  _token = currency.RegisterCoinChangeAction([this](int o, int n) { OnCoinChange(o, n); });
}

void CoinDisplayBar::OnDisable() {
  // The app may already be gone when the bar is disabled during shutdown, hence the check before
  // the model is reached.
  if (framework::App::HasInstance()) framework::App::Instance().CurrencyModel().UnregisterCoinChangeAction(_token);
  _token = 0;
}

void CoinDisplayBar::OnCoinChange(int oldValue, int newValue) {
  if (_unit && newValue > oldValue) {
    // The callback holds its own weak reference and not the bar, so a displayer destroyed during
    // the flight is simply skipped.
    engine::Ref<IntNumberDisplayer> displayer = _displayer;
    // The coin count is capped but the number is not: going from 100 to 350 flies 20 coins and
    // then shows 350, going from 100 to 103 flies 3.
    _unit->Play(std::min(newValue - oldValue, kMaxCoins), [displayer, newValue] {
      if (IntNumberDisplayer* d = displayer.Get()) d->Number(newValue);
    });
    return;
  }
  if (_displayer) _displayer->Number(newValue);
}

// ---- CoinFlyUnit ----

void CoinFlyUnit::Deserialize(const nlohmann::json& data) {
  _formPath = engine::ui::ReadString(data, "form", _formPath);
  _toPath = engine::ui::ReadString(data, "to", _toPath);
}

void CoinFlyUnit::Resolve() {
  if (_resolved) return;
  _resolved = true;
  if (!_form) _form = FindPath(gameObject(), _formPath);
  if (!_to) _to = FindPath(gameObject(), _toPath);
}

// Counts as resolving, so Play uses these points and does not look up the paths; a null point
// makes Play complete at once.
void CoinFlyUnit::SetPoints(engine::Transform* from, engine::Transform* to) {
  _resolved = true;
  _form = from ? from->gameObject() : nullptr;
  _to = to ? to->gameObject() : nullptr;
}

void CoinFlyUnit::Play(int num, std::function<void()> onCompleted) {
  Resolve();
  CoinFlyAnim* anim = CoinFlyAnim::Instance();
  if (!anim || !_form || !_to) {
    // Nothing to fly with: the number still follows.
    engine::Console::Error("CoinFlyUnit: no flight player or points; the coins land at once");
    if (onCompleted) onCompleted();
    return;
  }
  // The interface is drawn in screen space: a node's world position is its screen point.
  anim->Play(num, _form->transform()->position(), _to->transform()->position(), std::move(onCompleted));
}

// ---- CoinFlyAnim ----

void CoinFlyAnim::Deserialize(const nlohmann::json& data) {
  using namespace engine::ui;
  _flyDuration = ReadFloat(data, "flyDuration", _flyDuration);
  _blastRange = ReadFloat(data, "blastRange", _blastRange);
  _blastDuration = ReadFloat(data, "blastDuration", _blastDuration);
  _iconParentPath = ReadString(data, "iconParent", _iconParentPath);
  _maskPath = ReadString(data, "mask", _maskPath);
  _manualIcon = ReadString(data, "manualIcon", _manualIcon);
  _goldBrickIcon = ReadString(data, "goldBrickIcon", _goldBrickIcon);
  _actionPointIcon = ReadString(data, "actionPointIcon", _actionPointIcon);
}

void CoinFlyAnim::HandleAwake() { Resolve(); }

void CoinFlyAnim::OnDisable() {
  // Stopped routines never reach EndFlight, so without this reset the count would stay above zero
  // and later flights could not lower the mask.
  _flights = 0;
  SetMaskActive(false);
}

void CoinFlyAnim::Resolve() {
  if (_resolved) return;
  _resolved = true;
  if (engine::GameObject* o = FindPath(gameObject(), _iconParentPath)) _iconParent = o->GetComponent<engine::ui::RectTransform>();
  // Falls back to the player's own rectangle, so coins still have a local space to fly in.
  if (!_iconParent) _iconParent = GetComponent<engine::ui::RectTransform>();
  _mask = FindPath(gameObject(), _maskPath);
}

engine::ui::RectTransform* CoinFlyAnim::IconParent() { Resolve(); return _iconParent.Get(); }
engine::GameObject* CoinFlyAnim::Mask() { Resolve(); return _mask.Get(); }

void CoinFlyAnim::SetMaskActive(bool active) {
  Resolve();
  if (_mask) _mask->SetActive(active);
}

float CoinFlyAnim::FlightLength(int num) const {
  // Mirrors the waits in FlyPlay and must change with them. With the default timings, 20 coins
  // give 0.1 + 0.2 + 0.5 + 0.3 + 0.5 = 1.6 seconds, and Play adds 0.5 more for the coins' return
  // timer.
  return 0.1f + 0.01f * static_cast<float>(std::max(num, 0)) + _flyDuration + 0.3f + _blastDuration;
}

// May return fewer coins than asked, or none, when there is no pool manager or the pool yields no
// coin; Play then flies what it got and still completes.
std::vector<engine::GameObject*> CoinFlyAnim::Create(int num, float selfReturn) {
  Resolve();
  std::vector<engine::GameObject*> coins;
  framework::PoolManager* pools = framework::PoolManager::Instance();
  if (!pools) return coins;
  for (int i = 0; i < num; ++i) {
    engine::GameObject* coin = pools->CreateObject(CoinFlyObjID, selfReturn);
    if (!coin) {
      engine::Console::Error(std::string("CoinFlyAnim: no pool ") + CoinFlyObjID);
      break;
    }
    engine::Transform* t = coin->transform();
    t->SetParent(_iconParent ? _iconParent->transform() : transform(), false);
    // A pooled coin can carry the position, rotation and scale of its last use, so all three are
    // reset.
    t->localPosition = {0, 0};
    t->localRotation = 0;
    t->localScale = {1, 1};
    coins.push_back(coin);
  }
  return coins;
}

void CoinFlyAnim::Play(int num, engine::Vec2 screenFrom, engine::Vec2 screenTo, std::function<void()> onCompleted) {
  Resolve();
  // Coins come back by themselves only should the flight never end (its player destroyed): their
  // timer covers the whole flight, so a coin is never taken back while it flies.
  std::vector<engine::GameObject*> coins = Create(num, FlightLength(num) + 0.5f);
  Flight flight;
  // Both ends are converted once, up front, because the tweens move coins in the layer's local
  // space.
  const engine::Vec2 from = ToLayer(_iconParent.Get(), screenFrom);
  flight.flyTo = ToLayer(_iconParent.Get(), screenTo);
  flight.onCompleted = std::move(onCompleted);
  for (engine::GameObject* coin : coins) {
    coin->transform()->localPosition = from;
    flight.coins.emplace_back(coin);
  }
  if (!isActiveAndEnabled()) {
    // Not running (the player is switched off): no flight, but the caller still hears back.
    engine::Console::Warning("CoinFlyAnim: the flight player is not active; the coins land at once");
    if (framework::PoolManager* pools = framework::PoolManager::Instance())
      for (engine::GameObject* coin : coins) pools->FreeObject(CoinFlyObjID, coin);
    if (flight.onCompleted) flight.onCompleted();
    return;
  }
  // Counted before the routine starts; EndFlight takes it back at landing.
  ++_flights;
  StartRoutine(FlyPlay(std::move(flight)));
}

engine::Routine CoinFlyAnim::FlyPlay(Flight flight) {
  // A routine that is stopped (its player disabled) ends here without landing; its coins return by
  // their own timers.
  SetMaskActive(true);
  co_await engine::WaitForSeconds(0.1f);
  for (auto& ref : flight.coins) {
    engine::GameObject* coin = ref.Get();
    if (!coin) continue;
    engine::Transform* t = coin->transform();
    // Each coin scatters to its own random point: with a range of 100, a coin starting at (300,
    // 200) bursts to an x of 200 to 400 and a y of 100 to 300.
    const engine::Vec2 burst = t->localPosition + engine::Vec2{engine::Random::Range(-_blastRange, _blastRange),
                                                               engine::Random::Range(-_blastRange, _blastRange)};
    engine::Sequence s = engine::tween::NewSequence(coin);
    s.Append(engine::tween::LocalMove(t, burst, _blastDuration).SetEase(engine::Ease::OutCirc))
        .AppendInterval(0.3f)
        .Append(engine::tween::LocalMove(t, flight.flyTo, _flyDuration));
    // Staggers the starts, so the coins follow one another instead of moving as one clump.
    co_await engine::WaitForSeconds(0.01f);
  }
  // Counted from the last coin's start, this covers its burst, pause and flight; the earlier coins
  // have had longer.
  co_await engine::WaitForSeconds(_flyDuration + 0.3f + _blastDuration);
  if (framework::PoolManager* pools = framework::PoolManager::Instance()) {
    engine::Transform* root = pools->GetRootTransform(CoinFlyObjID);
    for (auto& ref : flight.coins) {
      engine::GameObject* coin = ref.Get();
      if (!coin) continue;
      // Moves the coin out of the icon layer and back under its pool's root before it is freed.
      if (root) coin->transform()->SetParent(root, false);
      pools->FreeObject(CoinFlyObjID, coin);
    }
  }
  flight.coins.clear();
  // Runs before the callback, so the callback finds the count and the mask already settled and may
  // start a new flight.
  EndFlight();
  if (flight.onCompleted) flight.onCompleted();
}

void CoinFlyAnim::EndFlight() {
  _flights = std::max(0, _flights - 1);
  // With two flights running, the first to land leaves the count at 1 and the mask up; the second
  // brings it to 0 and lowers it.
  if (_flights == 0) SetMaskActive(false);
}

const std::string& CoinFlyAnim::GetTargetIconAndPos(AnimIconType iconType) const {
  switch (iconType) {
    case AnimIconType::Manual: return _manualIcon;
    case AnimIconType::ActionPoint: return _actionPointIcon;
    case AnimIconType::GoldBrick: return _goldBrickIcon;
    default: throw std::out_of_range("iconType");
  }
}

void CoinFlyAnim::SingleIconFly(int differentValue, engine::Vec2 screenPointTo, AnimIconType iconType,
                                std::function<void()> onCompleted) {
  Resolve();
  std::string icon;
  try {
    icon = GetTargetIconAndPos(iconType);
  } catch (const std::out_of_range&) {
    engine::Console::Error("CoinFlyAnim: no single icon for kind " + std::to_string(static_cast<int>(iconType)));
    return;
  }
  // The path and the target go into the routine by value, since it outlives this call.
  StartRoutine(SingleFly(differentValue, ToLayer(_iconParent.Get(), screenPointTo), icon, std::move(onCompleted)));
}

engine::Routine CoinFlyAnim::SingleFly(int differentValue, engine::Vec2 to, std::string icon,
                                       std::function<void()> onCompleted) {
  engine::GameObject* made =
      icon.empty() ? nullptr
                   : engine::Templates::Instantiate(icon, _iconParent ? _iconParent->transform() : transform());
  if (!made) co_return;
  engine::Ref<engine::GameObject> obj = made;
  engine::Transform* t = made->transform();
  t->localPosition = {0, 0};
  made->SetActive(true);
  // The icon pops from 0.2 up to 1.5, overshooting slightly through the easing, and shrinks to 1
  // later while it flies.
  t->localScale = {0.2f, 0.2f};
  engine::tween::Scale(t, 1.5f, 0.3f).SetEase(engine::Ease::OutBack);
  engine::ui::Text* label = nullptr;
  made->VisitHierarchy(true, [&](engine::GameObject* o) {
    if (auto* text = o->GetComponent<engine::ui::Text>()) label = text;
    return label == nullptr;
  });
  if (label) {
    // The label may be switched off in the template, so it is activated before its text is set.
    label->gameObject()->SetActive(true);
    label->setText(std::to_string(differentValue));
  }
  SetMaskActive(true);
  co_await engine::WaitForSecondsRealtime(0.6f);
  // The icon may have been destroyed during the wait; the raw transform pointer is usable only
  // while the object lives.
  if (!obj) co_return;
  engine::tween::Scale(t, 1.0f, _flyDuration);
  engine::Tween move = engine::tween::LocalMove(t, to, _flyDuration);
  co_await move.WaitForCompletion();
  // A single icon is not part of the flight count, so it leaves the mask up while coin flights are
  // still running.
  if (_flights == 0) SetMaskActive(false);
  if (onCompleted) onCompleted();
  // Looked up again because the callback may have destroyed the icon itself.
  if (engine::GameObject* o = obj.Get()) engine::GameObject::Destroy(o);
}

}  // namespace home_ui
