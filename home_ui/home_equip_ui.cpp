/*
 * Runs the equipment page: bag rows for pieces not worn, six worn slots with their totals,
 * blueprint counters and goods entries. Components look up their nodes once in Resolve, fill
 * themselves in Init, OnInit or OnShow, and then follow the change events they subscribed to.
 * HomeEquipUI keeps the bag in the list Equips, keyed by item key; adding, removing and sorting
 * change that list first, and the rows' order in the hierarchy is taken from it. The display and
 * the page subscribe in OnEnable and store closures that OnDisable runs to unsubscribe. The goods
 * and blueprint rows subscribe to their counters in OnInit instead.
 */
#include "home_ui/home_equip_ui.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/layout_rebuilder.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/goods_config.h"
#include "framework/localization_manager.h"
#include "framework/runa_extension.h"
#include "framework/transform_extension.h"
#include "framework/ui_manager.h"
#include "home/character_system.h"
#include "home_ui/home.h"
#include "home_ui/home_info_node_tip.h"
#include "home_ui/hero_model_view.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/resource_provider.h"

namespace home_ui {

using framework::App;
using framework::EquipType;

namespace {

home::EquipSystem& Equip() { return App::Instance().GetSystem<home::EquipSystem>(); }

// Opens the item tip page's card for a goods row at a screen position (the tip page is open in the
// home from its entry on).
void ShowGoodsTip(engine::Component* row, int goodsId) {
  const framework::GoodsData* goods = framework::GoodsConfig::Instance().GetConfigByID(goodsId);
  framework::UIManager* pages = framework::UIManager::Instance();
  // A press does nothing when the goods id has no config row or the tip page is not open.
  if (!goods || !pages || !pages->GetOpened(framework::UIName::HomeInfoNodeTip)) return;
  if (auto* tip = pages->GetUI<HomeInfoNodeTip>()) tip->SetData(row->transform()->position(), *goods);
}

}  // namespace

// ---- HomeEquipDisplayUI -------------------------------------------------------------------------

void HomeEquipDisplayUI::Resolve() {
  // Awake, OnEnable and Init all call this, and whichever comes first does the lookups. A node
  // that was missing then stays null, because later calls return here; the users of these fields
  // therefore test them.
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _health = OwnNodeComponent<engine::ui::Text>(self, "_health");
  _attack = OwnNodeComponent<engine::ui::Text>(self, "_attack");
  _cap = OwnNodeComponent<EquipStrip>(self, "_cap");
  _coat = OwnNodeComponent<EquipStrip>(self, "_coat");
  _necklace = OwnNodeComponent<EquipStrip>(self, "_necklace");
  _belt = OwnNodeComponent<EquipStrip>(self, "_belt");
  _glove = OwnNodeComponent<EquipStrip>(self, "_glove");
  _shoe = OwnNodeComponent<EquipStrip>(self, "_shoe");
  // The position in this list must equal EquipType - 1, since OnChangeDropOrWear indexes the
  // result that way. An entry is added for a missing node too, so the ones after it do not shift.
  const char* tips[] = {"_upgradeTipCap", "_upgradeTipCoat", "_upgradeTipNecklace",
                        "_upgradeTipBelt", "_upgradeTipGlove", "_upgradeTipShoe"};
  for (const char* name : tips) _upgradeTip.emplace_back(FindNode(self, name));
}

// Gives null for a type outside the six slots and also for a slot whose node was not found, so
// callers must test the result.
EquipStrip* HomeEquipDisplayUI::SlotRow(EquipType type) const {
  switch (type) {
    case EquipType::Cap: return _cap.Get();
    case EquipType::Coat: return _coat.Get();
    case EquipType::Necklace: return _necklace.Get();
    case EquipType::Belt: return _belt.Get();
    case EquipType::Glove: return _glove.Get();
    case EquipType::Shoe: return _shoe.Get();
    default: return nullptr;
  }
}

void HomeEquipDisplayUI::Init(Home* home) {
  Resolve();
  // Set before the SetActive(true) at the end, because OnEnable reads it to reach the model whose
  // hero switches it follows.
  _context = home;
  _wearEquipController = &Equip().WearEquip();
  for (EquipType type : {EquipType::Cap, EquipType::Coat, EquipType::Necklace, EquipType::Glove, EquipType::Belt,
                         EquipType::Shoe}) {
    EquipStrip* row = SlotRow(type);
    if (!row) continue;
    // A null result means that nothing is worn in this slot; the row is still initialised below,
    // with a null item.
    EquipItemPtr worn = _wearEquipController->GetWearEquipData(type);
    // An empty slot shows no row (the template's row would otherwise stand there without an item).
    if (!worn) row->gameObject()->SetActive(false);
    row->OnInit(worn);
  }
  SetProperty();
  gameObject()->SetActive(true);
}

void HomeEquipDisplayUI::OnEnable() {
  Resolve();
  home::EquipSystem& equip = Equip();
  auto& wear = equip.WearEquip().OnChangeEquip;
  auto& level = equip.GotEquip().EquipLevelChange;
  const auto wearToken = wear.Add([this](home::EquipItem* item, bool on) { OnChangeDropOrWear(item, on); });
  const auto levelToken = level.Add([this] { SetProperty(); });
  // Without a home or a model the hero event is not followed; the token is then 0 and the closure
  // below skips its removal.
  HomeModel* model = _context ? _context->Model() : nullptr;
  const auto heroToken =
      model ? model->OnSwitchCharacter.Add([this](framework::CharacterName n) { OnChangeCharacter(n); }) : 0;
  // wear and level refer to events held by the equipment system, so the captured references
  // outlive this function but not the system. One closure undoes all three subscriptions.
  _unsubscribe.push_back([&wear, &level, model, wearToken, levelToken, heroToken] {
    wear.Remove(wearToken);
    level.Remove(levelToken);
    if (model) model->OnSwitchCharacter.Remove(heroToken);
  });
}

void HomeEquipDisplayUI::OnDisable() {
  // Once the App is gone, the events behind the captured references may be gone with it, so the
  // closures are then dropped without being run.
  if (App::HasInstance())
    for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
}

// Both parts are computed afresh on each call and no running total is kept, so repeated or
// redundant calls cannot make the shown numbers drift.
void HomeEquipDisplayUI::SetProperty() {
  App& app = App::Instance();
  const home::IntegratedPropertyData d = app.GetSystem<home::EquipSystem>().CalculateIntegratedData() +
                                         app.GetSystem<home::CharacterSystem>().CalculateIntegratedData();
  if (_health) _health->setText(std::to_string(d.HealthToneUp));
  if (_attack) _attack->setText(std::to_string(d.AttackToneUp));
}

// Handles a piece being put on or taken off. The slot comes from the item's data, so an item
// without data is ignored.
void HomeEquipDisplayUI::OnChangeDropOrWear(home::EquipItem* item, bool isWear) {
  if (!item || !item->EquipData) return;
  const EquipType type = item->EquipData->Type;
  EquipStrip* row = SlotRow(type);
  if (!row) {
    // Not one of the six slots: nothing on the display to change.
    engine::Console::Error("HomeEquipDisplayUI: type " + std::to_string(static_cast<int>(type)) + " is out of range");
    return;
  }
  // Types count from 1 and the tip list from 0: type 1 uses entry 0 and type 6 uses entry 5. The
  // slot's tip goes off on either change, and SetRedPoint is then asked for a new state only when
  // a piece was put on.
  const int slot = static_cast<int>(type) - 1;
  if (slot < static_cast<int>(_upgradeTip.size()) && _upgradeTip[slot]) _upgradeTip[slot]->SetActive(false);
  // Hidden before either branch, so a slot that was just emptied shows no row.
  row->gameObject()->SetActive(false);
  if (isWear) {
    // The piece is read back from the controller because the event carries a raw pointer while the
    // row takes an EquipItemPtr. This relies on the controller already holding the new piece when
    // the event fires.
    row->OnInit(Equip().WearEquip().GetWearEquipData(type));
    Equip().SetRedPoint();
  } else {
    row->OnInit(nullptr);
  }
  SetProperty();
}

// The name is not needed, since SetProperty asks the character system for its totals itself.
void HomeEquipDisplayUI::OnChangeCharacter(framework::CharacterName) { SetProperty(); }

// ---- BackpackStrip ------------------------------------------------------------------------------

void BackpackStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _number = OwnNodeComponent<engine::ui::Text>(self, "_number");
  _icon = OwnNodeComponent<engine::ui::Image>(self, "_icon");
  _frame = OwnNodeComponent<engine::ui::Image>(self, "_frame");
  // The button sits on the row's own object, not on a named node like the other parts.
  _button = self->GetComponent<engine::ui::Button>();
}

