/*
 * Fills a confirmation dialog from its template's paths and routes its two button clicks to the
 * callbacks of the latest Show. Deserialize stores the paths, AwakeHandle turns them into
 * references, and OnEnable and OnDisable hook and unhook the buttons. Every Show ends in the
 * three-argument form, which stores the callbacks before it activates the dialog.
 */
#include "framework/yes_no_dialog.h"

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/ui/button.h"
#include "engine/ui/node_path.h"
#include "engine/ui/text.h"
#include "framework/localized_text.h"

namespace framework {
namespace {

template <class T>
void Resolve(engine::GameObject* from, std::string& path, engine::Ref<T>& out, const char* field) {
  // An absent field leaves its reference as it was; clearing the path makes a second call do
  // nothing.
  if (!path.empty()) out = engine::ui::FindRelativeComponent<T>(from, path, field);
  path.clear();
}

// A label set by the caller stops following its template's tag.
void SetLabel(engine::ui::Text* text, const std::string& value) {
  if (!text) return;
  // The tag goes first, so the caller's text is the last one written.
  if (auto* localized = text->gameObject()->GetComponent<LocalizedText>()) localized->SetTag("");
  text->setText(value);
}

}  // namespace

void YesNoDialog::Deserialize(const nlohmann::json& data) {
  Dialog::Deserialize(data);
  _okPath = engine::JsonValue(data, "btnOk", std::string());
  _noPath = engine::JsonValue(data, "btnNo", std::string());
  _titlePath = engine::JsonValue(data, "title", std::string());
  _desPath = engine::JsonValue(data, "des", std::string());
  _okTextPath = engine::JsonValue(data, "okText", std::string());
  _noTextPath = engine::JsonValue(data, "noText", std::string());
}

void YesNoDialog::AwakeHandle() {
  Resolve(gameObject(), _okPath, _btnOk, "btnOk");
  Resolve(gameObject(), _noPath, _btnNo, "btnNo");
  Resolve(gameObject(), _titlePath, _textTitle, "title");
  Resolve(gameObject(), _desPath, _textDes, "des");
  Resolve(gameObject(), _okTextPath, _okText, "okText");
  Resolve(gameObject(), _noTextPath, _noText, "noText");
}

void YesNoDialog::OnEnable() {
  // Zero marks a button as not subscribed, so enabling twice in a row cannot make one click run
  // the callback twice.
  if (engine::ui::Button* ok = _btnOk.Get(); ok && _okListener == 0) _okListener = ok->onClick.AddListener([this] { ClickOk(); });
  if (engine::ui::Button* no = _btnNo.Get(); no && _noListener == 0)
    _noListener = no->onClick.AddListener([this] { ClickCancel(); });
}

void YesNoDialog::OnDisable() {
  if (engine::ui::Button* ok = _btnOk.Get()) ok->onClick.RemoveListener(_okListener);
  if (engine::ui::Button* no = _btnNo.Get()) no->onClick.RemoveListener(_noListener);
  // Zeroed so that the next OnEnable subscribes again.
  _okListener = _noListener = 0;
}

void YesNoDialog::Show(const std::string& title, const std::string& info, Callback onOk, const std::string& okText,
                       Callback onNo, const std::string& noText) {
  SetLabel(_textTitle.Get(), title);
  SetLabel(_okText.Get(), okText);
  SetLabel(_noText.Get(), noText);
  Show(info, std::move(onOk), std::move(onNo));
}

void YesNoDialog::Show(const std::string& title, const std::string& info, Callback onOk, const std::string& okText) {
  SetLabel(_textTitle.Get(), title);
  SetLabel(_okText.Get(), okText);
  // The null callback becomes an empty function, which hides the cancel button.
  Show(info, std::move(onOk), nullptr);
}

void YesNoDialog::Show(const std::string& info, Callback onOk, Callback onCancel) {
  _onOk = std::move(onOk);
  _onCancel = std::move(onCancel);
  // Set both ways, because an earlier Show on the same instance may have hidden the button.
  if (engine::ui::Button* no = _btnNo.Get()) no->gameObject()->SetActive(static_cast<bool>(_onCancel));
  SetLabel(_textDes.Get(), info);
  Activate();
}

void YesNoDialog::ClickOk() {
  // A copy: the callback may show this dialog again with new callbacks.
  if (Callback onOk = _onOk) onOk();
  Deactivate();
}

void YesNoDialog::ClickCancel() {
  // An empty callback is skipped and the click only closes the dialog.
  if (Callback onCancel = _onCancel) onCancel();
  Deactivate();
}

}  // namespace framework
