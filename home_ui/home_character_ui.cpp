/*
 * Runs the hero page and its rows: the page builds a row per listed hero, and each row turns its
 * hero's unlock flag and fragment count into one of three states. A press goes from the row's tab
 * to Select, which sets the page's confirm label and writes the viewed hero into HomeModel. The
 * model's OnSwitchCharacter event then comes back through ResetState, which shows one row selected
 * and the others normal. The confirm button acts on the state left by the last press, so the label
 * and the action stay in step. Event handlers are added on enable and removed on disable.
 */
#include "home_ui/home_character_ui.h"

#include <any>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/composite_format.h"
#include "framework/goods_config.h"
#include "framework/localization_manager.h"
#include "framework/transform_extension.h"
#include "framework/ui_manager.h"
#include "home/character_base_data.h"
#include "home/character_item.h"
#include "home/mainline_task_system.h"
#include "home/red_dot_manager.h"
#include "home/red_point_node.h"
#include "home_ui/character_info_ui.h"
#include "home_ui/hero_model_view.h"
#include "home_ui/home.h"
#include "home_ui/home_pages_state.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/mutex_button.h"
#include "home_ui/resource_provider.h"

namespace home_ui {

using framework::App;

namespace {

std::string Tr(std::string_view tag) { return framework::LocalizationManager::Instance().GetTextByTag(tag); }

// The fragments a hero needs to be merged (0 for a hero without a base row).
int MergeCost(int heroId) {
  const home::CharacterBaseData* base = home::CharacterBaseDataConfig::Instance().GetDataByHeroID(heroId);
  return base ? base->Piece.Count : 0;
}

// Null in, null out: callers pass a Ref's content directly and test only the resulting model.
HomeModel* ModelOf(Home* home) { return home ? home->Model() : nullptr; }

}  // namespace

// ---- CharacterStrip ----

void CharacterStrip::Resolve() {
  // Runs once, whichever entry point comes first. OnInit, OnEnable, RefreshState and
  // SetSelectState each call it, because a row can be filled before it has ever been enabled.
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _unlcokTip = FindNode(self, "_unlcokTip");
  _frame = FindNodeComponent<engine::ui::Image>(self, "_frame");
  _icon = FindNodeComponent<engine::ui::Image>(self, "_icon");
  _info = FindNodeComponent<engine::ui::Text>(self, "_info");
  _redPoint = FindNodeComponent<home::RedPointNode>(self, "_redPoint");
  // The tab may sit on the row object itself or on a child node; the row's own component wins.
  _mutexButton = self->GetComponent<MutexButton>();
  if (!_mutexButton) _mutexButton = FindNodeComponent<MutexButton>(self, "_mutexButton");
}

// For Warmonger this gives "Character/Warmonger". SetFragment raises the dot at this path to 1 and
// RefreshState puts it back to 0, so both must build the path here.
std::string CharacterStrip::MergeRedPath() const { return "Character/" + framework::ToString(CharacterName); }

void CharacterStrip::OnInit(const home::CharacterData& data, const framework::StripParams& args) {
  Resolve();
  Data = data;
  CharacterName = static_cast<framework::CharacterName>(data.HeroID);
  // The cast matches only the exact type HomeCharacterUI*. With no argument or another type the
  // page reference stays empty, and Select then returns without doing anything.
  if (!args.empty())
    if (auto* const* page = std::any_cast<HomeCharacterUI*>(&args[0])) _homeCharacter = *page;
  CharacterItem = App::Instance().GetSystem<home::CharacterSystem>().GetCharacterItemByName(CharacterName);
  // Without a goods row the template's own icon and frame stay. A frame sprite that fails to load
  // likewise leaves the present one.
  if (const framework::GoodsData* goods = data.GetGoodsData()) {
    if (_icon) SetIconSprite(_icon, goods->Icon);
    if (_frame)
      if (auto sprite = ResourceProvider::Instance()->LoadHeroFrame(static_cast<int>(goods->Quality))) _frame->setSprite(sprite);
  }
  RefreshState();
  if (_redPoint) {
    _redPoint->InitRedNode(CharacterItem->GetRedTipPath());
    _redPoint->SetState();
  }
  // Activation comes last, so that an inactive template runs OnEnable with CharacterItem already
  // set; OnEnable subscribes to the fragment count only when the item is there.
  gameObject()->SetActive(true);
}

void CharacterStrip::OnEnable() {
  Resolve();
  if (_mutexButton) _selectToken = _mutexButton->OnSelect.Add([this] { Select(); });
  if (CharacterItem) {
    // The item is remembered apart from CharacterItem. OnDisable must remove the token from the
    // very item it was added to, even if OnInit has assigned another one since.
    _fragmentOwner = CharacterItem;
    _fragmentToken = CharacterItem->Fragment.OnValueChange.Add([this](int o, int n) { SetFragment(o, n); });
    if (CharacterItem->IsUnlock && _info)
      _info->setText(framework::CompositeFormat("Lv.{0}", {CharacterItem->Level.Value()}).value_or(""));
  }
  // A fade started while the row was still hidden did not survive; the tip pulses from now on.
  if (_characterState == CharacterState::WaitUnlock && _unlcokTip && _unlcokTip->activeSelf()) StartTipFade();
}

void CharacterStrip::OnDisable() {
  if (_mutexButton) _mutexButton->OnSelect.Remove(_selectToken);
  _selectToken = 0;
  if (_fragmentOwner) _fragmentOwner->Fragment.OnValueChange.Remove(_fragmentToken);
  _fragmentOwner.reset();
  _fragmentToken = 0;
}

// Derives state, label, tip, tap validity and greying from the item, so it can be called again
// after a change such as a merge. Without an item the row keeps its present look.
void CharacterStrip::RefreshState() {
  Resolve();
  if (!CharacterItem) return;
  ResourceProvider* resources = ResourceProvider::Instance();
  if (CharacterItem->IsUnlock) {
    _characterState = CharacterState::UnLock;
    if (_mutexButton) _mutexButton->IsInvalid = false;
    // An unlocked hero has nothing left to merge, so the merge dot is cleared here; SetFragment
    // returns early for unlocked heroes and would not do it.
    home::RedDotManager::Instance()->ChangeValue(MergeRedPath(), 0);
    if (_unlcokTip) _unlcokTip->SetActive(false);
    if (_info) _info->setText(framework::CompositeFormat("Lv.{0}", {CharacterItem->Level.Value()}).value_or(""));
    resources->SetGray(_frame, false);
    resources->SetGray(_icon, false);
    return;
  }
  // Locked: the fragments decide between waiting for a merge and locked.
  _characterState = CharacterState::Lock;
  // Lock is only the starting value: SetFragment replaces it with WaitUnlock when the count
  // reaches the cost. The old count is passed as 0 because the handler ignores it. The validity
  // test on the next line depends on this result, so it has to follow.
  SetFragment(0, CharacterItem->Fragment.Value());
  if (_mutexButton) _mutexButton->IsInvalid = _characterState == CharacterState::Lock;
  resources->SetGray(_frame, true);
  resources->SetGray(_icon, true);
}

// Serves both as the change handler and as a step of RefreshState. With a cost of 30, a count of
// 29 shows "29/30" and stays locked, while 30 shows "30/30", reveals the tip, raises the red dot
// and makes the row wait for its merge.
void CharacterStrip::SetFragment(int, int value) {
  if (!CharacterItem || CharacterItem->IsUnlock) return;
  const int cost = MergeCost(Data.HeroID);
  if (_info) _info->setText(framework::CompositeFormat("{0}/{1}", {value, cost}).value_or(""));
  const bool ready = value >= cost;
  if (_unlcokTip) _unlcokTip->SetActive(ready);
  if (ready) {
    home::RedDotManager::Instance()->ChangeValue(MergeRedPath(), 1);
    _characterState = CharacterState::WaitUnlock;
    StartTipFade();
  } else {
    // Fewer fragments than the cost (spent elsewhere): the row is locked again.
    _characterState = CharacterState::Lock;
  }
}

void CharacterStrip::StartTipFade() {
  auto* image = _unlcokTip ? _unlcokTip->GetComponent<engine::ui::Image>() : nullptr;
  if (!image) return;
  // Each fragment change that leaves the row ready comes through here again. The running fade is
  // stopped first so that loops don't pile up on one image, and alpha goes back to 1 because the
  // stopped fade may have left it anywhere between 1 and 0.3.
  engine::tween::Kill(image);
  engine::Color c = image->color();
  c.a = 1;
  image->setColor(c);
  // Alpha runs from 1 to 0.3 in 0.7 s and back in another 0.7 s, so one full pulse takes 1.4 s; -1
  // repeats it without end.
  engine::tween::Fade(image, 0.3f, 0.7f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

// Writing the viewed hero raises OnSwitchCharacter, whose handler ResetState presses the matching
// row again. This ends after one round: the model stores the value before raising the event, and a
// write of the same value raises nothing.
void CharacterStrip::Select() {
  HomeCharacterUI* page = _homeCharacter.Get();
  HomeModel* model = page ? ModelOf(page->Context()) : nullptr;
  if (!page || !model) return;
  switch (_characterState) {
    case CharacterState::Lock:
      page->SetSelectButtonState(CharacterState::Lock, false);
      model->TempSelectCharacter(CharacterName);
      model->IsTempCharacterUnlock = false;
      break;
    case CharacterState::WaitUnlock:
      page->SetSelectButtonState(CharacterState::WaitUnlock, false);
      // The waiting row and the flag are set before the viewed hero changes, so handlers of the
      // switch event already find the merge data that MergeHero checks.
      page->CurrentWaitMergeCharacter(this);
      model->IsTempCharacterUnlock = true;
      model->TempSelectCharacter(CharacterName);
      break;
    case CharacterState::UnLock:
      page->SetSelectButtonState(CharacterState::UnLock,
                                 CharacterName == App::Instance().GetSystem<home::CharacterSystem>().CurrentSelectCharacter());
      model->TempSelectCharacter(CharacterName);
      // Unlocked rows stop here: their tab is valid already and RefreshState has hidden their tip.
      // The steps after the switch serve only the two locked states.
      return;
    default:
      throw std::out_of_range("CharacterStrip::Select: state");
  }
  if (_mutexButton) {
    // A locked row's tab is marked invalid, so it is made valid before it is given the selected
    // look. That way a locked hero can still be viewed.
    _mutexButton->IsInvalid = false;
    _mutexButton->SetSelect();
  }
  if (_unlcokTip) _unlcokTip->SetActive(false);
}

void CharacterStrip::SetSelectState(bool isSelect) {
  Resolve();
  if (!_mutexButton) return;
  // Selecting goes through the tab's click, so the row's Select runs as if it had been tapped;
  // deselecting only changes the look.
  if (isSelect) _mutexButton->OnClick();
  else _mutexButton->SetNormal();
}

// ---- HomeCharacterUI ----

void HomeCharacterUI::Deserialize(const nlohmann::json& data) {
  UIBase::Deserialize(data);
  // The current path is handed in as the fallback, so a template without the field keeps the
  // built-in row path.
  _characterStrip = engine::JsonValue(data, "characterStrip", _characterStrip);
}

void HomeCharacterUI::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _characterInfoUI = FindNodeComponent<CharacterInfoUI>(self, "_characterInfoUI");
  _changeCharacter = FindNodeComponent<MutexButton>(self, "_changeCharacter");
  _switchUpgrade = FindNodeComponent<MutexButton>(self, "_switchUpgrade");
  _sureSelectButton = FindNodeComponent<engine::ui::Button>(self, "_sureSelectButton");
  _sureSelect = FindNodeComponent<engine::ui::Text>(self, "_sureSelect");
  _specialSkill = FindNode(self, "_specialSkill");
  _selectCharacter = FindNode(self, "_selectCharacter");
  _selectContent = FindNode(self, "_selectContent");
  _propertyButton = FindNodeComponent<engine::ui::Button>(self, "_propertyButton");
  _maskButton = FindNodeComponent<engine::ui::Button>(self, "_maskButton");
}

void HomeCharacterUI::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  // The context has to be in place before OnEnable, which takes the model from it to subscribe to
  // hero switches. Without it the page still lists the heroes, but presses and the confirm button
  // have no model to work on.
  if (!params.empty())
    if (auto* const* home = std::any_cast<Home*>(&params[0])) _context = *home;
  if (!_context) engine::Console::Error("HomeCharacterUI: opened without the home element");
  if (_characterInfoUI) _characterInfoUI->SetData(_context.Get());
}

void HomeCharacterUI::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  // Each tab shows its own content, so tapping the tab already selected changes nothing.
  auto onSelect = [this](MutexButton* tab) {
    if (!tab) return;
    const bool selectPage = tab == _changeCharacter;
    // The target page is captured by value for each tab. SwitchPage only flips, so this comparison
    // is what keeps a second tap on the same tab from showing the other panel.
    const auto token = tab->OnSelect.Add([this, selectPage] {
      if (_isSelectPage != selectPage) SwitchPage();
    });
    const engine::Ref<MutexButton> ref = tab;
    // Each undo step holds a Ref instead of a plain pointer: the button may be destroyed before
    // the page is disabled, and the step then does nothing.
    _unsubscribe.push_back([ref, token] {
      if (MutexButton* b = ref.Get()) b->OnSelect.Remove(token);
    });
  };
  onSelect(_changeCharacter);
  onSelect(_switchUpgrade);
  auto onClick = [this](engine::ui::Button* button, std::function<void()> handler) {
    if (!button) return;
    const int listener = button->onClick.AddListener(std::move(handler));
    const engine::Ref<engine::ui::Button> ref = button;
    _unsubscribe.push_back([ref, listener] {
      if (engine::ui::Button* b = ref.Get()) b->onClick.RemoveListener(listener);
    });
  };
  onClick(_sureSelectButton, [this] { SureSelectCharacter(); });
  onClick(_propertyButton, [this] { OpenPropertyPage(); });
  home::CharacterSystem& system = App::Instance().GetSystem<home::CharacterSystem>();
  if (HomeModel* model = ModelOf(_context.Get())) {
    const auto token = model->OnSwitchCharacter.Add([this](framework::CharacterName name) { ResetState(name); });
    const engine::Ref<Home> home = _context;
    _unsubscribe.push_back([home, token] {
      if (HomeModel* m = ModelOf(home.Get())) m->OnSwitchCharacter.Remove(token);
    });
  }
  const auto newHero = system.OnGetNewHero.Add([this] { Refresh(); });
  // Capturing the reference binds to the system object itself, not to the local name, so the step
  // stays valid after OnEnable returns as long as the system lives.
  _unsubscribe.push_back([&system, newHero] { system.OnGetNewHero.Remove(newHero); });
  onClick(_maskButton, [this] { Close(); });  // the close button is the page base's
  // Subscriptions come first, then the rows, then the viewed hero: the switch event needs both its
  // handler and the rows to mark one. If the model already holds the battle hero no event is
  // raised, and the delayed press started by Refresh marks the row instead.
  Refresh();
  if (HomeModel* model = ModelOf(_context.Get())) model->TempSelectCharacter(system.CurrentSelectCharacter());
}

