/*
 * Builds the growth fund list from the config and the player's level, sells the two funds and
 * hands out the step rewards. OnShow resolves the nodes and creates one row per step; the row
 * passes its reached flag, step index and both fund flags to its cells, which work out their own
 * state. A claim is written to the fund system under the pair of track and step, the same key a
 * cell reads when it is built. A completed purchase sets the fund flag first and then pushes the
 * change to the rows already on screen.
 */
#include "home_pages/home_grow_up_page.h"

#include <any>

#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/transform_extension.h"
#include "home/function_open_system.h"
#include "home/month_card_system.h"
#include "home/player_system.h"
#include "home_pages/home_add_up_pay_page.h"
#include "home_pages/home_month_card_got_page.h"
#include "home_pages/offer_module.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/mutex_button.h"
#include "home_ui/resource_provider.h"

namespace home_pages {


using home_ui::FindNode;
using home_ui::FindNodeComponent;

namespace {

home::GrowFundSystem& Fund() { return framework::App::Instance().GetSystem<home::GrowFundSystem>(); }

void Gray(engine::ui::Graphic* graphic, bool gray) {
  if (!graphic) return;
  // Without a resource provider the graphic simply keeps its present look.
  if (home_ui::ResourceProvider* res = home_ui::ResourceProvider::Instance()) res->SetGray(graphic, gray);
}

}  // namespace

// ---- GrowFundRewardStrip ----

void GrowFundRewardStrip::Resolve() {
  // OnInit and OnEnable both call this, so the nodes are found whichever of them runs first.
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _gotButton = FindNodeComponent<engine::ui::Button>(self, "_gotButton");
  _goodsCell = FindNode(self, "_goods");
  _gotTip = FindNode(self, "_gotTip");
  _lockTip = FindNodeComponent<engine::ui::Image>(self, "_lockTip");
  // The look's pictures are optional.
  auto optional = [self](const char* name) -> engine::ui::Image* {
    engine::GameObject* node = FindNode(self, name);
    return node ? node->GetComponent<engine::ui::Image>() : nullptr;
  };
  _backGround = optional("_backGround");
  _bg = optional("_bg");
  _lock = optional("_lock");
  _icon = optional("_icon");
}

void GrowFundRewardStrip::OnInit(const framework::RewardData& data, const framework::StripParams& args) {
  Strip::OnInit(data, args);
  Resolve();
  ShowGoodsIn(_goodsCell.Get(), data);
  _rewards = {data};
  // The arguments are positional and each one is optional; a missing one leaves its field as it
  // was. The any_cast types must match exactly what the row passes, or the cast throws.
  if (args.size() > 0) _isLevelEnough = std::any_cast<bool>(args[0]);
  if (args.size() > 1) _label = std::any_cast<std::pair<int, int>>(args[1]);
  if (args.size() > 2) _isBuyFirst = std::any_cast<bool>(args[2]);
  // Only the full set of four marks the cell as part of the growth fund. That flag is what makes
  // GotReward check that the fund is open and record the claim.
  if (args.size() == 4) {
    _isGrowFund = true;
    _isBuySecond = std::any_cast<bool>(args[3]);
  }
  const bool isGot = Fund().GetGrowFundRewardState(_label.first, _label.second);
  // GetState reads the two fund flags from the fields, so this has to come after the arguments are
  // unpacked.
  RewardState = GetState(_isLevelEnough, isGot, _label.first);
  SetState(RewardState);
}

// Besides choosing the state, this tints the cell's pictures by level. The tests run in order of
// weight: an unreached level gives Lock whatever else is true, then a taken reward gives
// AlreadyGot, and only then does the track decide. For example, track 1 at a reached step, not yet
// taken and with the first fund unbought, gives Lock.
home::RewardState GrowFundRewardStrip::GetState(bool isLevelEnough, bool isGot, int track) {
  for (engine::ui::Image* image : {_backGround.Get(), _bg.Get(), _lock.Get(), _icon.Get()}) Gray(image, !isLevelEnough);
  if (!isLevelEnough) return home::RewardState::Lock;
  if (isGot) return home::RewardState::AlreadyGot;
  switch (track) {
    case 0: return home::RewardState::UnLock;
    case 1: return _isBuyFirst ? home::RewardState::UnLock : home::RewardState::Lock;
    case 2: return _isBuySecond ? home::RewardState::UnLock : home::RewardState::Lock;
    default: return home::RewardState::Lock;
  }
}

void GrowFundRewardStrip::SetState(home::RewardState state) {
  // A cell below its level ignores every change, so a fund purchase can be announced to all rows
  // without opening steps the player has not reached. Its tips then keep whatever visibility they
  // already had.
  if (!_isLevelEnough) return;
  RewardState = state;
  SetActive(_gotTip.Get(), state == home::RewardState::AlreadyGot);
  // The lock tip is toggled through its image component, while the got tip is toggled as a whole
  // node.
  if (engine::ui::Image* lockTip = _lockTip.Get()) lockTip->setEnabled(state == home::RewardState::Lock);
}

void GrowFundRewardStrip::BuyRefreshState(bool buyFirst, bool buySecond) {
  _isBuyFirst = buyFirst;
  _isBuySecond = buySecond;
  switch (_label.first) {
    case 0: SetState(home::RewardState::UnLock); break;
    case 1: SetState(buyFirst && _isLevelEnough ? home::RewardState::UnLock : home::RewardState::Lock); break;
    case 2: SetState(buySecond && _isLevelEnough ? home::RewardState::UnLock : home::RewardState::Lock); break;
    default: SetState(RewardState); break;
  }
}

void GrowFundRewardStrip::GotReward() {
  switch (RewardState) {
    case home::RewardState::AlreadyGot: Toast("award_received"); return;
    case home::RewardState::Lock: Toast("item_unlocked"); return;
    // This is the one state that goes on to the claim; the other two end with a toast.
    case home::RewardState::UnLock: break;
  }
  // The claim is recorded only while the growth fund is open; a claim that could not be recorded
  // would be claimable again at the next opening, so it is not handed out.
  if (_isGrowFund && !home::FunctionOpenSystem::DetectIsUnlockSystemByName(home::SystemName::GrowFundSystem)) {
    Toast("item_unlocked");
    return;
  }
  ShowRewardPage(_rewards, "GrowFound", home::RewardGetType::System);
  // The state changes in the same call as the reward, so another press on this cell ends at the
  // AlreadyGot toast.
  SetState(home::RewardState::AlreadyGot);
  // This is the same track and step pair that OnInit passes when it asks whether the reward was
  // taken.
  if (_isGrowFund) Fund().SetGrowFundRewardState(_label.first, _label.second);
}

void GrowFundRewardStrip::OnEnable() {
  Resolve();
  _buttons.Bind(_gotButton.Get(), [this] { GotReward(); });
}

void GrowFundRewardStrip::OnDisable() { _buttons.Clear(); }

// ---- GrowRewardStrip ----

void GrowRewardStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _grayImage = FindNodeComponent<engine::ui::Image>(self, "_grayImage");
  _levelText = FindNodeComponent<engine::ui::Text>(self, "_levelText");
  // The row's own icon is its direct child (each cell has an "_icon" of its own).
  if (engine::Transform* icon = self->transform()->Find("_icon")) _icon = icon->gameObject()->GetComponent<engine::ui::Image>();
  // A slot is added even when its cell is not found, so the position in the vector stays equal to
  // the track number.
  for (int t = 0; t < 3; ++t)
    _rewardStrips.emplace_back(FindNodeComponent<GrowFundRewardStrip>(self, "GrowFundRewardStrip" + std::to_string(t)));
}