void BackpackStrip::OnInit(const home::BackpackData& data, const framework::StripParams& params) {
  Resolve();
  // Must come before the base OnInit: Destroy unsubscribes from the counter in Data, which at this
  // point still belongs to the previous entry. The other way round, the old counter would go on
  // calling this row.
  Destroy();
  framework::Strip<home::BackpackData>::OnInit(data, params);
  _data = framework::GoodsConfig::Instance().GetConfigByID(data.GoodID);
  // Without a provider or a config row the pictures stay as they are, but the count below still
  // works.
  if (ResourceProvider* res = ResourceProvider::Instance(); res && _data) {
    if (_icon) _icon->setSprite(res->GetIcon(_data->Icon));
    if (_frame) _frame->setSprite(res->GetQualityFrame(_data->Quality));
  }
  // An entry without a counter is treated as 0, which hides the row.
  SetNumber(0, data.Number ? data.Number->Value() : 0);
  // The subscription is tied to OnInit and Destroy, not to OnEnable and OnDisable. The row
  // deactivates itself at 0, and it must still hear the counter to come back when the count rises.
  if (data.Number) _token = data.Number->OnValueChange.Add([this](int o, int n) { SetNumber(o, n); });
}

// The old value is unused and is there to fit the counter's event. A value of 3 shows "X3"; 0 or
// less hides the row.
void BackpackStrip::SetNumber(int, int value) {
  if (_number) _number->setText("X" + std::to_string(value));
  gameObject()->SetActive(value > 0);
}

