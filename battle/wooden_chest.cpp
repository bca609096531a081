/*
 * Takes a pooled chest from set-up to removal: SetData arms it, Heart lowers its health, and the
 * hit that reaches 0 calls Break and then HandleDrop. The goods spawn at the chest's position
 * without waiting for the disappear animation, whose callback frees the chest and then reports the
 * removal.
 */
#include "battle/wooden_chest.h"

#include <algorithm>

#include "battle/game_camera.h"
#include "battle/in_game_tip_text_ui.h"
#include "battle/pickups.h"
#include "battle/random_points.h"
#include "engine/physics/collider2d.h"
#include "engine/render/animator.h"

namespace battle {

namespace {

constexpr float kCoinThrow = 0.3f;

void DropCoins(engine::Vec2 at, int value) {
  CoinStone* coin = InGamePoolAbstractObject::Create<CoinStone>();
  if (!coin) return;
  coin->SetData(value);
  coin->transform()->setPosition(at);
  coin->PlaySpawnAnim(at + RandomPoints::OnUnitSphere() * kCoinThrow);
}

}  // namespace

void WoodenChest::Awake() {
  _animator = gameObject()->GetComponent<engine::Animator>();
  _collider = gameObject()->GetComponent<engine::Collider2D>();
}

void WoodenChest::SetData(WoodenChestDropGoods goods, int hp, std::function<void()> callback) {
  Goods = goods;
  _currentHp = hp;
  _broken = false;
  _onRemoved = std::move(callback);
  // A reused chest still has the collider that Break switched off, so weapons could not hit it
  // without this.
  if (_collider) _collider->setEnabled(true);
  transform()->localScale = {1, 1};
}

void WoodenChest::Heart(int damage, bool isCrit) {
  if (_broken) return;
  if (InGameTipTextUI* tips = InGameTipTextUI::Instance()) tips->DamageMonsterText(transform()->position(), damage, isCrit);
  if (_animator && _animator->isActiveAndEnabled()) _animator->SetTrigger(HitTrigger);
  // With 20 health, a hit of 35 gives max(0, -15) = 0 and breaks the chest. The check on the old
  // value means that only a drop from above 0 counts, so a chest set up with 0 health does not
  // break.
  const int before = _currentHp;
  _currentHp = std::max(0, _currentHp - damage);
  if (before > 0 && _currentHp <= 0) {
    Break();
    HandleDrop();
  }
}

void WoodenChest::Break() {
  _broken = true;
  if (_collider) _collider->setEnabled(false);
  StageObjAnimHelper::PlayDisappear(this, transform(), [this] {
    // The callback leaves the member before Free, because a freed chest may be handed out again
    // and SetData would then overwrite the member, even from inside the callback itself.
    std::function<void()> removed = std::move(_onRemoved);
    _onRemoved = nullptr;
    Free<WoodenChest>();
    if (removed) removed();
  });
}

void WoodenChest::HandleDrop() {
  const engine::Vec2 at = transform()->position();
  switch (Goods) {
    case WoodenChestDropGoods::SmallApple:
    case WoodenChestDropGoods::BigApple:
      if (SupplyStone* stone = SupplyStone::Create(Goods == WoodenChestDropGoods::BigApple)) {
        stone->transform()->setPosition(at);
        stone->PlaySpawnAnim(at + RandomPoints::InsideUnitCircle() * kCoinThrow);
      }
      break;
    case WoodenChestDropGoods::Coin01: DropCoins(at, 50); break;
    case WoodenChestDropGoods::Coin02: DropCoins(at, 100); break;
    case WoodenChestDropGoods::Coin03: DropCoins(at, 150); break;
    case WoodenChestDropGoods::Magnet:
      if (MagnetStone* magnet = InGamePoolAbstractObject::Create<MagnetStone>()) {
        magnet->transform()->setPosition(at);
        magnet->PlaySpawnAnim(at + RandomPoints::InsideUnitCircle() * kCoinThrow);
      }
      break;
  }
}

}  // namespace battle
