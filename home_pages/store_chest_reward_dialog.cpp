/*
 * Carries a chest dialog from filling to claim. Show sets the look and the rows while the claim
 * button is hidden and the group transparent, then opens the dialog and stores the completion. The
 * end of the opening, reported by the helper's event or by a timed routine, arrives in
 * OnPlayCompleted, which reveals the rewards and the button. ClickClaim closes the dialog and
 * hands control back through the completion. Nodes are looked up once on first use, and listeners
 * live from OnEnable to OnDisable.
 */
#include "home_pages/store_chest_reward_dialog.h"

#include "framework/image_extension.h"

#include "engine/render/animator.h"
#include "engine/render/particle_emitter.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/animation_completed_helper.h"
#include "framework/audio_clip_helper.h"
#include "framework/goods_config.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/resource_provider.h"

namespace home_pages {

using home_ui::FindNode;

namespace {

// Null both for a missing node and for a node without an emitter, so callers need a single test
// before they play or stop the effect.
engine::ParticleEmitter* Emitter(const engine::Ref<engine::GameObject>& node) {
  engine::GameObject* o = node.Get();
  return o ? o->GetComponent<engine::ParticleEmitter>() : nullptr;
}

}  // namespace

// ---- ChestRewardStrip ---------------------------------------------------------------------------
void ChestRewardStrip::Awake() { Resolve(); }

void ChestRewardStrip::Resolve() {
  if (_resolved) return;
  // Set before the lookups: a node that is not found now stays null and is not searched for again.
  _resolved = true;
  _icon = home_ui::NodeComponent<engine::ui::Image>(gameObject(), "_icon");
  _plusNum = home_ui::NodeComponent<engine::ui::Text>(gameObject(), "_plusNum");
  _tileBg = FindNode(gameObject(), "_tileBg");
}

void ChestRewardStrip::SetData(const framework::RewardData& data) {
  _data = data;
  Refresh();
}

// Draws from the stored _data, so it can be called again without new data. It resolves first
// because SetData may come before Awake.
void ChestRewardStrip::Refresh() {
  Resolve();
  if (engine::ui::Image* icon = _icon.Get()) {
    const framework::GoodsData* goods = nullptr;
    // An unknown goods id leaves the picture as it was.
    if (framework::GoodsConfig::Instance().TryGetConfigByID(_data.GoodsID, goods)) home_ui::SetIconSprite(icon, goods->Icon);
    // Keep the height; the width follows the picture's proportions.
    framework::ImageExtension::SetNativeProportion(icon, false);
  }
  if (_plusNum) _plusNum->setText("x" + std::to_string(_data.Count));
}

// ---- StoreChestRewardDialog ---------------------------------------------------------------------
void StoreChestRewardDialog::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _btnClaim = home_ui::NodeComponent<engine::ui::Button>(self, "_btnClaim");
  _completedHelper = home_ui::NodeComponent<framework::AnimationCompletedHelper>(self, "_completedHelper");
  _group = home_ui::NodeComponent<engine::ui::CanvasGroup>(self, "_group");
  _chestEffect = FindNode(self, "_chestEffect");
  // The order of the children is their meaning: Show compares each child's index with chestType.
  if (engine::GameObject* looks = FindNode(self, "_listChestTypes"))
    for (engine::Transform* child : looks->transform()->children()) _listChestTypes.emplace_back(child->gameObject());
  if (engine::GameObject* list = FindNode(self, "_strips")) {
    list->VisitHierarchy(true, [this](engine::GameObject* o) {
      // Kept in visiting order, which decides the row of each reward: the first row found gets the
      // first reward.
      if (ChestRewardStrip* row = o->GetComponent<ChestRewardStrip>()) _strips.push_back(row);
      return true;
    });
  }
}

engine::ui::Button* StoreChestRewardDialog::ClaimButton() {
  Resolve();
  return _btnClaim.Get();
}

const std::vector<ChestRewardStrip*>& StoreChestRewardDialog::Strips() {
  Resolve();
  return _strips;
}