// A token of 0 stands for "not subscribed", so repeated calls, or one before the first OnInit, do
// nothing.
void BackpackStrip::Destroy() {
  if (Data.Number && _token) Data.Number->OnValueChange.Remove(_token);
  _token = 0;
}

void BackpackStrip::ShowInfo() {
  if (_data) ShowGoodsTip(this, _data->IntID);
}

void BackpackStrip::OnEnable() {
  Resolve();
  // A nonzero _listener means the press is already wired; the test keeps one press from opening
  // the tip twice.
  if (_button && !_listener) _listener = _button->onClick.AddListener([this] { ShowInfo(); });
}

void BackpackStrip::OnDisable() {
  if (_button && _listener) _button->onClick.RemoveListener(_listener);
  _listener = 0;
}

// ---- BlueprintStrip -----------------------------------------------------------------------------

void BlueprintStrip::Deserialize(const nlohmann::json& data) {
  const int type = engine::JsonValue(data, "equipType", static_cast<int>(_equipType));
  // A value outside 1..6 is ignored and the type set before stays: 3 is taken over, while 7 leaves
  // the default Cap.
  if (type >= 1 && type <= 6) _equipType = static_cast<framework::EquipType>(type);
  _goodsId = engine::JsonValue(data, "goodsId", _goodsId);
}

void BlueprintStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _countNumber = OwnNodeComponent<engine::ui::Text>(self, "_countNumber");
  _button = self->GetComponent<engine::ui::Button>();
  // The container around this row, whose layout depends on whether the row is showing. A row
  // without a parent has none, and the rebuild in SetNumberText is skipped.
  if (engine::Transform* parent = transform()->parent())
    _content = parent->gameObject()->GetComponent<engine::ui::RectTransform>();
}

void BlueprintStrip::OnInit() {
  Resolve();
  // Runs while _number still points to the old counter, so that the token is removed from the
  // counter that issued it.
  Destroy();
  home::BlueprintController& blueprints = Equip().Blueprint();
  // Picks the counter of this row's slot. The pointer leads into the blueprint controller, so it
  // is valid only as long as that controller exists.
  switch (_equipType) {
    case EquipType::Cap: _number = &blueprints.CapBlueprintNum; break;
    case EquipType::Coat: _number = &blueprints.CoatBlueprintNum; break;
    case EquipType::Necklace: _number = &blueprints.NecklaceBlueprintNum; break;
    case EquipType::Belt: _number = &blueprints.BeltBlueprintNum; break;
    case EquipType::Glove: _number = &blueprints.GloveBlueprintNum; break;
    case EquipType::Shoe: _number = &blueprints.ShoeBlueprintNum; break;
    default: _number = nullptr; break;
  }
  if (!_number) return;
  SetNumberText(0, _number->Value());
  _token = _number->OnValueChange.Add([this](int o, int n) { SetNumberText(o, n); });
}

void BlueprintStrip::SetNumberText(int, int value) {
  if (_countNumber) _countNumber->setText("x" + std::to_string(value));
  gameObject()->SetActive(value > 0);
  // Showing or hiding this row moves its neighbours, so the container is laid out again at once.
  if (_content) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(_content.Get());
}

void BlueprintStrip::Destroy() {
  if (_number && _token) _number->OnValueChange.Remove(_token);
  _token = 0;
}

void BlueprintStrip::ShowInfo() { ShowGoodsTip(this, _goodsId); }

void BlueprintStrip::OnEnable() {
  Resolve();
  if (_button && !_listener) _listener = _button->onClick.AddListener([this] { ShowInfo(); });
}

// Only the press is unwired here. The counter subscription stays, because a row hidden at 0 is
// itself disabled and still has to reappear; HomeEquipUI::OnDisable ends it through Destroy.
void BlueprintStrip::OnDisable() {
  if (_button && _listener) _button->onClick.RemoveListener(_listener);
  _listener = 0;
}

// ---- HomeEquipUI --------------------------------------------------------------------------------

void HomeEquipUI::Deserialize(const nlohmann::json& data) {
  UIBase::Deserialize(data);
  _equipStrip = engine::ui::ReadString(data, "equipStrip", _equipStrip);
}

void HomeEquipUI::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeEquipUI::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _characterNode = FindOwnNode(self, "_characterNode");
  _maskButton = OwnNodeComponent<engine::ui::Button>(self, "_maskButton");
  _homeEquipDisplay = FindNodeComponent<HomeEquipDisplayUI>(self, "_homeEquipDisplay");
  _content = FindNodeComponent<engine::ui::RectTransform>(self, "_content");
  _selectNode = FindOwnNode(self, "_selectNode");
  _mergeNode = FindNodeComponent<EquipMergePage>(self, "_mergeNode");
  _equipDisplayNode = FindOwnNode(self, "_equipDisplayNode");
  _sortText = OwnNodeComponent<engine::ui::Text>(self, "_sortText");
  _levelButton = OwnNodeComponent<engine::ui::Button>(self, "_levelButton");
  _qualityButton = OwnNodeComponent<engine::ui::Button>(self, "_qualityButton");
  _sortButton = OwnNodeComponent<engine::ui::Button>(self, "_sortButton");
  _stripContent = OwnNodeComponent<engine::ui::RectTransform>(self, "_stripContent");
  _equipContent = OwnNodeComponent<engine::ui::RectTransform>(self, "_equipContent");
  _goodNode = FindOwnNode(self, "_goodNode");
  _equipNode = FindOwnNode(self, "_equipNode");
  _gearEmptyNote = FindOwnNode(self, "EmptyNote");
  _equipMutexButton = FindNodeComponent<MutexButton>(self, "_equipMutexButton");
  _goodsMutexButton = FindNodeComponent<MutexButton>(self, "_goodsMutexButton");
  _mergeMutexButton = FindNodeComponent<MutexButton>(self, "_mergeMutexButton");
  // Blueprint rows are gathered by component instead of by node name, so their number and names
  // are up to the template.
  self->VisitHierarchy(true, [&](engine::GameObject* o) {
    if (auto* b = o->GetComponent<BlueprintStrip>()) _blueprint.emplace_back(b);
    return true;
  });
}

