/*
 * Shows one piece of equipment as a row and sends its presses where its current role says. OnInit
 * binds an item, OnInitAsShow draws a bare preview, and OnInitAsMergeMat adds a role and the merge
 * page that presses go to. The button calls _press, which is normally ClickStrip and is swapped
 * while the row is the chosen main piece. Red dot and level listeners exist while the row is
 * enabled; they are tied to _listened, so they can be removed correctly after Data has changed.
 */
#include "home_ui/equip_strip.h"

#include <nlohmann/json.hpp>

#include "framework/goods_config.h"
#include "framework/ui_manager.h"
#include "home/red_point_node.h"
#include "home_ui/equip_merge_page.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/resource_provider.h"

namespace home_ui {

namespace {

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void SetSprite(engine::ui::Image* image, const SpriteRef& sprite) {
  // An empty sprite leaves the picture that is already there.
  if (image && sprite) image->setSprite(sprite);
}

}  // namespace

void EquipStrip::Deserialize(const nlohmann::json& data) {
  const auto it = data.find("equipStripType");
  if (it == data.end()) return;
  if (it->is_number_integer()) {
    const int v = it->get<int>();
    // A number outside 0 to 4 or an unknown name leaves the role as it was.
    if (v >= 0 && v <= 4) EquipStripType = static_cast<home_ui::EquipStripType>(v);
  } else if (it->is_string()) {
    const std::string name = it->get<std::string>();
    // The position in this list is the enum value, so the order has to follow the enum.
    const char* names[] = {"Display", "Show", "WaitSelect", "MergeMat", "MergeSelect"};
    for (int i = 0; i < 5; ++i)
      if (name == names[i]) EquipStripType = static_cast<home_ui::EquipStripType>(i);
  }
}

void EquipStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _button = self->GetComponent<engine::ui::Button>();
  auto node = [self](const char* name) { return FindNode(self, name); };
  auto image = [self](const char* name) -> engine::ui::Image* {
    engine::GameObject* o = FindNode(self, name);
    return o ? o->GetComponent<engine::ui::Image>() : nullptr;
  };
  auto text = [self](const char* name) -> engine::ui::Text* {
    engine::GameObject* o = FindNode(self, name);
    return o ? o->GetComponent<engine::ui::Text>() : nullptr;
  };
  _wearTip = node("_wearTip");
  _level = text("_level");
  _qualityLevel = text("_qualityLevel");
  _icon = image("_icon");
  _frame = image("_frame");
  _levelTip = image("_levelTip");
  _typeTip = image("_typeTip");
  _typeIcon = image("_typeIcon");
  _lockNode = node("_lockNode");
  _selectNode = node("_selectNode");
  // Which node is found matters later: FollowsUpgradeDot goes by its name.
  _redTip = node("UpgradeTip");
  if (!_redTip) _redTip = node("_redTip");
  if (engine::GameObject* o = node("_redPointNode")) _redPointNode = o->GetComponent<home::RedPointNode>();
  // Set when still empty, so a handler chosen earlier is not overwritten.
  if (!_press) _press = [this] { ClickStrip(); };
}

engine::ui::Button* EquipStrip::Button() {
  Resolve();
  return _button.Get();
}

bool EquipStrip::FollowsUpgradeDot() const { return _redTip && _redTip->name() == "UpgradeTip"; }

void EquipStrip::ShowLooks(const home::EquipData& data) {
  const int n = data.CurrentQualityLevel();
  // Quality level 0 has no badge; level 2 shows the badge with "2".
  if (_levelTip) _levelTip->gameObject()->SetActive(n > 0);
  if (_qualityLevel) _qualityLevel->setText(std::to_string(n));
  ResourceProvider* res = ResourceProvider::Instance();
  // Without the provider the texts are still right and the pictures stay unchanged.
  if (!res) return;
  if (const framework::GoodsData* goods = framework::GoodsConfig::Instance().GetConfigByID(data.IntID))
    SetSprite(_icon.Get(), res->GetIcon(goods->Icon));
  const int quality = static_cast<int>(data.Quality);
  SetSprite(_frame.Get(), res->GetQualityFrame(quality));
  SetSprite(_levelTip.Get(), res->LoadEquipTip(quality));
  SetSprite(_typeTip.Get(), res->LoadEquipTip(quality));
  SetSprite(_typeIcon.Get(), res->LoadEquipTypeIcon(static_cast<int>(data.Type)));
}