engine::ui::CanvasGroup* StoreChestRewardDialog::Group() {
  Resolve();
  return _group.Get();
}

// Everything is filled before Activate, so the dialog does not appear with the previous content.
// The caller's list is copied into _rewards.
void StoreChestRewardDialog::Show(const std::vector<framework::RewardData>& rewards, int chestType,
                                  std::function<void()> onCompleted) {
  Resolve();
  _rewards = rewards;
  if (engine::ui::Button* claim = _btnClaim.Get()) claim->gameObject()->SetActive(false);
  if (engine::ParticleEmitter* effect = Emitter(_chestEffect)) effect->Stop();
  // chestType counts from 0: 1 shows the second look, and a value outside the list hides them all.
  for (size_t i = 0; i < _listChestTypes.size(); ++i)
    if (engine::GameObject* look = _listChestTypes[i].Get()) look->SetActive(static_cast<int>(i) == chestType);
  // With five rows and two rewards, rows 0 and 1 are filled and rows 2 to 4 are hidden.
  for (size_t i = 0; i < _strips.size(); ++i) {
    const bool shown = i < _rewards.size();
    _strips[i]->gameObject()->SetActive(shown);
    if (shown) _strips[i]->SetData(_rewards[i]);
  }
  // The starting point of the fade in OnPlayCompleted.
  if (engine::ui::CanvasGroup* group = _group.Get()) group->alpha = 0;
  Activate();
  _onCompleted = std::move(onCompleted);
  // Without an opening animation to report its end, the opening ends after its usual length.
  framework::AnimationCompletedHelper* helper = _completedHelper.Get();
  // The animator is looked for on the helper's own object.
  if (!helper || !helper->gameObject()->GetComponent<engine::Animator>()) StartRoutine(EndWithoutAnimation());
}

engine::Routine StoreChestRewardDialog::EndWithoutAnimation() {
  // Real time, so a changed game time scale does not stretch the opening.
  co_await engine::WaitForSecondsRealtime(kOpeningSeconds);
  OnPlayCompleted();
}

void StoreChestRewardDialog::OnPlayCompleted() {
  // Drops an end that is reported after the dialog was closed.
  if (!IsOpen()) return;
  if (framework::AudioClipHelper* audio = framework::AudioClipHelper::Instance()) audio->PlayOpenChest();
  if (engine::ParticleEmitter* effect = Emitter(_chestEffect)) effect->Play();
  if (engine::ui::CanvasGroup* group = _group.Get()) engine::tween::Fade(group, 1, 0.5f);
  if (engine::ui::Button* claim = _btnClaim.Get()) claim->gameObject()->SetActive(true);
}

void StoreChestRewardDialog::ClickClaim() {
  // The first click closes the dialog, so a second one stops here and the completion is not run
  // twice.
  if (!IsOpen()) return;
  Deactivate();
  // The member is emptied before the call, so a completion that calls Show again keeps the new one
  // it stores.
  if (std::function<void()> done = std::exchange(_onCompleted, nullptr)) done();
}

void StoreChestRewardDialog::Test() {
  Show(std::vector<framework::RewardData>(5, framework::RewardData(1, 1)), 1, [] {});
}

void StoreChestRewardDialog::OnEnable() {
  Resolve();
  // Cleared first, so that enabling again does not leave two click handlers on the button.
  _bindings.Clear();
  _bindings.Bind(_btnClaim.Get(), [this] { ClickClaim(); });
  if (framework::AnimationCompletedHelper* helper = _completedHelper.Get())
    _completedToken = helper->OnPlayCompleted.Add([this] { OnPlayCompleted(); });
}

void StoreChestRewardDialog::OnDisable() {
  _bindings.Clear();
  if (framework::AnimationCompletedHelper* helper = _completedHelper.Get()) helper->OnPlayCompleted.Remove(_completedToken);
  _completedToken = 0;
}

}  // namespace home_pages
