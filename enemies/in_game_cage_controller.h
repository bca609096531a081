#pragma once
// The rescue cage and the companions it frees, as controllers of the in-game element.
//
//   InGameCageController   from the second wave on keeps one cage on the map (5 units from the world
//                          origin, inside the walkable area), with a random captive of the companion
//                          table staying 2 to 4 waves; a broken cage sets the join offer for the take
//                          phase, whose answer ends the cage (and makes the companion when accepted)
//   CageTarget             the cage (template "CageTarget"): hit by the hero's weapons, it breaks at
//                          0 health (collider off, break animation, then its callback)
//   CageTargetAnim         the cage's two intact parts and its broken look
//   InGameDeputyModel      the live companions
//   InGameDeputyController makes companions ("Deputy" template, registered as scene elements),
//                          counts their waves down at each wave start and removes the ones whose
//                          count ran out (after their disappear animation); makes nothing while
//                          disabled (it is enabled only while the run is playing)
//
// The stored counters "InGameCageController_enterChapterNum" (battle scenes entered) and
// "InGameCageController_chapterDeadTime_{chapter}" (runs of a chapter lost) are kept; no rule reads
// them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/auxiliary_combat_data.h"
#include "battle/heart_target.h"
#include "battle/in_game.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "framework/element_components.h"
#include "framework/persistence_data.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

namespace enemies {

class Deputy;

class CageTargetAnim : public engine::Component {
 public:
  float _destroyDuration = 1;  // seconds of game time from the break to the callback

  // Nothing when the broken look already shows (and no callback); else the intact parts hide, the
  // broken one shows, and onCompleted runs after _destroyDuration.
  void PlayDestroy(std::function<void()> onCompleted);
  // The intact look again.
  void ResetLook();
  bool IsDestroyShown() const;

  // Template form: { "type": "CageTargetAnim", "fixed1": "Fixed1", "fixed2": "Fixed2",
  // "destroy": "Broken", "destroyDuration": 1 }.
  void Deserialize(const nlohmann::json& data) override;

 private:
  engine::GameObject* Part(const std::string& path) const;
  engine::Routine Wait(std::function<void()> onCompleted);
  std::string _fixed1 = "Fixed1", _fixed2 = "Fixed2", _destroy = "Broken";
};

class CageTarget : public engine::Component, public battle::HeartTarget {
 public:
  static constexpr const char* HitTrigger = "TriggerHit";

  battle::AuxiliaryCombatData Data;  // the captive's row

  // Row, health and callback; the captive's body under the spawn point; collider on.
  void SetData(const battle::AuxiliaryCombatData& data, int hp, std::function<void()> onCageDestroy);
  // One hit: the floating number, the hit animation, the health cut; the hit that takes the health
  // to 0 breaks the cage. A broken cage takes no more hits.
  void Heart(int damage, bool isCrit) override;
  int CurrentHp() const { return _currentHp; }
  bool IsBroken() const { return _broken; }

  // Template form: { "type": "CageTarget", "spawnPoint": "CharacterSpawnPoint" }.
  void Deserialize(const nlohmann::json& data) override;

 private:
  void Bind();
  bool _bound = false;
  std::string _spawnPointPath = "CharacterSpawnPoint";
  engine::Animator* _animator = nullptr;
  engine::Transform* _charaterSpawnPoint = nullptr;
  CageTargetAnim* _anim = nullptr;
  engine::Collider2D* _collider = nullptr;
  engine::Ref<engine::GameObject> _body;
  int _currentHp = 0;
  bool _broken = false;
  std::function<void()> _onCageDestroy;
};

class InGameDeputyModel : public framework::ElementModel {
 public:
  std::vector<Deputy*> Deputies;
  void AddDeputies(Deputy* deputy) { Deputies.push_back(deputy); }
  void RemoveDeputies(Deputy* deputy);
  void ClearDeputies() { Deputies.clear(); }
};

class InGameDeputyController : public framework::ElementBehavior<battle::InGame> {
 public:
  static constexpr const char* DeputyPrefabPath = "Deputy";

  // A companion of the row at pos, staying waveNum waves (the row's own WaveNum when negative);
  // null while the controller is disabled or when the row or template is missing.
  Deputy* DoCreateDeputy(int auxiliaryID, engine::Vec2 pos, int waveNum = -1);
  // Each companion, last to first, loses a wave; those at 0 play the disappear animation and leave.
  void OnWaveStart();
  // Every companion removed at once.
  void ClearAllDeputy();
  InGameDeputyModel* Model() const;

 private:
  void RemoveDeputy(Deputy* deputy);
};

class InGameCageController : public framework::ElementBehavior<battle::InGame> {
 public:
  static constexpr const char* CagePath = "CageTarget";
  static constexpr float CageDistance = 5;  // from the world origin

  int CageHp = 50;

  void PlusDeadTime();
  void OnWaveStart();
  void OnWaveEnd() {}
  // The join dialog's answer: the companion when accepted; the cage goes in every case.
  void SelectedCharacterCompleted(bool isSuccess);
  bool NeedGenerateCage() const { return !_cage.Get(); }
  void GenerateCage();
  CageTarget* Cage() const { return _cage.Get(); }
  // The captive offered by the last broken cage (its WaveNum is the drawn stay).
  const battle::AuxiliaryCombatData& HelpData() const { return _helpData; }
  int EnterChapterNum() const { return _enterChapterNum ? _enterChapterNum->Value() : 0; }
  int ChapterDeadTime() const { return _chapterDeadTime ? _chapterDeadTime->Value() : 0; }

 protected:
  void OnInit() override;

 private:
  void CageDestroy();
  void RemoveCageDo();
  static engine::Routine AppearSequence(engine::Ref<InGameCageController> self, engine::Ref<CageTarget> cage,
                                        engine::Vec2 pos);

  std::unique_ptr<framework::PersistenceData<int>> _chapterDeadTime;
  std::unique_ptr<framework::PersistenceData<int>> _enterChapterNum;
  engine::Ref<CageTarget> _cage;
  battle::AuxiliaryCombatData _helpData;
};

}  // namespace enemies