void HomeCharacterUI::OnDisable() {
  for (auto& undo : _unsubscribe) undo();
  // Emptied after running, so that enabling the page again starts a new list and no handler is
  // removed twice.
  _unsubscribe.clear();
  UIBase::OnDisable();
}

void HomeCharacterUI::SetSelectButtonState(CharacterState state, bool isSelect) {
  const char* tag = nullptr;
  switch (state) {
    case CharacterState::Lock:
    case CharacterState::WaitUnlock: tag = "merge"; break;
    case CharacterState::UnLock: tag = isSelect ? "selected" : "select"; break;
    default: throw std::out_of_range("HomeCharacterUI::SetSelectButtonState: state");
  }
  // SureSelectCharacter branches on this value, so it is stored together with the label that
  // announces the action.
  _currentCharacterState = state;
  if (_sureSelect) _sureSelect->setText(Tr(tag));
}

engine::ui::Button* HomeCharacterUI::GetCharacterStrip() const {
  for (CharacterStrip* row : Strips())
    if (row->CharacterName == framework::CharacterName::Warmonger)
      return row->Mutex() ? row->Mutex()->Button : row->gameObject()->GetComponent<engine::ui::Button>();
  return nullptr;
}

// With the hero list showing, old is true: the level-up panel is switched on and the list off. The
// next call reverses both, so exactly one of the two flags passed is true.
void HomeCharacterUI::SwitchPage() {
  const bool old = _isSelectPage;
  _isSelectPage = !_isSelectPage;
  if (_specialSkill) _specialSkill->SetActive(old);
  if (_selectCharacter) _selectCharacter->SetActive(_isSelectPage);
}

