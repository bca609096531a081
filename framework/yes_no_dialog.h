#pragma once
// YesNoDialog: the general confirmation dialog (assets/Dialogs/YesNoDialog.json).
//
//   DialogManager::Instance()->GetDialog<YesNoDialog>()->Show(title, info, onOk, okText);
//
// The three-argument Show leaves the title and the button labels as they were (the template's, or
// those of the last Show on this pooled instance). OK and Cancel run their callback, then close.
//
// Template fields: "btnOk", "btnNo", "title", "des", "okText", "noText" (paths).
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/dialog.h"

namespace framework {

class YesNoDialog : public Dialog {
 public:
  using Callback = std::function<void()>;

  // Title, message and both labels, then the three-argument form.
  void Show(const std::string& title, const std::string& info, Callback onOk, const std::string& okText, Callback onNo,
            const std::string& noText);
  // Title, message and the OK label, then the three-argument form without cancel.
  void Show(const std::string& title, const std::string& info, Callback onOk, const std::string& okText);
  // Stores the callbacks, shows the cancel button only with onCancel, sets the message, opens.
  void Show(const std::string& info, Callback onOk, Callback onCancel);

  void ClickOk();
  void ClickCancel();

  engine::ui::Button* OkButton() const { return _btnOk.Get(); }
  engine::ui::Button* CancelButton() const { return _btnNo.Get(); }
  engine::ui::Text* TitleText() const { return _textTitle.Get(); }
  engine::ui::Text* MessageText() const { return _textDes.Get(); }
  engine::ui::Text* OkLabel() const { return _okText.Get(); }
  engine::ui::Text* CancelLabel() const { return _noText.Get(); }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void AwakeHandle() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::ui::Button> _btnOk, _btnNo;
  engine::Ref<engine::ui::Text> _textTitle, _textDes, _okText, _noText;
  Callback _onOk, _onCancel;
  int _okListener = 0, _noListener = 0;
  std::string _okPath, _noPath, _titlePath, _desPath, _okTextPath, _noTextPath;
};

}  // namespace framework
