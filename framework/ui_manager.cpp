/*
 * Builds home pages from templates, places them in layers, and tracks which are open and which
 * wait. A request goes through UIFramework::CreateUIAsset into the UIGroup for the page's layer,
 * and the page is activated last, after its OnShow. Closing starts in the page, which calls back
 * into the manager to be forgotten, destroys its instance and then has the manager open the next
 * queued request. The manager holds engine::Ref handles and checks them at each use, so a page
 * destroyed elsewhere reads as not open.
 */
#include "framework/ui_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/analytics_outlet.h"
#include "framework/transform_extension.h"
#include "framework/ui_components.h"

namespace framework {

// ---- UIBase<> ----

void UIBase<void>::OnCreate(UIName name, UIHandle handle) {
  Name = name;
  Handle = handle;
}

void UIBase<void>::OnShow(const UIParams& params) {
  (void)params;
  ShowAnim();
}

void UIBase<void>::ShowAnim() {
  // OnShow runs while the page is still inactive, before OnEnable has had a chance to resolve the
  // paths. Without this call the panel would still be null and the animation would be skipped.
  ResolvePaths();
  engine::GameObject* panel = _backGround.Get();
  if (!panel) return;
  panel->transform()->localScale = {0, 0};
  engine::tween::Scale(panel->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
}

void UIBase<void>::Close() {
  if (_isClosed) return;
  // Set before any hook runs, so a Close made from OnUnbind or from a page opened below returns at
  // once instead of closing twice.
  _isClosed = true;
  UIManager* manager = UIManager::Instance();
  // The bookkeeping comes before the destruction because OnUnbind runs inside it and needs the
  // page and its children intact.
  if (manager) manager->DequeuePopPage(Group, this);
  // A page that never went through OnCreate has no handle, so its own object is destroyed instead.
  if (engine::GameObject* instance = Handle.Get()) engine::GameObject::Destroy(instance);
  else engine::GameObject::Destroy(gameObject());
  // The next page opens before OnDied runs, so OnDied may already find it recorded. This object is
  // still used here, which relies on Destroy not freeing it at once.
  if (manager) manager->PopUpDeQueueUI();
  OnDied();
}

engine::ui::Button* UIBase<void>::CloseButton() const { return _closeButton.Get(); }
engine::Transform* UIBase<void>::BackGround() const {
  engine::GameObject* o = _backGround.Get();
  return o ? o->transform() : nullptr;
}

void UIBase<void>::SetCloseButton(engine::ui::Button* button) {
  // A nonzero listener id means the old button still holds a callback to this page. It has to be
  // removed before _closeButton changes, since OnDisable only reaches the current button.
  const bool bound = _closeListener != 0;
  if (bound) OnDisable();
  _closeButton = button;
  // Clearing the path keeps a later ResolvePaths from replacing this button with the template's
  // child.
  _closeButtonPath.clear();
  if (bound || isActiveAndEnabled()) OnEnable();
}

void UIBase<void>::SetBackGround(engine::Transform* backGround) {
  _backGround = backGround ? backGround->gameObject() : nullptr;
  _backGroundPath.clear();
}

void UIBase<void>::Deserialize(const nlohmann::json& data) {
  // An unknown layer name is logged and leaves Group as it was. The child paths are only stored
  // here and looked up on first use.
  const std::string groupName = engine::JsonValue(data, "group", std::string("BackGround"));
  if (auto group = ParseUIGroupName(groupName)) {
    Group = *group;
  } else {
    engine::Console::Error("UIBase: unknown page layer '" + groupName + "'");
  }
  _closeButtonPath = engine::JsonValue(data, "closeButton", std::string());
  _backGroundPath = engine::JsonValue(data, "backGround", std::string());
}

// Each path is looked up once and then cleared, found or not, so a bad path logs one error and
// repeated calls cost nothing. A child that exists but has no Button also counts as missing.
void UIBase<void>::ResolvePaths() {
  if (!_closeButtonPath.empty()) {
    engine::Transform* t = transform()->Find(_closeButtonPath);
    _closeButton = t ? t->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
    if (!_closeButton) engine::Console::Error("UIBase: no close button at '" + _closeButtonPath + "'");
    _closeButtonPath.clear();
  }
  if (!_backGroundPath.empty()) {
    engine::Transform* t = transform()->Find(_backGroundPath);
    _backGround = t ? t->gameObject() : nullptr;
    if (!_backGround) engine::Console::Error("UIBase: no background panel at '" + _backGroundPath + "'");
    _backGroundPath.clear();
  }
}

void UIBase<void>::OnEnable() {
  ResolvePaths();
  // The zero check keeps a second OnEnable from adding a second listener.
  if (engine::ui::Button* button = _closeButton.Get(); button && _closeListener == 0)
    _closeListener = button->onClick.AddListener([this] { Close(); });
}

void UIBase<void>::OnDisable() {
  if (engine::ui::Button* button = _closeButton.Get()) button->onClick.RemoveListener(_closeListener);
  _closeListener = 0;
}

// ---- UIGroup ----

void UIGroup::SetData(const UIGroupInfo& info) {
  Info = info;
  gameObject()->setName(std::string(ToString(info.GroupName)));
  TransformExtension::ResetRect(transform());
}

// Counts through UIBases, so pages that were destroyed without RemoveUI are left out.
int UIGroup::ActiveGroupCount() const { return static_cast<int>(UIBases().size()); }

void UIGroup::AddUI(UIBase<>* page) {
  if (!page) return;
  // The test compares objects, not names: two separate copies of HomeSettingPage can share a layer
  // even when repeats are off.
  if (!Info.IsAllowRepeatedPop &&
      std::any_of(_uiBases.begin(), _uiBases.end(), [page](const auto& r) { return r.Get() == page; })) {
    engine::Console::Error("UIGroup want add same " + UINameText(page->Name) + " ui");
    return;
  }
  _uiBases.push_back(page);
  page->transform()->SetParent(transform(), false);
  TransformExtension::ResetRect(page->transform());
}

void UIGroup::RemoveUI(UIBase<>* page) {
  auto it = std::find_if(_uiBases.begin(), _uiBases.end(), [page](const auto& r) { return r.Get() == page; });
  if (it != _uiBases.end()) _uiBases.erase(it);
}

std::vector<UIBase<>*> UIGroup::UIBases() const {
  std::vector<UIBase<>*> out;
  for (const auto& r : _uiBases)
    if (UIBase<>* page = r.Get()) out.push_back(page);
  return out;
}

// ---- UIFramework ----

UIBase<>* UIFramework::CreateUIAsset(UIName name) {
  const std::string key(ToString(name));
  // UIName::None and values outside the table have no name, and would otherwise ask for the bare
  // path "ui/".
  if (key.empty()) {
    engine::Console::Error("UI: no page template for the page value " + UINameText(name));
    return nullptr;
  }
  RegisterFrameworkUIComponents();
  engine::GameObject* instance = engine::Templates::Instantiate("ui/" + key);
  if (!instance) {
    engine::Console::Error("UI: the page " + key + " could not be made");
    return nullptr;
  }
  UIBase<>* page = instance->GetComponent<UIBase<>>();
  if (!page) {
    engine::Console::Error("UI: the template of " + key + " has no page component");
    engine::GameObject::DestroyImmediate(instance);
    return nullptr;
  }
  // Runs before the event, so listeners already see the page's Name and Handle.
  page->OnCreate(name, instance);
  OnCreate.Invoke(page);
  return page;
}

// ---- UIManager ----

void UIManager::Deserialize(const nlohmann::json& data) {
  _canvasPath = engine::JsonValue(data, "canvas", std::string());
  _groupTemplatePath = engine::JsonValue(data, "groupTemplate", std::string());
  if (auto it = data.find("groups"); it != data.end() && it->is_array()) {
    // A "groups" array replaces the whole list. If no valid entry is left, HandleAwake falls back
    // to the default layers.
    UIGroupInfos.clear();
    for (const auto& entry : *it) {
      if (!entry.is_object()) continue;
      const std::string groupName = engine::JsonValue(entry, "group", std::string());
      auto group = ParseUIGroupName(groupName);
      if (!group) {
        engine::Console::Error("UIManager: unknown layer '" + groupName + "'");
        continue;
      }
      UIGroupInfo info;
      info.GroupName = *group;
      info.IsAllowRepeatedPop = engine::JsonValue(entry, "allowRepeatedPop", false);
      info.Layer = engine::JsonValue(entry, "layer", 0);
      UIGroupInfos.push_back(info);
    }
  }
}

void UIManager::HandleAwake() {
  // The default gives every layer from Base (0) to InfoTip (5), without repeats.
  if (UIGroupInfos.empty()) {
    for (int g = 0; g <= static_cast<int>(UIGroupName::InfoTip); ++g)
      UIGroupInfos.push_back({static_cast<UIGroupName>(g), false, g});
  }
  engine::Transform* canvas = _canvasPath.empty() ? transform() : transform()->Find(_canvasPath);
  if (!canvas) {
    engine::Console::Error("UIManager: no page canvas at '" + _canvasPath + "'");
    canvas = transform();
  }
  // A manager placed without a canvas (or made on demand) draws its pages on a canvas of its own.
  if (!canvas->gameObject()->GetComponentInParent<engine::ui::Canvas>()) {
    engine::ui::RectTransform::Ensure(canvas->gameObject());
    // The whole reference page fits on any screen: a tablet's wider screen widens the canvas
    // instead of cutting the page's top and bottom off.
    canvas->gameObject()->AddComponent<engine::ui::CanvasScaler>()->screenMatchMode =
        engine::ui::CanvasScaler::ScreenMatchMode::Expand;
    canvas->gameObject()->AddComponent<engine::ui::Canvas>();
  }
  for (const UIGroupInfo& info : UIGroupInfos) {
    // The first entry for a layer wins, and later ones make no node.
    if (UIGroups.count(info.GroupName)) {
      engine::Console::Error("UIManager: the layer " + std::string(ToString(info.GroupName)) + " is listed twice");
      continue;
    }
    engine::GameObject* node = nullptr;
    if (!_groupTemplatePath.empty()) node = engine::Templates::Instantiate(_groupTemplatePath, canvas);
    if (!node) {
      node = engine::GameObject::Create("UIGroup", canvas);
      engine::ui::RectTransform::Ensure(node)->Stretch();
    }
    UIGroup* group = node->GetComponent<UIGroup>();
    if (!group) group = node->AddComponent<UIGroup>();
    group->SetData(info);
    UIGroups[info.GroupName] = group;
  }
}

void UIManager::Show(UIName name, UIParams params) {
  // Tip pages pass this test every time, because Record skips them.
  if (GetOpened(name)) return;
  AnalyticsOutlet::HomeUIOpen();
  UIBase<>* page = UIFramework::CreateUIAsset(name);
  if (!page) return;
  AddToGroup(page);
  page->OnShow(params);
  page->OnBind();
  // Recorded only now, so GetOpened doesn't find the page during its own OnShow or OnBind.
  // PopUpDeQueueUI records before OnShow instead.
  Record(page);
  page->gameObject()->SetActive(true);
}

void UIManager::EnterWaitPopQueue(UIName name, UIParams params) { WaitOpenUIQueue.emplace_back(name, std::move(params)); }

void UIManager::PopUpDeQueueUI() {
  if (WaitOpenUIQueue.empty()) return;
  // The request leaves the queue before its page is made, so hooks that queue or open more pages
  // don't meet it again. A request whose page can't be made is used up too.
  UIBaseInfo request = std::move(WaitOpenUIQueue.front());
  WaitOpenUIQueue.pop_front();
  UIBase<>* page = UIFramework::CreateUIAsset(request.Name);
  if (!page) return;
  AddToGroup(page);
  Record(page);
  page->OnShow(request.Params);
  page->gameObject()->SetActive(true);
}

void UIManager::DequeuePopPage(UIGroupName group, UIBase<>* page) {
  if (!page) return;
  page->OnUnbind();
  // Only this page's own record goes: a second copy of a page leaves the first one's in place.
  if (auto it = OpenedUidDictionary.find(page->Name); it != OpenedUidDictionary.end() && it->second.Get() == page)
    OpenedUidDictionary.erase(it);
  if (auto it = UIGroups.find(group); it != UIGroups.end())
    if (UIGroup* layer = it->second.Get()) layer->RemoveUI(page);
}

void UIManager::ClosePopPage(UIName name) {
  if (UIBase<>* page = GetOpened(name)) page->Close();
}

void UIManager::CloseAllPopPage() {
  // Close erases from the dictionary and may add the next queued page, so the loop needs a copy.
  // With A and B open and C queued, closing A opens C, which is not in the copy and stays open.
  std::vector<engine::Ref<UIBase<>>> pages;
  for (const auto& [name, page] : OpenedUidDictionary) pages.push_back(page);
  for (const auto& ref : pages)
    if (UIBase<>* page = ref.Get()) page->Close();
}

void UIManager::FreeCollect() {
  CloseAllPopPage();
  OpenedUidDictionary.clear();
  WaitOpenUIQueue.clear();
}

int UIManager::ActiveCount() const {
  int count = 0;
  for (const auto& [name, page] : OpenedUidDictionary)
    if (page.Get()) ++count;
  return count;
}

UIGroup* UIManager::GetUIGroup(UIGroupName group) {
  if (auto it = UIGroups.find(group); it != UIGroups.end())
    if (UIGroup* layer = it->second.Get()) return layer;
  ReportMissing(std::string(ToString(group)));
  return nullptr;
}

UIBase<>* UIManager::GetOpened(UIName name) const {
  auto it = OpenedUidDictionary.find(name);
  if (it == OpenedUidDictionary.end()) return nullptr;
  UIBase<>* page = it->second.Get();
  return page;
}

void UIManager::Record(UIBase<>* page) {
  if (page->Group == UIGroupName::Tip) return;
  // A record whose page was destroyed counts as absent and is overwritten.
  if (!GetOpened(page->Name)) OpenedUidDictionary[page->Name] = page;
}

void UIManager::AddToGroup(UIBase<>* page) {
  auto it = UIGroups.find(page->Group);
  UIGroup* layer = it != UIGroups.end() ? it->second.Get() : nullptr;
  if (!layer) {
    engine::Console::Error("UI:" + std::string(ToString(page->Group)) + " not exist");
    return;
  }
  layer->AddUI(page);
}

void UIManager::ReportMissing(const std::string& what) { engine::Console::Error("UI:" + what + " not exist"); }

}  // namespace framework