void HomeCharacterUI::ResetState(framework::CharacterName name) {
  for (CharacterStrip* row : Strips()) row->SetSelectState(row->CharacterName == name);
}

void HomeCharacterUI::OpenPropertyPage() { ShowPage(framework::UIName::HomePropertyPage); }

void HomeCharacterUI::SureSelectCharacter() {
  // Locked and waiting heroes share this branch; MergeHero itself tells them apart and answers a
  // locked one with the "not enough" message.
  if (_currentCharacterState != CharacterState::UnLock) {
    MergeHero();
    return;
  }
  HomeModel* model = ModelOf(_context.Get());
  if (!model) return;
  home::CharacterSystem& system = App::Instance().GetSystem<home::CharacterSystem>();
  // Only an unlocked hero goes into battle.
  if (!system.DetectUnlock(model->TempSelectCharacter())) return;
  system.CurrentSelectCharacter(model->TempSelectCharacter());
  if (_sureSelect) _sureSelect->setText(Tr("selected"));
  ToastTag("hero_selected");
}

void HomeCharacterUI::MergeHero() {
  HomeModel* model = ModelOf(_context.Get());
  CharacterStrip* row = _currentWaitMergeCharacter.Get();
  // The waiting row must still be there, be the viewed hero, still locked and with enough fragments.
  const bool ready = model && model->IsTempCharacterUnlock && row && !row->IsDestroying() && row->CharacterItem &&
                     !row->CharacterItem->IsUnlock && row->CharacterName == model->TempSelectCharacter() &&
                     row->CharacterItem->Fragment.Value() >= MergeCost(row->Data.HeroID);
  if (!ready) {
    ToastTag("not_enough_hero_pieces");
    return;
  }
  // The item and the id are taken from the row up front, so the calls that follow don't need the
  // row to read them.
  std::shared_ptr<home::CharacterItem> item = row->CharacterItem;
  const int heroId = row->Data.HeroID;
  // The flag is set before the system is told, so anything that reads the item during these calls
  // already finds the hero unlocked.
  item->IsUnlock = true;
  model->IsTempCharacterUnlock = false;
  _currentWaitMergeCharacter.Reset();
  App::Instance().GetSystem<home::CharacterSystem>().GetNewCharacter(heroId);
  item->MergeHero();
  row->RefreshState();
  // The confirm button now reads "select": a merge doesn't make the hero the battle hero, that
  // takes a second confirm.
  SetSelectButtonState(CharacterState::UnLock, false);
  App::Instance().GetSystem<home::MainlineTaskSystem>().DoTask(12, 1, true);
}