void EquipStrip::OnInit(const EquipItemPtr& item, const framework::StripParams& params) {
  Resolve();
  if (!item) {
    // A null item unbinds the row but does not hide it.
    Data = nullptr;
    StopListeningItem();
    return;
  }
  framework::Strip<EquipItemPtr>::OnInit(item, params);
  if (_level) _level->setText("Lv." + std::to_string(item->Level.Value()));
  if (item->EquipData) {
    ShowLooks(*item->EquipData);
  } else if (_levelTip) {
    _levelTip->gameObject()->SetActive(false);
  }
  // Removes the listeners of the former item, which _listened still holds although Data is already
  // the new one.
  StopListeningItem();
  // An inactive row is not connected here; OnEnable does it when the row is shown.
  if (gameObject()->activeInHierarchy()) ListenItem();
  if (FollowsUpgradeDot()) {
    home::RedDotManager* dots = home::RedDotManager::Instance();
    _redTip->SetActive(dots && dots->GetValue(item->RedUpgradePath) > 0);
  }
  gameObject()->SetActive(true);
}

void EquipStrip::OnInitAsShow(const home::EquipData& data) {
  Resolve();
  // Data and the role are left untouched, so a preview gains no listeners here.
  if (_level) _level->setText("");  // a preview has no level
  ShowLooks(data);
  gameObject()->SetActive(true);
}

void EquipStrip::OnInitAsMergeMat(home_ui::EquipStripType role, EquipMergePage* page, const EquipItemPtr& item) {
  Resolve();
  // A null item keeps the current Data. OnInit may connect listeners under the old role, so they
  // are renewed once the new role is set.
  if (item) OnInit(item);
  _equipMergePage = page;
  EquipStripType = role;
  Show(_wearTip.Get(), Data && Data->IsWear.Value());
  // A new role re-reads which dot the row follows.
  StopListeningItem();
  if (gameObject()->activeInHierarchy()) ListenItem();
  if (_redPointNode && Data) _redPointNode->InitRedNode(Data->RedMergePath);
}

void EquipStrip::SwitchEquip() {
  Resolve();
  // Remembered before the role is overwritten: candidates also listen to the merge path, and that
  // listener has to go.
  const bool wasCandidate = EquipStripType == home_ui::EquipStripType::WaitSelect;
  EquipStripType = home_ui::EquipStripType::Display;
  Show(_wearTip.Get(), false);
  if (wasCandidate) {
    StopListeningItem();
    if (gameObject()->activeInHierarchy()) ListenItem();
  }
  if (_redPointNode && !_redPointNode->Path().empty()) _redPointNode->SetNodeState(false);
}

void EquipStrip::ClickStrip() {
  // Lock comes before role, so a locked row does nothing here whatever its role.
  if (_isLock) return;
  switch (EquipStripType) {
    case home_ui::EquipStripType::Display:
      if (Data) framework::UIManager::Instance()->Show(framework::UIName::HomeEquipUpgradePage, {Data});
      break;
    case home_ui::EquipStripType::Show:
      break;
    case home_ui::EquipStripType::WaitSelect:
      if (_equipMergePage) _equipMergePage->SelectMergeMat(this);
      break;
    case home_ui::EquipStripType::MergeMat:
      if (_equipMergePage) _equipMergePage->TakeOutMat(this);
      break;
    case home_ui::EquipStripType::MergeSelect:
      if (_equipMergePage) _equipMergePage->CancelMerge();
      break;
  }
}

void EquipStrip::SetNormal() {
  Resolve();
  Show(_selectNode.Get(), false);
  // Undoes the handler that SetSelectTarget may have put in.
  _press = [this] { ClickStrip(); };
  EquipStripType = home_ui::EquipStripType::WaitSelect;
}

