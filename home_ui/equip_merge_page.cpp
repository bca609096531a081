/*
 * Carries a merge from the first pressed bag row to the created piece. A press reaches
 * SelectMergeMat, a copy of the row flies to a free slot, and SelectTargetSucceed counts the piece
 * when it lands; a full count brings up the button, whose press runs SureMergeAnim and then
 * SureMerge. _matNumber, _isAnimOver and _isMerging are the shared gates: picks, take-outs and the
 * merge press are refused while a copy flies or a merge runs. Init has to come first, since it
 * hands over the page whose rows BagRows walks. The lines EquipMergeInfo builds are shown again by
 * the success page.
 */
#include "home_ui/equip_merge_page.h"

#include "engine/render/particle_emitter.h"

#include <any>

#include "engine/audio/audio.h"
#include "engine/console.h"
#include "engine/templates.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "framework/app.h"
#include "framework/audio_manager.h"
#include "framework/localization_manager.h"
#include "framework/ui_manager.h"
#include "home/achievement_name.h"
#include "home/achievement_system.h"
#include "home/equip_system.h"
#include "home/reward_get_type.h"
#include "home_ui/home_equip_ui.h"
#include "home_ui/home_get_reward_page.h"
#include "home_ui/home_ui_nodes.h"

namespace home_ui {

using framework::App;
using framework::LocalizationManager;
namespace tween = engine::tween;

namespace {

}  // namespace

// ---- EquipMergeInfo -----------------------------------------------------------------------------

void EquipMergeInfo::Resolve() {
  if (_resolved) return;
  // Set before the lookups, so they run once; a node that was not found stays null, which is why
  // the setters test their fields.
  _resolved = true;
  _title = OwnNodeComponent<engine::ui::Text>(gameObject(), "_title");
  _infoItem = OwnNodeComponent<engine::ui::Text>(gameObject(), "_infoItem");
}

void EquipMergeInfo::SetInfo(const home::EquipItem& item, const home::EquipData& result) {
  // Resolves here too, so the call does not depend on Awake having run.
  Resolve();
  const home::EquipUpgradeData* from = item.GetEquipOfProperty();
  // The result has no item yet, so its growth row is looked up by type and quality level, while
  // the source piece supplies its own.
  const home::EquipUpgradeData* to =
      home::EquipUpgradeDataConfig::Instance().GetDataByTypeAndQualityID(result.Type, result.GetQualityLevelID());
  // With either row missing the two lines keep their former text; the title is still set below.
  if (from && to) {
    SetMergeInfo(*from, *to);
  } else {
    engine::Console::Error("EquipMergeInfo: no growth row for the piece or its merge result " +
                           std::to_string(result.IntID));
  }
  if (_title) _title->setText(LocalizationManager::Instance().GetTextByTag(result.NameTag));
}

void EquipMergeInfo::SetMergeInfo(const home::EquipUpgradeData& from, const home::EquipUpgradeData& to) {
  Resolve();
  LocalizationManager& texts = LocalizationManager::Instance();
  // The label follows the result's type: attack pieces compare attack, the others compare hp.
  const std::string label = texts.GetTextByTag(to.Type == home::EquipEffectType::Attack ? "max_attack" : "max_hp");
  // With a = 20 and b = 35 this gives "label:20 -> 35", the arrow and the new value in green.
  auto line = [](const std::string& name, int a, int b) {
    return name + ":" + std::to_string(a) + " <color=#A1FF3D>-> " + std::to_string(b) + "</color>";
  };
  // Both lines stay in public fields because SureMerge passes them on to the success page.
  MaxLevel = line(label, from.Initial, to.Initial);
  AddUp = line(texts.GetTextByTag("max_equip_level"), from.MaxLevel, to.MaxLevel);
  if (_infoItem) _infoItem->setText(MaxLevel + "\n" + AddUp);
}

// ---- EquipMergePage -----------------------------------------------------------------------------

void EquipMergePage::Resolve() {
  // The slot list doubles as the "already resolved" mark: the loop below adds an entry even for a
  // missing node, so after one run it is not empty.
  if (!_mergeMatFrame.empty()) return;
  engine::GameObject* self = gameObject();
  _mergeInfo = FindNodeComponent<EquipMergeInfo>(self, "_mergeInfo");
  _info = OwnNodeComponent<engine::ui::Text>(self, "_info");
  _mergeButton = FindNodeComponent<engine::ui::Button>(self, "_mergeButton");
  _addIcon = OwnNodeComponent<engine::ui::Image>(self, "_addIcon");
  _matOrigin = FindNode(self, "_matOrigin");
  _firstMergeEffect = FindNodeComponent<engine::ParticleEmitter>(self, "_firstMergeEffect");
  _mergeTargeEffect = FindNodeComponent<engine::ParticleEmitter>(self, "_mergeTargeEffect");
  _thirdlyStrip = FindNode(self, "_thirdlyStrip");
  _targetMergeStripFrame = FindNodeComponent<EquipStrip>(self, "_targetMergeStripFrame");
  for (const char* name : {"_mergeMatFrame0", "_mergeMatFrame1", "_mergeMatFrame2"}) {
    EquipStrip* slot = FindNodeComponent<EquipStrip>(self, name);
    _mergeMatFrame.emplace_back(slot);
    // Recorded before an animation moves the slots. A missing slot adds a zero position, which
    // keeps both vectors on the same indexes for PlaceSlotsBack.
    _slotPositions.push_back(slot ? slot->transform()->localPosition : engine::Vec2{});
  }
}

EquipStrip* EquipMergePage::Slot(int index) const {
  // An index out of range and a slot whose node is missing both give null, so callers need one
  // test.
  return index >= 0 && index < static_cast<int>(_mergeMatFrame.size()) ? _mergeMatFrame[index].Get() : nullptr;
}

bool EquipMergePage::MergeButtonShown() const {
  // The button is hidden by scale, not by deactivation, so it counts as shown once the pop-up has
  // passed half size.
  return _mergeButton && _mergeButton->transform()->localScale.x > 0.5f;
}

std::vector<EquipStrip*> EquipMergePage::BagRows() const {
  std::vector<EquipStrip*> rows;
  // Empty before Init has supplied the page; rows whose reference is null are left out.
  if (_equip)
    for (const auto& [key, row] : _equip->Equips)
      if (EquipStrip* r = row.Get()) rows.push_back(r);
  return rows;
}

void EquipMergePage::OnEnable() {
  Resolve();
  // A non-zero _mergeListener means the button is already connected. Init makes the same test, so
  // one press cannot start the merge twice.
  if (_mergeButton && !_mergeListener) _mergeListener = _mergeButton->onClick.AddListener([this] { SureMergeAnim(); });
}

void EquipMergePage::OnDisable() {
  if (_mergeButton && _mergeListener) _mergeButton->onClick.RemoveListener(_mergeListener);
  _mergeListener = 0;
  Close();
}

void EquipMergePage::Init(HomeEquipUI* page) {
  Resolve();
  // CancelMerge returns the node to this x after the first pick has slid it to 0.
  if (_matOrigin) _originalX = _matOrigin->transform()->localPosition.x;
  _equip = page;
  // The null item makes each row keep the piece it already shows; its role and page change.
  for (EquipStrip* row : BagRows()) row->OnInitAsMergeMat(EquipStripType::WaitSelect, this, nullptr);
  // A new visit of the tab starts a fresh merge: the button takes presses again.
  if (_mergeButton && !_mergeListener && gameObject()->activeInHierarchy())
    _mergeListener = _mergeButton->onClick.AddListener([this] { SureMergeAnim(); });
  HideMergeButton();
}

void EquipMergePage::Close() {
  Resolve();
  // A copy still in flight now carries an old generation, so its landing removes the copy and does
  // nothing more.
  ++_flyGeneration;
  _matNumber = 0;
  _isAnimOver = true;
  // Unlike CancelMerge, Close also goes through during a merge and lifts the gate itself.
  _isMerging = false;
  _mergeTarget.reset();
  if (_targetMergeStripFrame) _targetMergeStripFrame->gameObject()->SetActive(false);
  PlaceSlotsBack();
  for (auto& slot : _mergeMatFrame)
    if (slot) slot->gameObject()->SetActive(false);
  // Brings back rows that the first pick hid or locked.
  for (EquipStrip* row : BagRows()) row->Reset();
}

void EquipMergePage::PlaceSlotsBack() {
  for (size_t i = 0; i < _mergeMatFrame.size(); ++i) {
    if (EquipStrip* slot = _mergeMatFrame[i].Get()) {
      // The tween has to end before the position is written, or its next step would move the slot
      // away again.
      tween::Kill(slot->transform());
      slot->transform()->localPosition = _slotPositions[i];
      slot->MatStrip = nullptr;
    }
  }
}

void EquipMergePage::HideMergeButton() {
  if (!_mergeButton) return;
  // Stops a pop-up still running, which would otherwise scale the button up again.
  tween::Kill(_mergeButton->transform());
  _mergeButton->transform()->localScale = {0, 0};
}

void EquipMergePage::Restart(engine::ParticleEmitter* effect) {
  if (!effect) return;
  // Stopping first lets the burst start from its beginning when the last one is still playing.
  effect->Stop(true);
  effect->Play();
}

void EquipMergePage::PlaySound(const char* clip) {
  if (framework::AudioManager* audio = framework::AudioManager::Instance())
    audio->PlaySoundEffect(engine::Audio::Get().Clip(clip), 2.5f, 1);
}

void EquipMergePage::SelectMergeMat(EquipStrip* row) {
  if (!row || !row->Data || _isMerging) return;
  // _matNumber rises on landing, not on the press, so _isAnimOver has to keep a second press out
  // during the flight.
  if (!_isAnimOver || _matNumber >= _maxMatNumber) return;
  const EquipItemPtr item = row->Data;
  if (!item->EquipData) return;
  // The first piece fixes the result and the number of slots for the whole merge; later picks
  // reuse both.
  if (_matNumber == 0) {
    const home::EquipData* result =
        home::EquipDataConfig::Instance().GetConfigByID(home::EquipHelper::GetMergeTargetID(*item->EquipData));
    // A piece at the top of its line has nothing to merge into.
    if (!result) return;
    _equipData = result;
    if (_mergeInfo) _mergeInfo->SetInfo(*item, *_equipData);
    if (_targetMergeStripFrame) _targetMergeStripFrame->OnInitAsShow(*_equipData);
    _maxMatNumber = item->EquipData->CalculateMergeNumber();
    // A merge of two pieces hides the third strip, and the slot search below then stops after slot
    // 1.
    if (_thirdlyStrip) _thirdlyStrip->SetActive(_maxMatNumber == 3);
  }
  // The role decides what a later press does: MergeSelect cancels the merge, MergeMat takes the
  // piece out.
  row->EquipStripType = _matNumber == 0 ? EquipStripType::MergeSelect : EquipStripType::MergeMat;
  _mergeTarget = item;

  // An inactive slot is a free one. Searching from 0 instead of using _matNumber fills gaps: with
  // slots 0 to 2 filled and slot 1 taken out, the count is 2 but the next piece belongs in slot 1.
  EquipStrip* slot = nullptr;
  for (int i = 0; i < _maxMatNumber; ++i) {
    EquipStrip* s = Slot(i);
    if (s && !s->gameObject()->activeSelf()) {
      slot = s;
      _isTargetMat = i == 0;
      break;
    }
  }
  if (!slot) return;
  // The link runs both ways so that TakeOutMat can start from the bag row or from the slot.
  row->MatStrip = slot;
  slot->MatStrip = row;

  // The fly: a copy of the row moves from the row to its slot.
  _isAnimOver = false;
  const bool first = _matNumber == 0;
  engine::GameObject* copy = nullptr;
  if (engine::GameObject* source = row->gameObject()) {
    // The copy shows the piece that flies; it takes no presses on the way.
    copy = engine::Templates::Instantiate(std::string(kFlyTemplate), transform());
    if (copy) {
      copy->setName("MergeFly");
      if (auto* strip = copy->GetComponent<EquipStrip>()) {
        strip->OnInit(row->Data);
        if (engine::ui::Button* press = strip->Button()) press->setEnabled(false);
      }
      copy->SetActive(true);
    } else {
      copy = engine::GameObject::Create("MergeFly", transform());
    }
    // World position, because the copy hangs under this panel and the row may have another parent.
    copy->transform()->setPosition(source->transform()->position());
  }
  if (first) {
    if (_matOrigin) tween::LocalMoveX(_matOrigin->transform(), 0, 0.8f);
    if (_addIcon) tween::Fade(_addIcon.Get(), 1, 0.8f);
  }
  engine::Ref<EquipStrip> rowRef = row, slotRef = slot;
  engine::Ref<engine::GameObject> copyRef = copy;
  // The flight remembers its generation: started at 4 and cancelled in between, it lands to find 5
  // and leaves the panel alone.
  const int generation = _flyGeneration;
  auto arrive = [this, rowRef, slotRef, copyRef, generation] {
    // The copy goes before the generation test, so a cancelled flight leaves no copy on the panel.
    if (engine::GameObject* c = copyRef.Get()) engine::GameObject::Destroy(c);
    if (generation != _flyGeneration) return;
    if (rowRef && slotRef) SelectTargetSucceed(rowRef.Get(), slotRef.Get());
  };
  if (copy) {
    tween::Move(copy->transform(), slot->transform()->position(), 0.4f).SetLink(copy).OnKill(arrive);
  } else {
    // Without a copy there is nothing to animate, and the piece lands at once; otherwise
    // _isAnimOver would stay false and block further picks.
    arrive();
  }

  if (first) {
    // For a Legend main piece rows of other types stay visible, and DetectMergeable alone decides
    // which are locked. For other qualities a different type is hidden.
    const bool legend = item->EquipData->Quality == framework::GoodsQuality::Legend;
    for (EquipStrip* other : BagRows()) {
      // The chosen piece itself is passed over, so its row is neither hidden nor locked.
      if (!other->Data || other->Data == _mergeTarget || !other->Data->EquipData) continue;
      const bool shown = other->Data->EquipData->Type == item->EquipData->Type || legend;
      other->gameObject()->SetActive(shown);
      if (shown && !home::EquipHelper::DetectMergeable(*item->EquipData, *other->Data->EquipData)) other->SetLock();
    }
  }
}

void EquipMergePage::SelectTargetSucceed(EquipStrip* row, EquipStrip* slot) {
  if (!_equip) {  // the panel was reset while the copy flew
    // The gate is opened even though nothing is slotted, so that it does not stay shut.
    _isAnimOver = true;
    return;
  }
  const bool isTarget = slot == Slot(0);
  // This also activates the slot, which marks it as taken for the next search.
  slot->OnInitAsMergeMat(isTarget ? EquipStripType::MergeSelect : EquipStripType::MergeMat, this, row->Data);
  slot->MatStrip = row;
  if (isTarget) {
    row->SetSelectTarget();
  } else {
    row->SetSelectMat();
  }
  // Counts landed pieces. With _maxMatNumber at 2, the second landing brings up the button.
  ++_matNumber;
  if (_matNumber >= _maxMatNumber && _mergeButton) {
    tween::Kill(_mergeButton->transform());
    tween::Scale(_mergeButton->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
  }
  _isAnimOver = true;
}

void EquipMergePage::TakeOutMat(EquipStrip* row) {
  if (!row || _isMerging || !_isAnimOver) return;
  EquipStrip* bagRow = row;
  bool isSlot = false;
  // The pressed row can be a slot or a bag row; comparing it with the slots tells which end of the
  // link it is.
  for (auto& s : _mergeMatFrame) isSlot = isSlot || s.Get() == row;
  if (isSlot) {
    row->gameObject()->SetActive(false);
    // Read before the link is cleared in the next step, as it is the way back to the bag row.
    bagRow = row->MatStrip.Get();
    row->MatStrip = nullptr;
  } else if (EquipStrip* slot = row->MatStrip.Get()) {
    slot->gameObject()->SetActive(false);
    slot->MatStrip = nullptr;
  }
  if (bagRow) {
    bagRow->MatStrip = nullptr;
    bagRow->SetNormal();
  }
  // One piece fewer means the slots are no longer full, so the button goes as well.
  if (_matNumber > 0) --_matNumber;
  HideMergeButton();
}

void EquipMergePage::CancelMerge() {
  // The pieces are committed once the merge has begun. SureMerge therefore clears _isMerging
  // before it calls this on failure.
  if (_isMerging) return;
  // Cancelling is allowed during a flight; the new generation voids the landing, so the gate has
  // to be opened here.
  ++_flyGeneration;
  _isAnimOver = true;
  if (_addIcon) {
    tween::Kill(_addIcon.Get());
    // White with alpha 0 undoes the fade-in of the first pick.
    _addIcon->setColor({1, 1, 1, 0});
  }
  if (_matOrigin) {
    engine::Transform* origin = _matOrigin->transform();
    tween::Kill(origin);
    origin->localPosition = {_originalX, origin->localPosition.y};
  }
  _matNumber = 0;
  _mergeTarget.reset();
  HideMergeButton();
  if (_targetMergeStripFrame) _targetMergeStripFrame->gameObject()->SetActive(false);
  for (auto& slot : _mergeMatFrame)
    if (slot) slot->gameObject()->SetActive(false);
  for (EquipStrip* row : BagRows()) row->Reset();
  if (_info) _info->setText("");
}

void EquipMergePage::SureMergeAnim() {
  if (_isMerging || _matNumber < _maxMatNumber || !_isAnimOver) return;
  _isMerging = true;
  if (_mergeButton) {
    // Disconnected for the rest of the visit; Init or OnEnable connects it again.
    _mergeButton->onClick.RemoveListener(_mergeListener);
    _mergeListener = 0;
    HideMergeButton();
  }
  EquipStrip* slot0 = Slot(0);
  EquipStrip* slot1 = Slot(1);
  EquipStrip* slot2 = Slot(2);
  // The animation needs both slots; without them the merge goes straight to its result, where the
  // slot check still applies.
  if (!slot0 || !slot1) {
    SureMerge();
    return;
  }
  const int slots = _maxMatNumber;
  // Timeline in seconds: slot 1 reaches slot 0 at 0.5, slot 0 sets off at 1.2 and reaches the
  // preview at 1.5, and SureMerge runs at 2.3.
  engine::Sequence seq = tween::NewSequence(gameObject());
  seq.Append(tween::Move(slot1->transform(), slot0->transform()->position(), 0.5f).SetEase(engine::Ease::Linear));
  seq.AppendCallback([this] { PlaySound("WeaponMerge"); });
  seq.AppendCallback([this, slots] {
    PlaySound("WeaponMerge");
    if (EquipStrip* s = Slot(1)) s->gameObject()->SetActive(false);
    if (slots == 3)
      if (EquipStrip* s = Slot(2)) s->gameObject()->SetActive(false);
    Restart(_firstMergeEffect.Get());
  });
  seq.AppendInterval(0.7f);
  // Falls back to slot 0's own position, which leaves that slot standing still.
  const engine::Vec2 preview =
      _targetMergeStripFrame ? _targetMergeStripFrame->transform()->position() : slot0->transform()->position();
  seq.Append(tween::Move(slot0->transform(), preview, 0.3f));
  seq.AppendCallback([this] {
    PlaySound("WeaponMerge");
    if (EquipStrip* s = Slot(0)) s->gameObject()->SetActive(false);
    Restart(_mergeTargeEffect.Get());
  });
  seq.AppendInterval(0.8f);
  seq.AppendCallback([this] { SureMerge(); });
  // Runs beside the sequence, not in it: slot 2 arrives at 0.4, before the callback at 0.5 hides
  // it.
  if (slots == 3 && slot2)
    tween::Move(slot2->transform(), slot0->transform()->position(), 0.4f).SetEase(engine::Ease::Linear);
}

void EquipMergePage::SureMerge() {
  if (!_equipData) {
    _isMerging = false;
    return;
  }
  PlaySound("GetReward");
  std::vector<EquipItemPtr> slotted;
  // Collected in slot order, so slotted[0] is the main piece and the rest are materials.
  for (int i = 0; i < _maxMatNumber; ++i) {
    EquipStrip* slot = Slot(i);
    if (slot && slot->Data) slotted.push_back(slot->Data);
  }
  if (static_cast<int>(slotted.size()) < _maxMatNumber || slotted.empty()) {
    // Never merge with a slot missing: the pieces stay as they are.
    engine::Console::Error("EquipMergePage: a merge slot is empty; nothing merged");
    _isMerging = false;
    CancelMerge();
    return;
  }
  framework::UIManager* pages = framework::UIManager::Instance();
  const EquipMergeInfo* info = _mergeInfo.Get();
  // The order of these values is the one OnShow reads: result, stat line, level line. This page is
  // queued ahead of the reward page.
  pages->EnterWaitPopQueue(framework::UIName::HomeEquipMergeSucceedPage,
                           {_equipData, info ? info->MaxLevel : std::string(), info ? info->AddUp : std::string()});

  home::GotEquipController& got = App::Instance().GetSystem<home::EquipSystem>().GotEquip();
  // The result takes over the main piece's level, which is why the refund loop starts at 1.
  got.AddNewEquip(_equipData->IntID, slotted[0]->Level.Value());
  _mergeReturn.clear();
  for (const EquipItemPtr& piece : slotted) got.DestroyEquip(piece->Key());
  for (size_t i = 1; i < slotted.size(); ++i) {
    const EquipItemPtr& piece = slotted[i];
    // Example: levels 5, 1 and 3 give a result of level 5 and a refund for the level 3 material
    // alone.
    if (piece->Level.Value() <= 1 || !piece->EquipData) continue;
    for (const framework::RewardData& r :
         home::EquipUpgradeConsumeDataConfig::Instance().GetConsumeByLevel(piece->EquipData->Type, piece->Level.Value()))
      _mergeReturn.push_back(r);
  }
  if (!_mergeReturn.empty())
    pages->EnterWaitPopQueue(framework::UIName::HomeGetRewardPage,
                             HomeGetRewardPage::Params(_mergeReturn, "MergeReturn", home::RewardGetType::System));
  App::Instance().GetSystem<home::AchievementSystem>().ExecuteAchievement(home::AchievementName::NumberOfMergeEquip, 1,
                                                                          true);
  // Regrouping comes after the new piece is added and the old ones are destroyed, so it works on
  // the changed bag.
  got.CreateMergeableGroup();
  // The slots stand back at their places for a next merge of this visit; the panel stays inert
  // until the tab is entered again.
  _isMerging = false;
  // _matNumber keeps its full count here, and that is what makes SelectMergeMat turn presses away.
  _isAnimOver = true;
  for (auto& slot : _mergeMatFrame)
    if (slot) {
      slot->gameObject()->SetActive(false);
      // Otherwise the destroyed piece would still count as slotted in a later SureMerge.
      slot->Data = nullptr;
    }
  PlaceSlotsBack();
}

// ---- HomeEquipMergeSucceedPage ------------------------------------------------------------------

void HomeEquipMergeSucceedPage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeEquipMergeSucceedPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _mergeTarget = FindNodeComponent<EquipStrip>(self, "_mergeTarget");
  _equipName = OwnNodeComponent<engine::ui::Text>(self, "_equipName");
  _maxLevel = OwnNodeComponent<engine::ui::Text>(self, "_maxLevel");
  _addup = OwnNodeComponent<engine::ui::Text>(self, "_addup");
}

void HomeEquipMergeSucceedPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  auto text = [&](size_t i) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so a missing or
    // foreign value becomes an empty text.
    const std::string* s = params.size() > i ? std::any_cast<std::string>(&params[i]) : nullptr;
    return s ? *s : std::string();
  };
  if (!params.empty())
    if (const auto* d = std::any_cast<const home::EquipData*>(&params[0])) _targetData = *d;
  if (_maxLevel) _maxLevel->setText(text(1));
  if (_addup) _addup->setText(text(2));
  if (!_targetData) return;
  if (_mergeTarget) _mergeTarget->OnInitAsShow(*_targetData);
  if (_equipName) _equipName->setText(LocalizationManager::Instance().GetTextByTag(_targetData->NameTag));
}

}  // namespace home_ui