// Destroyed rows can linger in the list as empty or dying references, so they are filtered out
// here. Callers get their own vector and can loop over it even if a handler rebuilds
// _characterStrips.
std::vector<CharacterStrip*> HomeCharacterUI::Strips() const {
  std::vector<CharacterStrip*> out;
  for (const auto& ref : _characterStrips)
    if (CharacterStrip* row = ref.Get(); row && !row->IsDestroying() && !row->gameObject()->IsDestroying()) out.push_back(row);
  return out;
}

void HomeCharacterUI::Refresh() {
  Resolve();
  _characterStrips.clear();
  if (!_selectContent) return;
  for (engine::Transform* child : _selectContent->transform()->children()) engine::GameObject::Destroy(child->gameObject());
  home::CharacterSystem& system = App::Instance().GetSystem<home::CharacterSystem>();
  engine::Ref<CharacterStrip> battleHeroRow;
  for (const auto& item : system.AllCharacterItem) {
    // Heroes without data are passed over, but a bad row template ends the loop, since it would
    // fail for the remaining heroes too.
    if (!item->Data) continue;  // a hero without a row at its level: nothing to list
    engine::GameObject* object = engine::Templates::Instantiate(_characterStrip, _selectContent->transform());
    if (!object) break;  // no row template: reported by the loader
    auto* row = object->GetComponent<CharacterStrip>();
    if (!row) {
      engine::Console::Error("HomeCharacterUI: " + _characterStrip + " has no CharacterStrip");
      engine::GameObject::Destroy(object);
      break;
    }
    framework::TransformExtension::ResetLocal(object->transform());
    row->OnInit(*item->Data, {this});
    _characterStrips.push_back(row);
    if (item->CharacterName == system.CurrentSelectCharacter()) battleHeroRow = row;
  }
  // A press still pending belongs to the rows just discarded. It is stopped so that two quick
  // rebuilds lead to one press, on the newest row.
  if (_pressRoutine) StopRoutine(_pressRoutine);
  _pressRoutine = 0;
  if (battleHeroRow) _pressRoutine = StartRoutine(PressBattleHeroLater(battleHeroRow));
}

// The press goes through Select, so a rebuild also returns the viewed hero to the battle hero. The
// id is zeroed once the wait ends, so a later Refresh doesn't try to stop a routine that is
// already past it.
engine::Routine HomeCharacterUI::PressBattleHeroLater(engine::Ref<CharacterStrip> row) {
  co_await engine::WaitForSeconds(0.1f);
  _pressRoutine = 0;
  // Skipped when the rows were rebuilt or the page closed meanwhile.
  CharacterStrip* strip = row.Get();
  if (!strip || strip->IsDestroying() || strip->gameObject()->IsDestroying() || IsClosed()) co_return;
  strip->SetSelectState(true);
}

}  // namespace home_ui
