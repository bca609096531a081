/*
 * Prepares pooled pickups for the battle map, places them, makes them collectable and returns them
 * to their pools. Data is set first, then the spawn call places the pickup: crystals and supply
 * stones appear at the position with the collider on at once, while boxes, coins, rewards and
 * magnets travel there and switch it on in the callback of the move. Those callbacks use the
 * pickup directly, which works because the routine belongs to the pickup and checks its object
 * before calling back. The crystal collector is shared through a context slot, not held by the
 * crystals.
 */
#include "battle/pickups.h"

#include <nlohmann/json.hpp>

#include "battle/motion.h"
#include "battle/template_fields.h"
#include "engine/context_slot.h"
#include "engine/render/sprite_renderer.h"
#include "framework/goods_config.h"

namespace battle {
namespace {

// Holds the collector as a component reference, so that a collector which has been destroyed reads
// as null instead of dangling.
struct CollectorSlot {
  engine::Ref<engine::Component> component;
};

engine::ContextSlot<CollectorSlot>& Collectors() {
  static engine::ContextSlot<CollectorSlot> slot;
  return slot;
}

// A path with no matching child is skipped silently.
void SetChildActive(engine::Transform* root, const std::string& path, bool on) {
  if (engine::Transform* t = root->Find(path)) t->gameObject()->SetActive(on);
}

}  // namespace

// ---- PickupBase ----

engine::Collider2D* PickupBase::Collider() const { return gameObject()->GetComponent<engine::Collider2D>(); }

void PickupBase::SetColliderEnabled(bool on) const {
  if (engine::Collider2D* c = Collider()) c->setEnabled(on);
}

bool PickupBase::IsColliderOn() const {
  const engine::Collider2D* c = Collider();
  // A pickup without a collider counts as off.
  return c && c->enabled();
}

void PickupBase::ShowLook(const std::vector<std::string>& looks, int index) {
  // An index outside the list, such as -1, hides every look; the cast to int keeps that comparison
  // signed.
  for (size_t i = 0; i < looks.size(); ++i) SetChildActive(transform(), looks[i], static_cast<int>(i) == index);
}

void PickupBase::ReadLooks(const nlohmann::json& data, const char* key, std::vector<std::string>& out) {
  TemplateFields(data, "Pickup").Read(key, out);
}

void PickupBase::JumpTo(engine::Vec2 to, std::function<void()> done) {
  StartRoutine(Motion::MoveTo(transform(), to, 0.3f, Motion::DefaultEase, std::move(done)));
}

// ---- XpStone ----

XpStone* XpStone::Create() {
  InGamePoolManager* pools = InGamePoolManager::Instance();
  // Each step passes null on, so callers must expect null when there is no pool manager, no copy
  // or no XpStone component on the copy.
  engine::GameObject* copy = pools ? pools->CreateObject(PoolID) : nullptr;
  XpStone* stone = copy ? copy->GetComponent<XpStone>() : nullptr;
  if (stone) stone->CloseCollider();
  return stone;
}

void XpStone::SetData(float xpValue, bool isImmediately) {
  Value = xpValue;
  _isImmediately = isImmediately;
  // Thresholds are tested from the top down, so fractions fall to the lower look: 2.5 gives look 1
  // and 3 gives look 2.
  _shown = Value >= 100 ? 3 : (Value >= 3 ? 2 : (Value >= 2 ? 1 : 0));
  ShowLook(_looks, _shown);
}

// SetData has to run before this, because Create leaves the value and the immediate flag of the
// previous use in place. The position is set before the collector is told, so it receives a
// crystal that is already placed.
void XpStone::PlaySpawnAnim(engine::Vec2 position) {
  transform()->setPosition(position);
  SetColliderEnabled(true);
  if (_isImmediately) {
    if (IXpStoneCollector* collector = Collector()) collector->TriggerXpStone(this);
  }
}

void XpStone::Free() {
  // This check comes before the pool manager is used, since Instance() is dereferenced below
  // without a null test.
  if (InGamePoolManager::IsQuiting() || !InGamePoolManager::IsInited()) return;
  InGamePoolManager* pools = InGamePoolManager::Instance();
  if (engine::Transform* root = pools->GetRootTransform(PoolID)) transform()->SetParent(root, true);
  pools->FreeObject(PoolID, gameObject());
}

void XpStone::SetCollector(IXpStoneCollector* collector) {
  // The slot is created on first registration. The cast goes sideways from the interface to the
  // component, so passing null, or a collector that is not a component, leaves no collector
  // registered.
  Collectors().Require([](engine::Engine&) { return std::make_unique<CollectorSlot>(); }).component =
      dynamic_cast<engine::Component*>(collector);
}

IXpStoneCollector* XpStone::Collector() {
  CollectorSlot* slot = Collectors().Find();
  // Casts back from the component to the interface; the result is null before any registration and
  // after the collector is gone.
  return slot ? dynamic_cast<IXpStoneCollector*>(slot->component.Get()) : nullptr;
}

void XpStone::Deserialize(const nlohmann::json& data) { ReadLooks(data, "looks", _looks); }

// ---- SupplyStone ----

SupplyStone* SupplyStone::Create(bool isBig) {
  InGamePoolManager* pools = InGamePoolManager::Instance();
  engine::GameObject* copy = pools ? pools->CreateObject(PoolID) : nullptr;
  SupplyStone* stone = copy ? copy->GetComponent<SupplyStone>() : nullptr;
  if (!stone) return nullptr;
  stone->CloseCollider();
  stone->IsBig = isBig;
  SetChildActive(stone->transform(), stone->_big, isBig);
  SetChildActive(stone->transform(), stone->_normal, !isBig);
  // The wave-end animation leaves a stone at scale zero, so a reused one would be invisible
  // without this reset.
  stone->transform()->localScale = {1, 1};
  return stone;
}

void SupplyStone::PlaySpawnAnim(engine::Vec2 position) {
  transform()->setPosition(position);
  SetColliderEnabled(true);
}

void SupplyStone::PlayWaveEndClearAnim() {
  // Free runs as the done callback, after the last step of the motion. InCubic shrinks slowly at
  // first: after 0.25 s a stone that began at scale 1 is still at 0.875.
  StartRoutine(Motion::SpinAndScale(transform(), 360, {0, 0}, 0.5f, Ease::InCubic, [this] { Free(); }));
}

void SupplyStone::Free() {
  if (InGamePoolManager::IsQuiting() || !InGamePoolManager::IsInited()) return;
  InGamePoolManager* pools = InGamePoolManager::Instance();
  if (engine::Transform* root = pools->GetRootTransform(PoolID)) transform()->SetParent(root, true);
  pools->FreeObject(PoolID, gameObject());
}

void SupplyStone::Deserialize(const nlohmann::json& data) {
  const TemplateFields f(data, "SupplyStone");
  f.Read("normal", _normal);
  f.Read("big", _big);
}

// ---- boxes ----

void BoxStoneBase::SetEffect(bool on) { SetChildActive(transform(), _effect, on); }

bool BoxStoneBase::IsEffectOn() const {
  // A missing effect child reads as off.
  const engine::Transform* t = transform()->Find(_effect);
  return t && t->gameObject()->activeSelf();
}

void BoxStoneBase::CloseEffect() {
  CloseCollider();
  SetEffect(false);
}

void BoxStoneBase::PlaySpawnAnim(engine::Vec2 position) {
  // Unlike the coin, reward and magnet spawns, this does not close the collider first; it relies
  // on OnCreate having called CloseEffect.
  JumpTo(position, [this] {
    SetColliderEnabled(true);
    SetEffect(true);
  });
}

void BoxStoneBase::Deserialize(const nlohmann::json& data) { TemplateFields(data, "BoxStone").Read("effect", _effect); }

// ---- coins, rewards, magnets ----

void CoinStone::SetData(int addCoinValue) {
  AddCoinValue = addCoinValue;
  _shown = addCoinValue < 50 ? 0 : (addCoinValue < 100 ? 1 : (addCoinValue < 150 ? 2 : 3));
  ShowLook(_looks, _shown);
}

void CoinStone::PlaySpawnAnim(engine::Vec2 position) {
  // The collider goes off before the jump, so the coin can't be picked up on its way even if it
  // was on before this call.
  CloseCollider();
  JumpTo(position, [this] { SetColliderEnabled(true); });
}

void CoinStone::Deserialize(const nlohmann::json& data) { ReadLooks(data, "looks", _looks); }

void CommonRewardStone::SetData(int goodsId, int addCount) {
  Goods = framework::GoodsConfig::Instance().GetConfigByID(goodsId);
  // With no goods row or no sprite renderer, the count is still stored but the sprite keeps
  // whatever tint it had.
  AddCount = addCount;
  // No icon art ships with the game: the reward's sprite is tinted by the goods' quality.
  if (auto* r = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true); r && Goods) {
    static const engine::Color kQuality[] = {{1, 1, 1, 1}, {0.4f, 0.9f, 0.4f, 1}, {0.4f, 0.6f, 1, 1},
                                             {0.8f, 0.4f, 1, 1}, {1, 0.6f, 0.2f, 1}};
    const int q = static_cast<int>(Goods->Quality);
    // Qualities 1 to 5 map to entries 0 to 4; a value outside that range, such as 0 or 6, takes
    // the first, white entry.
    r->color = kQuality[(q >= 1 && q <= 5) ? q - 1 : 0];
  }
}

void CommonRewardStone::PlaySpawnAnim(engine::Vec2 position) {
  CloseCollider();
  JumpTo(position, [this] { SetColliderEnabled(true); });
}

void MagnetStone::OnCreate() {
  transform()->localScale = {1, 1};
  // The clear animation adds 360 degrees to the rotation, so it is zeroed here along with the
  // scale reset.
  transform()->localRotation = 0;
}

void MagnetStone::PlaySpawnAnim(engine::Vec2 position) {
  CloseCollider();
  JumpTo(position, [this] { SetColliderEnabled(true); });
}

void MagnetStone::PlayWaveEndClearAnim() {
  // Frees the magnet only once the spin has finished; if the routine stops earlier, this callback
  // does not return it to the pool.
  StartRoutine(Motion::SpinAndScale(transform(), 360, {0, 0}, 0.5f, Ease::InCubic, [this] { Free(); }));
}

}  // namespace battle
