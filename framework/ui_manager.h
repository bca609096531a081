#pragma once
// The home's page manager. Pages (UIBase<> components on templates under assets/ui/, named after
// their UIName member) open at once with Show or from a first-in first-out wait queue, one request
// per PopUpDeQueueUI; each lives in one of the scene's layers (UIGroup), stacked in the order of
// the manager's layer list. A page closes itself (UIBase<>::Close), which opens the next queued
// request. Battle screens (ElementUI, element_ui.h) and dialogs (DialogManager, dialog.h) do not go
// through this manager.
//
//   UIManager::Instance()->Show(UIName::HomeSettingPage);
//   UIManager::Instance()->EnterWaitPopQueue(UIName::HomeUnlockHeroPage, {heroId});
//   UIManager::Instance()->PopUpDeQueueUI();
//
// Pages of the Tip layer are never recorded as open: each Show makes a new one, and ActiveCount,
// ClosePopPage and GetUI<T> do not see them. When the same page name is open twice (a queued page
// whose name was already open), the record keeps the first copy, and closing the second copy
// leaves that record in place.
//
// Template fields of the UIManager component: "canvas" (path of the child that parents the
// layers; the manager's own object when empty), "groupTemplate" (template path of a layer, a plain
// stretched node when empty), "groups": [{"group": "PopPage", "allowRepeatedPop": false,
// "layer": 0}, ...] (all six layers in enumeration order when absent).
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "framework/class_name.h"
#include "framework/event.h"
#include "framework/mono_singleton.h"
#include "framework/ui_base.h"
#include "framework/ui_name.h"

namespace framework {

// One entry of the scene's layer list.
struct UIGroupInfo {
  UIGroupName GroupName = UIGroupName::BackGround;
  // Whether the layer may hold the same page object twice.
  bool IsAllowRepeatedPop = false;
  // Set in the scene; nothing reads it.
  int Layer = 0;
};

// One layer: a stretched node under the page canvas holding its pages in the order they were added.
class UIGroup : public engine::Component {
 public:
  UIGroupInfo Info;

  // Stores the entry, names the node after the layer ("PopPage") and makes it fill its parent.
  void SetData(const UIGroupInfo& info);
  // The number of pages the layer holds.
  int ActiveGroupCount() const;
  // Appends the page and puts it under this layer, filling it; the same page object twice in a
  // layer without repeats is refused with the error "UIGroup want add same <name> ui".
  void AddUI(UIBase<>* page);
  // Removes the page's first occurrence; nothing when absent.
  void RemoveUI(UIBase<>* page);
  // The live pages, in the order they were added.
  std::vector<UIBase<>*> UIBases() const;

 private:
  std::vector<engine::Ref<UIBase<>>> _uiBases;
};

// A queued request.
struct UIBaseInfo {
  UIBaseInfo(UIName name, UIParams params) : Name(name), Params(std::move(params)) {}
  UIName Name;
  UIParams Params;
};

// Makes page instances from their templates.
class UIFramework {
 public:
  // Instantiates "ui/<member name>", runs its page's OnCreate and raises OnCreate; null (logged,
  // nothing left behind) when the template is missing or has no page component.
  static UIBase<>* CreateUIAsset(UIName name);
  // Raised after each creation.
  static inline Event<UIBase<>*> OnCreate;
};

class UIManager : public MonoSingleton<UIManager> {
 public:
  // The layers, set in the scene (or before the manager wakes).
  std::vector<UIGroupInfo> UIGroupInfos;

  // Opens a page at once, unless a page of that name is recorded as open.
  void Show(UIName name, UIParams params = {});
  // Appends a request to the wait queue; opens nothing.
  void EnterWaitPopQueue(UIName name, UIParams params = {});
  // Opens the oldest queued request, if any (even when a page of that name is open).
  void PopUpDeQueueUI();
  // The bookkeeping half of closing a page: OnUnbind, forget it, take it out of its layer.
  void DequeuePopPage(UIGroupName group, UIBase<>* page);
  // Closes the recorded page of that name, if any.
  void ClosePopPage(UIName name);
  // Closes every recorded page (each close opens the next queued request, which stays open).
  void CloseAllPopPage();
  // Closes every recorded page, then forgets the records and the queue.
  void FreeCollect();
  // The number of recorded open pages.
  int ActiveCount() const;
  // The layer, or null with the error "UI:<group> not exist".
  UIGroup* GetUIGroup(UIGroupName group);
  // The recorded page of that name, or null (no log).
  UIBase<>* GetOpened(UIName name) const;
  int WaitQueueCount() const { return static_cast<int>(WaitOpenUIQueue.size()); }

  // The open page whose class is T (the class name is parsed as a UIName), or null with the error
  // "UI:<name> not exist" when that name is not open.
  template <class T>
  T* GetUI() {
    const UIName name = ParseUIName(ShortClassName(typeid(T))).value_or(UIName::None);
    if (UIBase<>* page = GetOpened(name)) return dynamic_cast<T*>(page);
    ReportMissing(UINameText(name));
    return nullptr;
  }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  // Builds the layers under the canvas, in list order.
  void HandleAwake() override;

 private:
  void Record(UIBase<>* page);
  void AddToGroup(UIBase<>* page);
  static void ReportMissing(const std::string& what);

  std::map<UIName, engine::Ref<UIBase<>>> OpenedUidDictionary;
  std::deque<UIBaseInfo> WaitOpenUIQueue;
  std::map<UIGroupName, engine::Ref<UIGroup>> UIGroups;
  std::string _canvasPath;
  std::string _groupTemplatePath;
};

}  // namespace framework