GrowFundRewardStrip* GrowRewardStrip::Cell(int track) const {
  // The vector is empty before Resolve, so an early call returns null like an out-of-range track
  // does; callers test the result.
  return track >= 0 && track < static_cast<int>(_rewardStrips.size()) ? _rewardStrips[track].Get() : nullptr;
}

void GrowRewardStrip::OnInit(const home::GrowFundData& data, const framework::StripParams& args) {
  Strip::OnInit(data, args);
  Resolve();
  // A row built without arguments counts as not reached and as step 0.
  const bool reached = !args.empty() && std::any_cast<bool>(args[0]);
  _index = args.size() > 1 ? std::any_cast<int>(args[1]) : 0;
  SetText(_levelText.Get(), std::to_string(data.Level));
  Gray(_icon.Get(), !reached);
  Gray(_grayImage.Get(), !reached);
  // The order here defines the track numbers: 0 is free, 1 belongs to the first fund and 2 to the
  // second.
  const framework::RewardData rewards[] = {data.FreeReward, data.FirstBuyReward, data.SecondBuyReward};
  home::GrowFundSystem& fund = Fund();
  for (int t = 0; t < 3; ++t) {
    // All four arguments are passed, which is what turns on the cell's growth fund handling. At
    // step 4, for instance, the cells get the keys (0, 4), (1, 4) and (2, 4).
    if (GrowFundRewardStrip* cell = Cell(t))
      cell->OnInit(rewards[t], {reached, std::pair<int, int>(t, _index), fund.IsBuyFirstGrowFund->Value(),
                                fund.IsBuySecondGrowFund->Value()});
  }
}

void GrowRewardStrip::SetBuyFirstState(bool bought) {
  // A false value changes nothing: this can open the paid cell but never locks it again. The level
  // is not tested here because the cell's SetState does that.
  if (GrowFundRewardStrip* cell = Cell(1); cell && bought) cell->SetState(home::RewardState::UnLock);
}

