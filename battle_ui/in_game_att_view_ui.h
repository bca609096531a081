#pragma once
// The attribute view opened over the shop, the level-up choice, the pause and the result screens.
//   InGameAttViewUI        the view with its close button;
//   InGameAttributePanel   the rows (bound once, on the first enable) and the explanation popup;
//   InGameAttributeStrip   one attribute row: its live value, coloured by sign; hidden while the
//                          attribute is not open at the unlocked chapter count;
//   AttributesDetailPanel  the popup with the attribute's name and explanation, placed at the tap.
//
// Template nodes: the view "btnClose", "attributePanel"; the panel "allStrips" (the rows),
// "detailPanel"; a row carries "attID" (a number) and the nodes "btnClick", "value"; the popup
// "textDes", "name", "btnClose", "bgRect".
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle_ui/template_refs.h"
#include "battle/in_game.h"
#include "framework/element_ui.h"
#include "framework/event.h"
#include "framework/wrapper_data.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui
namespace battle {
class InGame;
struct AttData;
}  // namespace battle

namespace battle_ui {

class InGameAttributeStrip : public engine::Component {
 public:
  framework::Event<InGameAttributeStrip*, int> OnClick;  // (row, attribute id)
  int _attID = 0;

  // Binds the row to its attribute of the scene's attribute group, for the row's lifetime.
  void Init();
  void OnValueChange(int oldValue, int newValue);
  void ClickButton();
  engine::ui::Text* ValueText() const { return _value; }
  engine::ui::Button* Button() const { return _btnClick; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Button* _btnClick = nullptr;
  engine::ui::Text* _value = nullptr;
  int _listener = 0;
  framework::WrapperAdditionData<int>* _variable = nullptr;
  engine::InstanceId _groupId = 0;  // the attribute group the row follows, checked before unsubscribing
  framework::Event<int, int>::Token _token = 0;
};

class AttributesDetailPanel : public framework::ElementSubUI<battle::InGame> {
 public:
  // Opens at the tap; given the tapped row's rectangle (screen pixels), it leaves the row clear.
  void Show(const battle::AttData& attData, const std::optional<engine::Rect>& tapped = std::nullopt);
  void ClickClose();
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Init() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Text* _textDes = nullptr;
  engine::ui::Text* _name = nullptr;
  engine::ui::Button* _btnClose = nullptr;
  engine::ui::RectTransform* _bgRect = nullptr;
  int _listener = 0;
};

class InGameAttributePanel : public engine::Component {
 public:
  void OnClickAtt(InGameAttributeStrip* row, int attId);
  const std::vector<InGameAttributeStrip*>& Strips() const { return _allStrips; }
  AttributesDetailPanel* DetailPanel() const { return _detailPanel; }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  std::vector<InGameAttributeStrip*> _allStrips;
  AttributesDetailPanel* _detailPanel = nullptr;
  bool _isInit = false;
  std::vector<framework::Event<InGameAttributeStrip*, int>::Token> _tokens;
};

class InGameAttViewUI : public framework::ElementUI<battle::InGame> {
 public:
  void ClickClose() { Deactivate(); }
  InGameAttributePanel* Panel() const { return _panel; }
  engine::ui::Button* CloseButton() const { return _btnClose; }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Button* _btnClose = nullptr;
  InGameAttributePanel* _panel = nullptr;
  int _listener = 0;
};

}  // namespace battle_ui