void HomeEquipUI::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  Home* home = nullptr;
  if (!params.empty()) {
    // The pointer form of any_cast gives null on another type instead of throwing. home then stays
    // null, and the display works without following hero switches.
    if (const auto* h = std::any_cast<Home*>(&params[0])) home = *h;
  }
  if (_homeEquipDisplay) _homeEquipDisplay->Init(home);
  for (const EquipItemPtr& item : System->GotEquip().EquipItems()) {
    // Worn pieces are left out of the bag, as the display shows them in their slots.
    if (!item->IsWear.Value()) CreateEquipStrip(item);
  }
  for (auto& row : _blueprint)
    if (row) row->OnInit();
  // Sorted once after the loop, since CreateEquipStrip appends rows in the order of the owned
  // pieces.
  SortEquip(EquipSortType::Quality);
  ShowSortEntries(EquipSortType::Quality);
  System->SetRedPoint();
  LoadCharacter();
}

void HomeEquipUI::LoadCharacter() {
  if (!_characterNode) return;
  auto& heroes = App::Instance().GetSystem<home::CharacterSystem>();
  ShowHeroModel(_characterNode->transform(), heroes.CurrentSelectCharacter(), _characterModel);
}

void HomeEquipUI::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  // Skips buttons the template lacks and records each button with its listener id, which OnDisable
  // needs to remove it.
  auto wire = [this](engine::ui::Button* button, std::function<void()> handler) {
    if (button) _listeners.emplace_back(button, button->onClick.AddListener(std::move(handler)));
  };
  wire(_levelButton.Get(), [this] { LevelSort(); });
  wire(_qualityButton.Get(), [this] { QualitySort(); });
  wire(_sortButton.Get(), [this] { ShowSortChoice(); });
  wire(_maskButton.Get(), [this] { Close(); });
  App& app = App::Instance();
  auto& currency = app.CurrencyModel();
  auto& got = app.GetSystem<home::EquipSystem>().GotEquip().OnChangeEquip;
  const auto coin = currency.RegisterCoinChangeAction([this](int o, int n) { RefreshUpgradeState(o, n); });
  const auto change = got.Add([this](home::EquipItem* item, bool isAdd) { HandleEquipChange(item, isAdd); });
  _unsubscribe.push_back([&currency, &got, coin, change] {
    currency.UnregisterCoinChangeAction(coin);
    got.Remove(change);
  });
  // Connects a tab button to a member function. The button is held through a Ref, so that a tab
  // already destroyed when the closure runs is skipped.
  auto tab = [this](MutexButton* button, void (HomeEquipUI::*handler)()) {
    if (!button) return;
    const auto token = button->OnSelect.Add([this, handler] { (this->*handler)(); });
    engine::Ref<MutexButton> ref = button;
    _unsubscribe.push_back([ref, token] {
      if (MutexButton* b = ref.Get()) b->OnSelect.Remove(token);
    });
  };
  tab(_equipMutexButton.Get(), &HomeEquipUI::SwitchEquip);
  tab(_goodsMutexButton.Get(), &HomeEquipUI::SwitchBag);
  tab(_mergeMutexButton.Get(), &HomeEquipUI::SwitchMerge);
}