void GrowRewardStrip::SetBuySecondState(bool bought) {
  if (GrowFundRewardStrip* cell = Cell(2); cell && bought) cell->SetState(home::RewardState::UnLock);
}

// ---- HomeGrowUpPage ----

void HomeGrowUpPage::Resolve() {
  // The guard also keeps the card strips from being appended twice, since OnShow and OnEnable both
  // come through here.
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _firstBuyButton = FindNodeComponent<engine::ui::Button>(self, "_firstBuyButton");
  _secondBuyButton = FindNodeComponent<engine::ui::Button>(self, "_secondBuyButton");
  _maskButton = FindNodeComponent<engine::ui::Button>(self, "_maskButton");
  _content = FindNode(self, "_content");
  _unlockContent = FindNode(self, "_unlockContent");
  _lockContent = FindNode(self, "_lockContent");
  _growUpNode = FindNode(self, "_growUpNode");
  _monthCardNode = FindNode(self, "_monthCardNode");
  _growUpButton = FindNodeComponent<home_ui::MutexButton>(self, "_growUpButton");
  _monthCardButton = FindNodeComponent<home_ui::MutexButton>(self, "_monthCardButton");
  // Strips that are not found are skipped, so the vector holds no nulls and RefreshMonthCard can
  // use its entries directly. A gap moves the later strips down: with strip 1 absent, strip 2 sits
  // at index 1.
  for (int k = 0; k < 3; ++k)
    if (auto* strip = FindNodeComponent<MonthCardStrip>(self, "MonthCardStrip" + std::to_string(k))) _cardStrips.push_back(strip);
}

void HomeGrowUpPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  OnInit();
  RefreshMonthCard();
}

void HomeGrowUpPage::OnInit() {
  // A fund already owned hides its buy button, so the page offers only what is still for sale.
  SetActive(_firstBuyButton ? _firstBuyButton->gameObject() : nullptr, !System->IsBuyFirstGrowFund->Value());
  SetActive(_secondBuyButton ? _secondBuyButton->gameObject() : nullptr, !System->IsBuySecondGrowFund->Value());
  // Either lookup may give null; the matching buy method then returns without starting a claim.
  _firstStore = home::StoreDataConfig::Instance().GetConfigByID(53);
  _secondStore = home::StoreDataConfig::Instance().GetConfigByID(54);
  const int level = framework::App::Instance().GetSystem<home::PlayerSystem>().PlayerLevel->Value();
  const auto& rows = home::GrowFundDataConfig::Instance().All();
  // The list stops at the shorter of the config and kSteps, so no step index at or beyond kSteps
  // is passed to a cell.
  for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(home::GrowFundSystem::kSteps); ++i) {
    // A step counts as reached at its exact level. At player level 10, rows for levels 5 and 10 go
    // to the unlocked container and a row for level 15 goes to the locked one.
    const bool reached = level >= rows[i].Level;
    engine::GameObject* parent = (reached ? _unlockContent : _lockContent).Get();
    engine::GameObject* row = engine::Templates::Instantiate(std::string(GrowRewardStrip::kTemplate),
                                                             parent ? parent->transform() : nullptr);
    GrowRewardStrip* strip = row ? row->GetComponent<GrowRewardStrip>() : nullptr;
    if (!strip) continue;
    framework::TransformExtension::ResetLocal(row->transform());
    row->SetActive(true);
    // The index is the config position, not the place inside a container, so a step keeps the same
    // claim key after it moves from the locked group to the reached one.
    strip->OnInit(rows[i], {reached, static_cast<int>(i)});
    _rewardStrips.push_back(strip);
  }
  // This must follow the loop because the heights are computed from the number of rows parented so
  // far.
  LayoutSteps();
}

namespace {

constexpr float kRowHeight = 210;
constexpr float kRowGap = 16;

// Sizes a step container to its rows and places it at y (from the list's top); its height.
float PlaceSteps(engine::GameObject* node, float y) {
  auto* rect = node ? node->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect) return 0;
  const int rows = node->transform()->childCount();
  // The gap lies between rows only: three rows take 3 * 210 + 2 * 16 = 662. The empty case is
  // handled apart because the formula would give -16.
  const float height = rows > 0 ? rows * kRowHeight + (rows - 1) * kRowGap : 0;
  rect->setSizeDelta({rect->sizeDelta().x, height});
  // The offset is measured downwards, hence the minus sign.
  rect->setAnchoredPosition({0, -y});
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  return height;
}

}  // namespace

