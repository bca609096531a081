#pragma once
// HomeUnlockTipPage (page 10): the notice of a newly reachable feature, queued by the home's entry
// sequence once per feature. Showing it is what unlocks the feature; a notice still waiting when
// the scene is left is queued again on the next visit, since the feature is still locked.
//
// Parameter 0: the feature's FunctionOpenData row (a pointer, as the entry sequence queues it, or a
// copy). Template nodes: "_unlcokName" (text), "_unlockIcon" (image), "_content" (the laid-out box).
#include "engine/object.h"
#include "engine/routine.h"
#include "framework/ui_base.h"
#include "home/function_open_data.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace home_ui {

class HomeUnlockTipPage : public framework::UIBase<> {
 public:
  void OnShow(const framework::UIParams& params) override;

  const home::FunctionOpenData& Data() const { return _data; }
  engine::ui::Text* NameText() const { return _unlcokName.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Resolve();
  engine::Routine RebuildLater();
  bool _resolved = false;
  bool _rebuildPending = false;
  home::FunctionOpenData _data;
  engine::Ref<engine::ui::Text> _unlcokName;
  engine::Ref<engine::ui::Image> _unlockIcon;
  engine::Ref<engine::ui::RectTransform> _content;
};

}  // namespace home_ui