void HomeEquipUI::OnDisable() {
  for (auto& [button, listener] : _listeners) button->onClick.RemoveListener(listener);
  _listeners.clear();
  if (App::HasInstance())
    for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
  // Stops the blueprint rows from following their counters while the page is closed; the next
  // OnShow subscribes them again through OnInit.
  for (auto& row : _blueprint)
    if (row) row->Destroy();
  UIBase::OnDisable();
}

void HomeEquipUI::SwitchEquip() {
  _equipType = EquipState::Equip;
  SwitchPage(EquipState::Equip);
}

void HomeEquipUI::SwitchBag() {
  _equipType = EquipState::Goods;
  SwitchPage(EquipState::Goods);
}

void HomeEquipUI::SwitchMerge() {
  _equipType = EquipState::Merge;
  SwitchPage(EquipState::Merge);
}

// Equip shows the bag and the worn display, Goods the goods list and the display, Merge the bag
// and the merge panel. This method does not record the state: the three callers above set
// _equipType, which CurrentTab returns.
void HomeEquipUI::SwitchPage(EquipState state) {
  if (_goodNode) _goodNode->SetActive(state == EquipState::Goods);
  if (_equipNode) _equipNode->SetActive(state != EquipState::Goods);
  if (_equipDisplayNode) _equipDisplayNode->SetActive(state != EquipState::Merge);
  if (_mergeNode) _mergeNode->gameObject()->SetActive(state == EquipState::Merge);
  // The Equip and Merge tabs share the same bag rows, so coming back to Equip tells each live row
  // to switch. Entering Merge initialises the panel anew each time, after its node was activated.
  if (state == EquipState::Equip) {
    for (auto& [key, row] : Equips)
      if (row) row->SwitchEquip();
  } else if (state == EquipState::Merge && _mergeNode) {
    _mergeNode->Init(this);
  }
}

void HomeEquipUI::ShowSortChoice() {
  if (_selectNode) _selectNode->SetActive(!_selectNode->activeSelf());
}

void HomeEquipUI::LevelSort() {
  SortEquip(EquipSortType::Level);
  if (_selectNode) _selectNode->SetActive(false);
  if (_sortText) _sortText->setText(framework::LocalizationManager::Instance().GetTextByTag("rank_sort"));
  ShowSortEntries(EquipSortType::Level);
}

void HomeEquipUI::QualitySort() {
  SortEquip(EquipSortType::Quality);
  if (_selectNode) _selectNode->SetActive(false);
  if (_sortText) _sortText->setText(framework::LocalizationManager::Instance().GetTextByTag("sort_by_quality"));
  ShowSortEntries(EquipSortType::Quality);
}

// The sort button already names the current sort, so the choice under it offers the other one.
void HomeEquipUI::ShowSortEntries(EquipSortType current) {
  if (_levelButton) _levelButton->gameObject()->SetActive(current != EquipSortType::Level);
  if (_qualityButton) _qualityButton->gameObject()->SetActive(current != EquipSortType::Quality);
}

void HomeEquipUI::SortEquip(EquipSortType type) {
  if (type != EquipSortType::Level && type != EquipSortType::Quality) {
    engine::Console::Error("HomeEquipUI: sort type out of range");
    return;
  }
  // Rows that are gone or hold no item get -1 and end up last. In the quality sort a piece without
  // data counts as 0.
  auto keyOf = [type](const std::pair<std::string, engine::Ref<EquipStrip>>& entry) {
    EquipStrip* row = entry.second.Get();
    const EquipItemPtr item = row ? row->Data : nullptr;
    if (!item) return -1;
    if (type == EquipSortType::Level) return item->Level.Value();
    return item->EquipData ? static_cast<int>(item->EquipData->Quality) : 0;
  };
  // Being stable, the sort keeps the earlier order among equals: levels 5, 12, 12 become 12, 12, 5
  // with the two 12s unswapped. Sorting by level and then by quality therefore leaves each quality
  // group ordered by level.
  std::stable_sort(Equips.begin(), Equips.end(), [&](const auto& a, const auto& b) { return keyOf(a) > keyOf(b); });
  // Counts live rows only, so the sibling indices have no gaps.
  int index = 0;
  for (auto& [key, row] : Equips)
    if (row) row->transform()->SetSiblingIndex(index++);
}

