/*
 * Runs the rescue from cage to companion. GenerateCage copies a random table row into _helpData,
 * draws the stay and gives the cage a callback; hits through Heart wear the cage down, and once
 * the break animation ends that callback reaches CageDestroy, which offers the captive and
 * switches the element to its take state. The answer arrives in SelectedCharacterCompleted, which
 * reads the same _helpData and the cage's position, so both have to last from the break to the
 * answer. A set _cage blocks the next cage until RemoveCageDo clears it. Companions sit as raw
 * pointers in the model's list, so each one leaves that list along with its object.
 */
#include "enemies/in_game_cage_controller.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "battle/game_camera.h"
#include "battle/game_map.h"
#include "battle/in_game_model.h"
#include "battle/in_game_static.h"
#include "battle/in_game_tip_text_ui.h"
#include "battle/map_range.h"
#include "battle/random_points.h"
#include "battle/spawn_mark.h"
#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/physics/collider2d.h"
#include "engine/random.h"
#include "engine/render/animator.h"
#include "engine/resources.h"
#include "engine/templates.h"
#include "enemies/deputy.h"
#include "framework/job.h"
#include "framework/scene_element_manager.h"
#include "framework/transform_extension.h"

namespace enemies {

namespace {

// A version-4 identifier in its 36-character text form. Drawn from the system's entropy, so the
// seeded game stream stays as it was.
std::string NewGuid() {
  std::random_device device;
  std::mt19937_64 bits((static_cast<uint64_t>(device()) << 32) ^ device());
  uint64_t hi = bits(), lo = bits();
  // Clears bits 12 to 15 and writes 4 there, the version digit that opens the third group: low
  // bits 0xABCD become 0x4BCD.
  hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
  // Forces the top two bits to binary 10, so the fourth group opens with 8, 9, a or b; a leading
  // F, for instance, becomes B.
  lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
  // 32 hex digits and 4 dashes, plus the terminating zero.
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return text;
}

}  // namespace

// ---- CageTargetAnim ----

void CageTargetAnim::Deserialize(const nlohmann::json& data) {
  _fixed1 = engine::JsonValue(data, "fixed1", _fixed1);
  _fixed2 = engine::JsonValue(data, "fixed2", _fixed2);
  _destroy = engine::JsonValue(data, "destroy", _destroy);
  _destroyDuration = engine::JsonValue(data, "destroyDuration", _destroyDuration);
}

// Looked up by path on every call and null when the template has no such child, so callers test
// the result and a cage lacking a part still works.
engine::GameObject* CageTargetAnim::Part(const std::string& path) const {
  engine::Transform* t = transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

bool CageTargetAnim::IsDestroyShown() const {
  engine::GameObject* broken = Part(_destroy);
  return broken && broken->activeSelf();
}

void CageTargetAnim::ResetLook() {
  if (engine::GameObject* o = Part(_fixed1)) o->SetActive(true);
  if (engine::GameObject* o = Part(_fixed2)) o->SetActive(true);
  if (engine::GameObject* o = Part(_destroy)) o->SetActive(false);
}

void CageTargetAnim::PlayDestroy(std::function<void()> onCompleted) {
  // The broken look doubles as the "already playing" flag: a second call starts no second wait,
  // and the callback it brought is dropped.
  if (IsDestroyShown()) return;
  if (engine::GameObject* o = Part(_fixed1)) o->SetActive(false);
  if (engine::GameObject* o = Part(_fixed2)) o->SetActive(false);
  if (engine::GameObject* o = Part(_destroy)) o->SetActive(true);
  // Owned by the cage's own component: a cage removed meanwhile calls nothing back.
  if (StartRoutine(Wait(std::move(onCompleted))) == 0) engine::Console::Error("CageTargetAnim: the cage is inactive");
}

engine::Routine CageTargetAnim::Wait(std::function<void()> onCompleted) {
  co_await engine::WaitForSeconds(_destroyDuration);
  if (onCompleted) onCompleted();
}

// ---- CageTarget ----

void CageTarget::Deserialize(const nlohmann::json& data) { _spawnPointPath = engine::JsonValue(data, "spawnPoint", _spawnPointPath); }

// Finds the parts on first use, from SetData or Heart, whichever comes first. The paths must be
// deserialized before that, since the lookup is not repeated. Without a spawn point child the
// captive's body hangs on the cage itself.
void CageTarget::Bind() {
  if (_bound) return;
  _bound = true;
  _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  engine::Transform* point = transform()->Find(_spawnPointPath);
  _charaterSpawnPoint = point ? point : transform();
  _anim = gameObject()->GetComponentInChildren<CageTargetAnim>(true);
  _collider = GetComponent<engine::Collider2D>();
}

void CageTarget::SetData(const battle::AuxiliaryCombatData& data, int hp, std::function<void()> onCageDestroy) {
  Bind();
  _onCageDestroy = std::move(onCageDestroy);
  Data = data;
  _currentHp = hp;
  _broken = false;
  if (_anim) _anim->ResetLook();
  // The earlier captive's body goes before the new one is made, so a cage set up twice does not
  // show two.
  if (engine::GameObject* old = _body.Get()) engine::GameObject::Destroy(old);
  // The body number is one less than the Character value: a value of 3 loads "Characters/C2".
  const std::string path = "Characters/C" + std::to_string(static_cast<int>(data.Character) - 1);
  if (engine::GameObject* body = engine::Resources::Exists(path) ? engine::Templates::Instantiate(path, _charaterSpawnPoint) : nullptr) {
    framework::TransformExtension::ResetLocal(body->transform());
    _body = body;
  } else {
    engine::Console::Error("CageTarget: no hero body '" + path + "'");
  }
  // Undoes the switch-off that Heart makes at the break, so a cage set up again can be hit.
  if (_collider) _collider->setEnabled(true);
}

void CageTarget::Heart(int damage, bool isCrit) {
  Bind();
  if (_broken) return;
  if (battle::InGameTipTextUI* tips = battle::InGameTipTextUI::Instance())
    tips->DamageMonsterText(transform()->position(), damage, isCrit);
  if (_animator && _animator->isActiveAndEnabled() && _animator->controller()) _animator->SetTrigger(HitTrigger);
  const int before = _currentHp;
  // With 50 health, a hit of 30 leaves 20 and a second one gives max(0, -10) = 0, which breaks the
  // cage. The floating number above still shows the full 30.
  _currentHp = std::max(0, _currentHp - damage);
  // Only the step from above 0 to 0 breaks the cage. One that never went through SetData starts at
  // 0 health, so hits on it show but break nothing.
  if (before > 0 && _currentHp <= 0) {
    _broken = true;
    if (_collider) _collider->setEnabled(false);
    // The callback can run a whole break animation later, when the cage may be gone, so it goes
    // through a reference that is checked then and not through this.
    engine::Ref<CageTarget> self(this);
    auto broken = [self] {
      CageTarget* cage = self.Get();
      if (cage && cage->_onCageDestroy) cage->_onCageDestroy();
    };
    if (_anim) {
      _anim->PlayDestroy(broken);
    } else {
      // Without an animation part the callback runs inside this very hit, so the element changes
      // state before Heart returns.
      broken();
    }
  }
}

// ---- InGameDeputyModel / InGameDeputyController ----

void InGameDeputyModel::RemoveDeputies(Deputy* deputy) {
  // A companion that is not in the list changes nothing, so removing one twice does no harm to the
  // list.
  auto it = std::find(Deputies.begin(), Deputies.end(), deputy);
  if (it != Deputies.end()) Deputies.erase(it);
}

InGameDeputyModel* InGameDeputyController::Model() const {
  return Context && Context->Models().Contains<InGameDeputyModel>() ? Context->GetModel<InGameDeputyModel>() : nullptr;
}

Deputy* InGameDeputyController::DoCreateDeputy(int auxiliaryID, engine::Vec2 pos, int waveNum) {
  if (!enabled()) return nullptr;
  const battle::AuxiliaryCombatData* found = battle::AuxiliaryCombatDataConfig::Instance().GetConfigByID(auxiliaryID);
  if (!found) return nullptr;
  // Works on a copy, so that the wave count set next does not alter the shared table.
  battle::AuxiliaryCombatData row = *found;
  // Zero counts as a given value; only a negative number keeps the row's own stay.
  if (waveNum >= 0) row.WaveNum = waveNum;
  const std::string name = "Deputy_" + std::to_string(row.IntID) + "_" + NewGuid();
  engine::GameObject* object = engine::Templates::Instantiate(std::string(DeputyPrefabPath));
  Deputy* deputy = object ? object->GetComponent<Deputy>() : nullptr;
  if (!deputy) {
    engine::Console::Error(std::string("No companion template '") + DeputyPrefabPath + "' with a Deputy");
    // An instance without a Deputy is destroyed here, or it would stay in the scene with nothing
    // tracking it.
    if (object) engine::GameObject::Destroy(object);
    return nullptr;
  }
  object->setName(name);
  deputy->ID = name;
  object->transform()->setPosition(pos);
  framework::SceneElementManager::Instance().RegisterElement(deputy, row);
  if (InGameDeputyModel* model = Model()) model->AddDeputies(deputy);
  engine::Console::Info("GenerateDeputy " + row.Name + "  register id:" + deputy->ID);
  return deputy;
}

void InGameDeputyController::OnWaveStart() {
  InGameDeputyModel* model = Model();
  if (!model) return;
  // Counting down by index means that an entry erased at i shifts only entries already visited.
  for (size_t i = model->Deputies.size(); i-- > 0;) {
    Deputy* deputy = model->Deputies[i];
    // A leaving companion stays in the list until its animation ends. Skipping it keeps a wave
    // start in that time from counting it again or starting a second disappearance.
    if (!deputy || deputy->IsLeaving) continue;
    deputy->OnWaveEnd();
    // Read after the countdown: a companion with 2 waves left has 1 after this wave start and
    // stays, then reaches 0 at the next and leaves.
    if (deputy->Model->RemainWaveNum.Value() > 0) continue;
    deputy->IsLeaving = true;
    engine::Ref<Deputy> ref(deputy);
    engine::Ref<InGameDeputyController> self(this);
    // The animation runs on the companion itself, so a controller switched off meanwhile (the run
    // won or lost) still sees it leave.
    battle::StageObjAnimHelper::PlayDisappear(deputy, deputy->transform(), [ref, self] {
      Deputy* d = ref.Get();
      InGameDeputyController* controller = self.Get();
      if (d && controller) controller->RemoveDeputy(d);
    });
  }
}

void InGameDeputyController::RemoveDeputy(Deputy* deputy) {
  if (DeputyWeaponController* weapons = deputy->WeaponController()) weapons->SetWeaponIn();
  framework::SceneElementManager& registry = framework::SceneElementManager::Instance();
  if (registry.ContainsElement(deputy)) registry.UnregisterElement(deputy);
  // The model holds plain pointers, so the entry must go before the object is destroyed, or the
  // next wave start would follow a dead one.
  if (InGameDeputyModel* model = Model()) model->RemoveDeputies(deputy);
  engine::GameObject::Destroy(deputy->gameObject());
}

void InGameDeputyController::ClearAllDeputy() {
  InGameDeputyModel* model = Model();
  if (!model) return;
  // Loops over a copy, so the walk stays valid even if a call inside it edits the model's list.
  // Companions in the middle of disappearing are included; their late callback then finds its
  // reference empty.
  const std::vector<Deputy*> deputies = model->Deputies;
  framework::SceneElementManager& registry = framework::SceneElementManager::Instance();
  for (Deputy* deputy : deputies) {
    if (!deputy) continue;
    if (DeputyWeaponController* weapons = deputy->WeaponController()) weapons->SetWeaponIn();
    if (registry.ContainsElement(deputy)) registry.UnregisterElement(deputy);
    engine::GameObject::Destroy(deputy->gameObject());
  }
  model->ClearDeputies();
}

// ---- InGameCageController ----

void InGameCageController::OnInit() {
  _enterChapterNum = std::make_unique<framework::PersistenceData<int>>("InGameCageController_enterChapterNum", 0);
  _enterChapterNum->Value(_enterChapterNum->Value() + 1);
  // The chapter number goes into the key once, here: for chapter 3 the key ends in "_3", and
  // PlusDeadTime keeps adding to that counter for the life of this controller.
  _chapterDeadTime = std::make_unique<framework::PersistenceData<int>>(
      "InGameCageController_chapterDeadTime_" + std::to_string(battle::InGameStatic::ChapterNum()), 0);
}

void InGameCageController::PlusDeadTime() {
  if (_chapterDeadTime) _chapterDeadTime->Value(_chapterDeadTime->Value() + 1);
}

void InGameCageController::OnWaveStart() {
  if (NeedGenerateCage()) GenerateCage();
}

void InGameCageController::GenerateCage() {
  const battle::AuxiliaryCombatData* row = battle::AuxiliaryCombatDataConfig::Instance().GetRandomAIData();
  if (!row) return;
  engine::GameObject* object = engine::Templates::Instantiate(std::string(CagePath));
  CageTarget* cage = object ? object->GetComponent<CageTarget>() : nullptr;
  if (!cage) {
    engine::Console::Error(std::string("No cage template '") + CagePath + "' with a CageTarget");
    if (object) engine::GameObject::Destroy(object);
    return;
  }
  // Set before the cage is visible, so NeedGenerateCage already answers false while the spawn mark
  // plays.
  _cage = cage;
  engine::Vec2 pos = battle::RandomPoints::RandomDirection() * CageDistance;
  // Clamping comes after the distance is applied, so near the edge of the walkable area the cage
  // can stand closer than CageDistance.
  if (battle::GameMap* map = battle::GameMap::Current(); map && map->Range) pos = map->Range->ClampInRange(pos);
  object->transform()->setPosition(pos);
  // Hidden until AppearSequence has shown the mark.
  object->SetActive(false);
  _helpData = *row;
  // The stay is drawn per cage; the table's row itself is left as it is.
  _helpData.WaveNum = engine::Random::Range(2, 5);
  cage->SetData(_helpData, CageHp, [this] { CageDestroy(); });
  framework::Job::MakeImmediately(AppearSequence(engine::Ref<InGameCageController>(this), cage, pos), this);
}

engine::Routine InGameCageController::AppearSequence(engine::Ref<InGameCageController> self,
                                                     engine::Ref<CageTarget> cage, engine::Vec2 pos) {
  if (battle::SpawnMark* mark = battle::SpawnMark::Create(battle::SpawnMark::Color::Blue)) {
    engine::Ref<battle::SpawnMark> ref(mark);
    co_await mark->ShowSpawn(pos);
    // The wait may outlast the mark, the controller and the cage, so each is looked up again
    // afterwards. With the controller gone the cage stays hidden.
    if (battle::SpawnMark* m = ref.Get()) m->Free();
  }
  if (!self.Get()) co_return;
  if (CageTarget* c = cage.Get()) c->gameObject()->SetActive(true);
}

void InGameCageController::CageDestroy() {
  if (!Context || !Context->Model) return;
  // The model receives a pointer to this controller's field, not to the table row, and receives it
  // before the state change so that the take phase finds the offer in place.
  Context->Model->SetHelpDeputy(&_helpData);
  Context->ChangeToTakeState();
}

void InGameCageController::SelectedCharacterCompleted(bool isSuccess) {
  // The cage's position is needed for the companion, so the cage is removed only at the end. A
  // refusal, or a companion that could not be made, removes it just the same.
  CageTarget* cage = _cage.Get();
  if (isSuccess && cage && Context && Context->Controllers().Contains<InGameDeputyController>())
    Context->GetController<InGameDeputyController>()->DoCreateDeputy(_helpData.IntID, cage->transform()->position(),
                                                                     _helpData.WaveNum);
  RemoveCageDo();
}

void InGameCageController::RemoveCageDo() {
  if (CageTarget* cage = _cage.Get()) engine::GameObject::Destroy(cage->gameObject());
  // Cleared at once, so the next wave start may place a new cage.
  _cage.Reset();
}

}  // namespace enemies
