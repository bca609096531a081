/*
 * Implements sibling-based radio buttons and two animations for their looks. A click reaches
 * OnClick through a listener held from OnEnable to OnDisable; it walks the parent's direct
 * children, selecting itself and setting the others normal, while SetState does the same walk by
 * Index and raises no event. Both end in SetSelect or SetNormal, which swap the two look objects,
 * record the look and play the optional animation. Nodes are resolved on first use, because a
 * request may arrive before the component's own Awake or Start.
 */
#include "home_ui/mutex_button.h"

#include <nlohmann/json.hpp>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/text.h"
#include "home_ui/home_ui_nodes.h"

namespace home_ui {

namespace {

}  // namespace

// ---- MutexButton ----

void MutexButton::Deserialize(const nlohmann::json& data) {
  Index = engine::ui::ReadInt(data, "index", Index);
  _isDefualt = engine::ui::ReadBool(data, "isDefualt", _isDefualt);
  IsInvalid = engine::ui::ReadBool(data, "isInvalid", IsInvalid);
  _normalPath = engine::ui::ReadString(data, "normal", _normalPath);
  _seletctPath = engine::ui::ReadString(data, "seletct", _seletctPath);
}

void MutexButton::Resolve() {
  // These two are looked up again on each call while still null, whereas the look paths below are
  // searched once, so a missing child is not searched for again.
  if (!Button) Button = GetComponent<engine::ui::Button>();
  if (!MutexAnim) MutexAnim = GetComponent<IMutexAnim>();
  if (_resolved) return;
  _resolved = true;
  if (!_normal) _normal = FindPath(gameObject(), _normalPath);
  if (!_seletct) _seletct = FindPath(gameObject(), _seletctPath);
}

void MutexButton::SetLookObjects(engine::GameObject* normal, engine::GameObject* selected) {
  // Resolving first uses up the one path search, so a null passed here stays null instead of being
  // filled from the template path later.
  Resolve();
  _normal = normal;
  _seletct = selected;
}

void MutexButton::Awake() { Resolve(); }

void MutexButton::Start() {
  Resolve();
  // A look asked for before the first frame (a page selecting its tab while opening) stands.
  if (_lookSet) return;
  // The default is applied directly rather than through SetSelect or SetNormal, so it also reaches
  // a button with IsInvalid set, and _lookSet stays false.
  if (_seletct) _seletct->SetActive(_isDefualt);
  if (_normal) _normal->SetActive(!_isDefualt);
  _selected = _isDefualt;
  if (MutexAnim) {
    if (_isDefualt) MutexAnim->Select();
    else MutexAnim->Normal();
  }
}

void MutexButton::OnEnable() {
  Resolve();
  if (Button) _clickListener = Button->onClick.AddListener([this] { OnClick(); });
}

void MutexButton::OnDisable() {
  // Without the removal, each disable and enable would add one more listener and a click would run
  // OnClick several times.
  if (Button && _clickListener) Button->onClick.RemoveListener(_clickListener);
  _clickListener = 0;
}

void MutexButton::OnClick() {
  engine::Transform* parent = transform()->parent();
  if (!parent) {  // a button without siblings is its own group
    OnSelect.Invoke();
    SetSelect();
    return;
  }
  // A copy: a handler may change the hierarchy while the siblings are walked.
  const std::vector<engine::Transform*> siblings = parent->children();
  for (engine::Transform* child : siblings) {
    MutexButton* other = child->gameObject()->GetComponent<MutexButton>();
    if (!other) continue;
    if (other == this) {
      // The event comes before the look, and in the middle of the walk: siblings earlier in the
      // list are already normal when handlers run, later ones are not yet. It is raised even when
      // IsInvalid is set, since that flag stops only the look changes.
      OnSelect.Invoke();
      SetSelect();
    } else {
      other->SetNormal();
    }
  }
}

void MutexButton::SetNormal() {
  // Leaving before _lookSet is set means an ignored request does not keep Start from applying the
  // default look.
  if (IsInvalid) return;
  Resolve();
  if (_normal) _normal->SetActive(true);
  if (_seletct) _seletct->SetActive(false);
  _selected = false;
  _lookSet = true;
  if (MutexAnim) MutexAnim->Normal();
}

void MutexButton::SetSelect() {
  if (IsInvalid) return;
  Resolve();
  if (_normal) _normal->SetActive(false);
  if (_seletct) _seletct->SetActive(true);
  _selected = true;
  _lookSet = true;
  if (MutexAnim) MutexAnim->Select();
}

void MutexButton::SetState(int index) {
  engine::Transform* parent = transform()->parent();
  if (!parent) {
    if (Index == index) SetSelect();
    else SetNormal();
    return;
  }
  const std::vector<engine::Transform*> siblings = parent->children();
  for (engine::Transform* child : siblings)
    if (MutexButton* b = child->gameObject()->GetComponent<MutexButton>()) {
      if (b->Index == index) b->SetSelect();
      else b->SetNormal();
    }
}

bool MutexButton::IsSelectedLook() const { return _selected; }

// ---- DailyMutexAnim ----

void DailyMutexAnim::Deserialize(const nlohmann::json& data) {
  _normalY = engine::ui::ReadFloat(data, "normalY", _normalY);
  _selectY = engine::ui::ReadFloat(data, "selectY", _selectY);
  _targetPath = engine::ui::ReadString(data, "target", _targetPath);
  _lockTipPath = engine::ui::ReadString(data, "lockTip", _lockTipPath);
}

void DailyMutexAnim::Resolve() {
  if (_resolved) return;
  _resolved = true;
  // An empty target path moves the button's own object.
  _target = _targetPath.empty() ? gameObject() : FindPath(gameObject(), _targetPath);
  _lockTip = FindPath(gameObject(), _lockTipPath);
}

void DailyMutexAnim::MoveTo(float y) {
  Resolve();
  if (!_target) return;
  // The previous move is killed first, otherwise two tweens would write the same y when selection
  // changes within 0.3 s.
  engine::tween::Kill(_target->transform());
  engine::tween::LocalMoveY(_target->transform(), y, 0.3f).SetEase(engine::Ease::OutBounce);
}

void DailyMutexAnim::Normal() { MoveTo(_normalY); }
void DailyMutexAnim::Select() { MoveTo(_selectY); }

void DailyMutexAnim::SetState(bool isLock) {
  Resolve();
  if (_lockTip) _lockTip->SetActive(isLock);
}

// ---- HallMutexAnim ----

void HallMutexAnim::Deserialize(const nlohmann::json& data) {
  _iconPath = engine::ui::ReadString(data, "icon", _iconPath);
  _titlePath = engine::ui::ReadString(data, "title", _titlePath);
}

// The heights are taken from the icon's place the first time they are needed (its first frame, or
// an earlier request from its button's own first frame).
void HallMutexAnim::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _icon = FindPath(gameObject(), _iconPath);
  if (engine::GameObject* t = FindPath(gameObject(), _titlePath)) _title = t->GetComponent<engine::ui::Text>();
  // Measured once, while the icon is still at rest: at y 10 the heights become 10 and 85.
  // Measuring again after a lift would take the raised place as normal and climb by kLift each
  // time.
  _normalPosY = _icon ? _icon->transform()->localPosition.y : 0;
  _selectPosY = _normalPosY + kLift;
}

void HallMutexAnim::Start() { Resolve(); }

void HallMutexAnim::Select() {
  Resolve();
  if (_icon) {
    engine::tween::Kill(_icon->transform());
    engine::tween::LocalMoveY(_icon->transform(), _selectPosY, kDuration);
  }
  if (_title) {
    // The fade is tied to the text component and the move to the icon's transform, so each needs
    // its own Kill.
    engine::tween::Kill(_title.Get());
    engine::tween::Fade(_title.Get(), 1, kDuration);
  }
}

void HallMutexAnim::Normal() {
  Resolve();
  if (_icon) {
    engine::tween::Kill(_icon->transform());
    engine::tween::LocalMoveY(_icon->transform(), _normalPosY, kDuration);
  }
  if (_title) {
    engine::tween::Kill(_title.Get());
    engine::tween::Fade(_title.Get(), 0, kDuration);
  }
}

}  // namespace home_ui
