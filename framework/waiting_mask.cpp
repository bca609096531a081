/*
 * Finds the cover and the spinner once on waking, then shows or hides the cover and turns the
 * spinner on each update. Show and Hide set one flag that Update reads, so the angle moves only
 * between them. Either object may be missing: the cover is then skipped and the spinner stands
 * still.
 */
#include "framework/waiting_mask.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "engine/ui/node_path.h"
#include "framework/ui_components.h"

namespace framework {

void WaitingMask::Deserialize(const nlohmann::json& data) {
  _pagePath = engine::JsonValue(data, "page", std::string());
  _spinnerPath = engine::JsonValue(data, "spinner", std::string());
}

void WaitingMask::HandleAwake() {
  // Without a cover of its own (an instance made on demand), the mask builds the shipped one.
  if (_pagePath.empty() && !_rectPage) {
    RegisterFrameworkUIComponents();
    if (engine::GameObject* view = engine::Templates::Instantiate(std::string(kViewTemplate), transform())) {
      _rectPage = engine::ui::FindRelative(view, "Cover");
      _waitingImage = engine::ui::FindRelative(view, "Cover/Spinner");
    }
  }
  auto find = [this](std::string& path, engine::Ref<engine::GameObject>& out, const char* field) {
    // An empty path leaves the reference alone, so a shipped cover found above is not overwritten.
    if (path.empty()) return;
    out = engine::ui::FindRelative(gameObject(), path);
    if (!out) engine::ui::ReportMissingReference(gameObject(), path, field);
    path.clear();
  };
  find(_pagePath, _rectPage, "page");
  find(_spinnerPath, _waitingImage, "spinner");
}

void WaitingMask::Show() {
  if (engine::GameObject* page = _rectPage.Get()) page->SetActive(true);
  _spinning = true;
}

void WaitingMask::Hide() {
  _spinning = false;
  if (engine::GameObject* page = _rectPage.Get()) page->SetActive(false);
}

void WaitingMask::Update() {
  if (!_spinning) return;
  engine::GameObject* spinner = _waitingImage.Get();
  if (!spinner) return;
  float& angle = spinner->transform()->localRotation;
  // fmod keeps the sign and the remainder: from -350 degrees, a 0.05 s step of -18 gives -368,
  // stored as -8.
  angle = std::fmod(angle + kDegreesPerSecond * engine::Time::unscaledDeltaTime(), 360.0f);
}

}  // namespace framework