// The steps reached first, then the others, in one scrolled list.
void HomeGrowUpPage::LayoutSteps() {
  const float reached = PlaceSteps(_unlockContent.Get(), 0);
  // The gap separates the two groups and is dropped when nothing is reached. With three reached
  // rows the second group starts at 662 + 16 = 678; two locked rows add 436, and the content
  // becomes 1114 high.
  const float top = reached > 0 ? reached + kRowGap : 0;
  const float rest = PlaceSteps(_lockContent.Get(), top);
  if (engine::GameObject* content = _content.Get())
    if (auto* rect = content->GetComponent<engine::ui::RectTransform>()) rect->setSizeDelta({rect->sizeDelta().x, top + rest});
}

// Started on each enable, this repeats the layout five frames later with the children the
// containers have by then.
engine::Routine HomeGrowUpPage::RebuildLayout() {
  for (int i = 0; i < 5; ++i) co_await engine::NextFrame();
  LayoutSteps();
}

void HomeGrowUpPage::RefreshMonthCard() {
  const auto& rows = home::MonthCardDataConfig::Instance().All();
  // One index picks the strip, its config row and its card type, so the config rows have to stay
  // in the order of the MonthCardType values.
  for (size_t k = 0; k < _cardStrips.size() && k < rows.size() && k < 3; ++k)
    _cardStrips[k]->OnInit(rows[k], {static_cast<home::MonthCardType>(k)});
}

void HomeGrowUpPage::SwitchGrowUp() {
  SetActive(_growUpNode.Get(), true);
  SetActive(_monthCardNode.Get(), false);
}

void HomeGrowUpPage::SwitchMonthCard() {
  SetActive(_growUpNode.Get(), false);
  SetActive(_monthCardNode.Get(), true);
}

void HomeGrowUpPage::ShowAnim() {
  engine::Transform* back = BackGround();
  if (!back) return;
  // The start position is set before the tween so that the panel travels from 1800 below its
  // resting place to 0 in half a second; the ease carries it slightly past 0 before it settles.
  back->localPosition = {0, -1800};
  engine::tween::LocalMoveY(back, 0, 0.5f).SetEase(engine::Ease::OutBack);
}

void HomeGrowUpPage::BuyFirstGrowFund() {
  if (!_firstStore || System->IsBuyFirstGrowFund->Value()) return;
  // The claim's result may arrive when the page is gone, so the callback holds a Ref and checks it
  // instead of capturing this.
  engine::Ref<HomeGrowUpPage> self(this);
  OfferModule::Claim(_firstStore->StoreID, [self](bool ok) {
    HomeGrowUpPage* page = self.Get();
    if (!ok || !page) return;
    // The flag is set before the rows are told, because the loop below passes on the value it
    // reads back from the system.
    page->System->IsBuyFirstGrowFund->Value(true);
    SetActive(page->_firstBuyButton ? page->_firstBuyButton->gameObject() : nullptr, false);
    for (GrowRewardStrip* row : page->_rewardStrips) row->SetBuyFirstState(page->System->IsBuyFirstGrowFund->Value());
  });
}

void HomeGrowUpPage::BuySecondGrowFund() {
  // The second fund has no dependency on the first: only its own store row and its own flag are
  // checked.
  if (!_secondStore || System->IsBuySecondGrowFund->Value()) return;
  engine::Ref<HomeGrowUpPage> self(this);
  OfferModule::Claim(_secondStore->StoreID, [self](bool ok) {
    HomeGrowUpPage* page = self.Get();
    if (!ok || !page) return;
    page->System->IsBuySecondGrowFund->Value(true);
    SetActive(page->_secondBuyButton ? page->_secondBuyButton->gameObject() : nullptr, false);
    for (GrowRewardStrip* row : page->_rewardStrips) row->SetBuySecondState(page->System->IsBuySecondGrowFund->Value());
  });
}

void HomeGrowUpPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _buttons.Bind(_maskButton.Get(), [this] { Close(); });
  _buttons.Bind(_firstBuyButton.Get(), [this] { BuyFirstGrowFund(); });
  _buttons.Bind(_secondBuyButton.Get(), [this] { BuySecondGrowFund(); });
  // The token is kept because OnDisable needs it to remove exactly this listener.
  if (auto* tab = _growUpButton.Get()) _growUpToken = tab->OnSelect.Add([this] { SwitchGrowUp(); });
  if (auto* tab = _monthCardButton.Get()) _monthCardToken = tab->OnSelect.Add([this] { SwitchMonthCard(); });
  StartRoutine(RebuildLayout());
}

void HomeGrowUpPage::OnDisable() {
  _buttons.Clear();
  if (auto* tab = _growUpButton.Get()) tab->OnSelect.Remove(_growUpToken);
  if (auto* tab = _monthCardButton.Get()) tab->OnSelect.Remove(_monthCardToken);
  _growUpToken = _monthCardToken = 0;
  UIBase::OnDisable();
}

}  // namespace home_pages