void HomeEquipUI::HandleEquipChange(home::EquipItem* item, bool isAdd) {
  if (!item) return;
  if (isAdd) {
    // The event hands over a raw pointer; the EquipItemPtr that the row needs is fetched by key.
    // If none is found, CreateEquipStrip returns without adding a row.
    CreateEquipStrip(System->GotEquip().GetEquip(item->Key()));
    // Puts the new row, appended at the end, in its place. This also resets the label and the sort
    // choice, even if the bag was sorted by level.
    QualitySort();
  } else {
    RemoveEquip(item->Key());
  }
}

// The amounts are not used: a coin change can alter what is affordable, so the red points are
// worked out again.
void HomeEquipUI::RefreshUpgradeState(int, int) { System->SetRedPoint(); }

// Null means either an unknown key or an entry whose row object no longer exists.
EquipStrip* HomeEquipUI::RowOf(const std::string& key) const {
  for (const auto& [k, row] : Equips)
    if (k == key) return row.Get();
  return nullptr;
}

void HomeEquipUI::CreateEquipStrip(const EquipItemPtr& item) {
  if (!item || !_content) return;
  // One row per item: a repeated add (an item taken off twice) keeps the row it has.
  if (RowOf(item->Key())) return;
  engine::GameObject* object = engine::Templates::Instantiate(_equipStrip, _content->transform());
  EquipStrip* row = object ? object->GetComponent<EquipStrip>() : nullptr;
  if (!row) {
    engine::Console::Error("HomeEquipUI: the row template " + _equipStrip + " is missing or holds no EquipStrip");
    // An instance without the component is destroyed, so that no dead row stays under the content
    // node.
    if (object) engine::GameObject::Destroy(object);
    return;
  }
  framework::TransformExtension::ResetLocal(object->transform());
  row->OnInit(item);
  object->SetActive(true);
  // Entered only after the row is complete, so Equips holds no half-built rows.
  Equips.emplace_back(item->Key(), row);
  RebuildLayouts();
}

void HomeEquipUI::RemoveEquip(const std::string& key) {
  auto it = std::find_if(Equips.begin(), Equips.end(), [&](const auto& e) { return e.first == key; });
  if (it == Equips.end()) return;
  EquipStrip* row = it->second.Get();
  // The entry leaves the list before the object is destroyed, so the empty-bag check in
  // RebuildLayouts already counts without it.
  Equips.erase(it);
  if (row) engine::GameObject::Destroy(row->gameObject());
  RebuildLayouts();
}

void HomeEquipUI::RebuildLayouts() {
  // An empty bag says where gear comes from.
  if (engine::GameObject* note = _gearEmptyNote.Get()) note->SetActive(Equips.empty());
  // The rows' layout settles at once; it is rebuilt again a few frames later, once destroyed rows
  // have left the hierarchy.
  auto rebuild = [this] {
    if (_equipContent) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(_equipContent.Get());
    if (_stripContent) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(_stripContent.Get());
  };
  rebuild();
  // On an inactive page only the immediate pass is done and no routine is started.
  if (!gameObject()->activeInHierarchy()) return;
  // The page is passed as an argument, not captured: a coroutine copies its parameters into its
  // frame, while captures live in the lambda object, which is gone after this statement.
  StartRoutine([](HomeEquipUI* self) -> engine::Routine {
    for (int i = 0; i < 5; ++i) co_await engine::NextFrame();
    if (self->_equipContent) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(self->_equipContent.Get());
    if (self->_stripContent) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(self->_stripContent.Get());
  }(this));
}

}  // namespace home_ui
