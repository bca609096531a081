/*
 * Plays a burst of pooled coins that spread around a source point and then fly to a target. Play
 * only records the parameters and derives the rates; Update does the work each frame, first
 * spawning through MakeCoin, then moving the coins and returning arrivals through GiveBack. PoolId
 * is read both when a coin is taken and when it is returned, so rewardType must not change while
 * coins are in flight.
 */
#include "framework/reward_effect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/random.h"
#include "engine/time.h"
#include "engine/ui/json_fields.h"
#include "framework/ldebug.h"
#include "framework/pool_manager.h"

namespace framework {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A point drawn uniformly inside the disc of that radius.
engine::Vec2 InsideDisc(float radius) {
  // The square root evens out the density, because area grows with the square of the radius: a
  // draw of 0.25 lands at half the radius. Without it coins would crowd the centre.
  const float r = radius * std::sqrt(engine::Random::Value());
  const float a = engine::Random::Range(0.0f, 360.0f) * 3.14159265f / 180.0f;
  return {r * std::cos(a), r * std::sin(a)};
}

}  // namespace

std::string_view RewardEffect::PoolId() const {
  switch (rewardType) {
    case RewardType::Cash: return "CashEffectObject";
    case RewardType::Gem: return "GemEffectObject";
    default: return "CoinEffectObject";
  }
}

void RewardEffect::Deserialize(const nlohmann::json& data) {
  const int type = engine::ui::ReadInt(data, "rewardType", static_cast<int>(rewardType));
  // The range is checked before the cast, so an unknown number becomes Coin.
  rewardType = type >= 0 && type <= 2 ? static_cast<RewardType>(type) : RewardType::Coin;
  generateTime = engine::ui::ReadFloat(data, "generateTime", generateTime);
  explosionRadius = engine::ui::ReadFloat(data, "explosionRadius", explosionRadius);
  moveSpeed = engine::ui::ReadFloat(data, "moveSpeed", moveSpeed);
  rotateSpeed = engine::ui::ReadFloat(data, "rotateSpeed", rotateSpeed);
}

void RewardEffect::TestPlay() { Play({540, 960}, transform()->position(), 200, nullptr); }

void RewardEffect::Play(engine::Vec2 source, engine::Vec2 target, int count, FinishHandler onFinish) {
  LDebug::Log("播放特效 Play count=" + std::to_string(count));
  for (Coin& coin : _coins) GiveBack(coin);  // a replay takes over from a burst still in flight
  _coins.clear();
  _source = source;
  _target = target;
  _count = count;
  _made = 0;
  _accumulated = 0;
  _firstArrived = false;
  // On a replay the former handler is replaced without being called.
  _onFinish = std::move(onFinish);
  const float distance = (target - source).Length();
  // A distance of 1000 at speed 2000 gives 0.5 seconds, hence a rate of 2 per second.
  const float flightTime = moveSpeed > 0 ? distance / moveSpeed : 0;
  // A zero flight (source on the target) arrives on the next frame instead of dividing by zero.
  _flightRate = flightTime > 0 ? 1 / flightTime : 1e9f;
  _interval = count > 0 ? generateTime / static_cast<float>(count) : 0;
  _burstRadius = distance * explosionRadius / 100;
  _playing = true;
}

void RewardEffect::MakeCoin() {
  // Counted even when no object can be had, so that a missing pool cannot keep the effect from
  // finishing.
  ++_made;
  PoolManager* pools = PoolManager::Instance();
  engine::GameObject* object = pools ? pools->CreateObject(PoolId()) : nullptr;
  if (!object) return;
  engine::Transform* t = object->transform();
  t->SetParent(transform(), false);
  t->localScale = {1, 1};
  t->setPosition(_source);
  t->setRotation(engine::Random::Range(0.0f, 360.0f));
  _coins.push_back({object, InsideDisc(_burstRadius), rotateSpeed * engine::Random::Value() * 360, 0});
}

void RewardEffect::GiveBack(Coin& coin) {
  engine::GameObject* object = coin.object.Get();
  if (!object) return;
  PoolManager* pools = PoolManager::Instance();
  if (!pools) return;
  if (engine::Transform* holder = pools->GetRootTransform(PoolId())) object->transform()->SetParent(holder, false);
  object->transform()->localPosition = {};
  pools->FreeObject(PoolId(), object);
}

void RewardEffect::Update() {
  if (!_playing) return;
  const float dt = engine::Time::deltaTime();
  // Spawning: the coins due by now, spread over generateTime.
  if (_made < _count) {
    _accumulated += dt;
    int madeNow = 0;
    // With no positive interval (generateTime of 0) the huge value makes the loop spawn all the
    // coins in one frame.
    const auto due = [&] { return _interval > 0 ? std::ceil(_accumulated / _interval) : 1e9f; };
    // While no time has passed nothing is due, so a frame with a zero delta spawns no coin.
    if (due() > 0) {
      do {
        MakeCoin();
        _accumulated -= _interval;
        ++madeNow;
      } while (_made < _count && due() > static_cast<float>(madeNow));
    }
  }
  // Moving, newest first: out to the burst point while progress < 0.2, then on to the target.
  for (size_t i = _coins.size(); i-- > 0;) {
    Coin& coin = _coins[i];
    engine::GameObject* object = coin.object.Get();
    if (!object) {
      _coins.erase(_coins.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const float m = Clamp01(coin.progress);
    // At progress 0.1 the coin is half way out to its offset and has covered a tenth of the way
    // from there to the target.
    const engine::Vec2 from = _source + coin.offset * Clamp01(5 * coin.progress);
    object->transform()->setPosition(from + (_target - from) * m);
    object->transform()->localRotation += coin.spin * dt;
    // Speed grows from a tenth of the nominal rate to the full rate. The 0.1 is needed to start at
    // all, since progress begins at 0. In total a flight takes about ln(10) / 0.9, or 2.56 times
    // the nominal time.
    coin.progress += dt * _flightRate * (0.1f + 0.9f * m);
    if (coin.progress >= 1) {
      GiveBack(coin);
      _coins.erase(_coins.begin() + static_cast<std::ptrdiff_t>(i));
      if (!_firstArrived) {
        _firstArrived = true;
        if (_onFinish) _onFinish(0);
      }
    }
  }
  // A count of 0 gets here on the first Update, so the handler receives 1 without a 0 before it.
  if (_made >= _count && _coins.empty()) {
    _playing = false;
    // The state is closed and the handler moved out before the call, so the handler may call Play
    // again without its new burst being overwritten.
    FinishHandler onFinish = std::move(_onFinish);
    _onFinish = nullptr;
    if (onFinish) onFinish(1);
    else LDebug::Log("onFinish onFinish onFinish == null");
  }
}

void RewardEffect::OnDestroy() {
  // Coins in flight are children of this object, so they go back to the pool here; the handler is
  // not called.
  for (Coin& coin : _coins) GiveBack(coin);
  _coins.clear();
}

}  // namespace framework
