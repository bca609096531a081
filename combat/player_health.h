#pragma once
// Everything that changes the hero's health during a battle, except the death decision.
//   PlayerColliderControl      the hero's body: contact damage, and the one hit entry of the hero
//   PlayerHPControl            regeneration, life steal and supply stones
//   PlayerContinueStateControl invincibility after a hit, and two per-second prop effects
//   PlayerBlinkEffect          the hit blink while invincible
//   PlayerHPView               the small health bar over the hero
//
// A hit (DoMonsterHeart) passes invincibility, state and dodge, then armour and the flat
// reductions. A hit reduced to 0 or less removes nothing and heals nothing.
#include <vector>

#include "battle/hp_regeneration_data.h"
#include "engine/physics/collision2d.h"
#include "framework/att_effect_data.h"
#include "framework/element_components.h"
#include "framework/element_ui.h"

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace combat {

class MainPlayer;

class PlayerColliderControl : public framework::ElementBehavior<MainPlayer>, public engine::ICollisionHandler2D {
 public:
  static constexpr float _originRadius = 0.2902f;
  // Contacts that go on hurt on frames whose count is a multiple of this.
  static constexpr int kStayHitFrames = 10;

  // The hero's one damage entry (monster contact, monster bullets, blasts, venom, falling stones).
  void DoMonsterHeart(int damage);
  // Armour and the flat reductions (RangedReduction when isShoot, else MeleeReduction, then
  // AllReduction); may be 0 or negative.
  int GetAfterReduceDamage(int damage, bool isShoot) const;
  // Body size: the visual root's scale, the collider's radius and its offset (feet at the origin).
  void HandleBodySize();
  engine::CircleCollider2D* Collider() const;
  // The hero's body that monster bullets strike: the control enabled last (null when none is).
  static PlayerColliderControl* Current();

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;

  // Hits taken and how much they removed, for the battle's figures.
  int HitsTaken() const { return _hits; }

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ContactWith(engine::GameObject* other);
  framework::Event<int, int>::Token _token = 0;
  int _hits = 0;
};

class PlayerHPControl : public framework::ElementBehavior<MainPlayer> {
 public:
  void RefreshLocalData();
  void Step();
  void DoRecover();
  // max(2, round(MaxHP x 0.01)): the life steal of the hero's weapon hits.
  void HandlePlayerStealLife();
  void DoPickSupply(bool isBig);
  const battle::HPRegenerationData& Data() const { return _data; }
  bool Fallen() const;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  battle::HPRegenerationData _data;
  float _tick = 0;
  framework::Event<int, int>::Token _token = 0;
};

class PlayerContinueStateControl : public framework::ElementBehavior<MainPlayer> {
 public:
  // DamageInvincible x 0.1 seconds, with the hit blink.
  void EnterDamageInvincible();
  // 2 seconds, with the revive blink.
  void EnterReviveDamageInvincible();
  void OnWaveStart() { _tickTime = 0; }
  // Undoes this wave's periodic power gains.
  void OnWaveEnd();
  void Step();
  float InvincibleTimeLeft() const { return _timer; }
  int TickTime() const { return _tickTime; }

 private:
  float _timer = 0;
  float _tick = 0;
  int _tickTime = 0;
  std::vector<framework::AttEffectData> _allRevertEffectDatas;
};

class PlayerBlinkEffect : public framework::ElementBehavior<MainPlayer> {
 public:
  static constexpr const char* Name_Intensity = "_Intensity";

  using framework::ElementBehavior<MainPlayer>::Init;
  // Collects the sprites under the visual root (after the hero model is loaded).
  void Init();
  // Restarts the blink: DamageInvincible / 2 cycles over the whole invincibility.
  void PlayBlink();
  void SetMat(bool on);
  bool IsBlinking() const { return _routine != 0; }

 private:
  engine::Routine Blink();
  std::vector<engine::Ref<engine::SpriteRenderer>> _allRenderer;
  uint64_t _routine = 0;
};

// The hero's health as the player sees it: the battle HUD's bar ("HpBar", its "Fill" and its
// "textHp": current / max), kept up to date as the health or its maximum change.
class PlayerHPView : public framework::ElementUI<MainPlayer> {
 public:
  static constexpr const char* kHudBarPath = "BattleScreens/BattleCanvas/InGameTopDisplayUI/Safe/HpBar";
  float GetHpProgress() const;
  // What the bar and the text show.
  float Shown() const { return _shown; }
  const std::string& Text() const { return _text; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  framework::Event<int, int>::Token _hpToken = 0, _maxToken = 0;
  float _shown = 0;
  std::string _text;
  // The HUD's bar, found by its path once: a search by path walks every object of the scene, and
  // the hero's health changes with every touch of the crowd.
  engine::Ref<engine::GameObject> _bar;
};

}  // namespace combat