void EquipStrip::SetSelectTarget() {
  Resolve();
  Show(_selectNode.Get(), true);
  EquipMergePage* page = _equipMergePage;
  // Replaces role-based handling until SetNormal or Reset: a press on the main piece's bag row
  // cancels the whole merge.
  _press = [this, page] {
    // A locked row ignores presses in every role.
    if (!_isLock && page) page->CancelMerge();
  };
}

void EquipStrip::SetSelectMat() {
  Resolve();
  EquipStripType = home_ui::EquipStripType::MergeMat;
  Show(_selectNode.Get(), true);
}

void EquipStrip::SetLock() {
  Resolve();
  Show(_lockNode.Get(), true);
  // Reset lifts the lock; SetNormal does not.
  _isLock = true;
}

void EquipStrip::Reset() {
  Resolve();
  MatStrip = nullptr;
  _isLock = false;
  Show(_lockNode.Get(), false);
  Show(_selectNode.Get(), false);
  // Rows hidden by the first pick of a merge become visible again. Data and the merge page are
  // kept.
  gameObject()->SetActive(true);
  EquipStripType = home_ui::EquipStripType::WaitSelect;
  _press = [this] { ClickStrip(); };
}

void EquipStrip::RedDotCallback(int value) { Show(_redTip.Get(), value > 0); }

void EquipStrip::SetLevel(int, int value) {
  if (_level) _level->setText("Lv." + std::to_string(value));
}

void EquipStrip::ListenItem() {
  if (!Data) return;
  // Kept apart from Data so that StopListeningItem can reach the item it subscribed to.
  _listened = Data;
  home::RedDotManager* dots = home::RedDotManager::Instance();
  // Listening starts when the row is shown, so the dot first takes the value the path has now.
  if (dots && FollowsUpgradeDot()) {
    _upgradePath = Data->RedUpgradePath;
    _upgradeToken = dots->AddListener(_upgradePath, [this](int v) { RedDotCallback(v); });
    RedDotCallback(dots->GetValue(_upgradePath));
  }
  // Both paths drive the same dot, and the merge value is applied last: for a candidate with
  // upgrade 1 and merge 0 the dot starts hidden.
  if (dots && EquipStripType == home_ui::EquipStripType::WaitSelect) {
    _mergePath = Data->RedMergePath;
    _mergeToken = dots->AddListener(_mergePath, [this](int v) { RedDotCallback(v); });
    RedDotCallback(dots->GetValue(_mergePath));
  }
  _levelToken = Data->Level.OnValueChange.Add([this](int o, int n) { SetLevel(o, n); });
}

void EquipStrip::StopListeningItem() {
  if (!_listened) return;
  // Asked before Instance, so unbinding a row does not need a running dot manager; the tokens are
  // cleared either way.
  if (home::RedDotManager::IsInited()) {
    home::RedDotManager* dots = home::RedDotManager::Instance();
    // Token 0 means that this path was not subscribed.
    if (_upgradeToken) dots->RemoveListener(_upgradePath, _upgradeToken);
    if (_mergeToken) dots->RemoveListener(_mergePath, _mergeToken);
  }
  _upgradeToken = _mergeToken = 0;
  _listened->Level.OnValueChange.Remove(_levelToken);
  _levelToken = 0;
  _listened.reset();
}

void EquipStrip::OnEnable() {
  Resolve();
  // The listener calls whatever _press holds at that moment, so roles can swap it without
  // reconnecting the button.
  if (_button && _clickListener == 0) _clickListener = _button->onClick.AddListener([this] { if (_press) _press(); });
  // OnInit may have subscribed already; removing first prevents double listeners.
  StopListeningItem();
  ListenItem();
}

void EquipStrip::OnDisable() {
  if (_button && _clickListener != 0) _button->onClick.RemoveListener(_clickListener);
  _clickListener = 0;
  StopListeningItem();
}

}  // namespace home_ui
