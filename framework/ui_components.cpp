/*
 * Ties the component names written in JSON templates to the C++ types that get built for them. One
 * call covers the toolkit, the renderer and the framework, so a loader needs no other registration
 * before it instantiates a template. UIFramework::CreateUIAsset, for one, makes the call before
 * every page it builds. The strings are the contract with the template files: renaming a class
 * here is harmless as long as its string stays, while changing a string breaks the templates that
 * use it. The function keeps no state of its own, so the result lives wholly in the registry.
 */
#include "framework/ui_components.h"

#include "engine/render/graphics.h"
#include "engine/templates.h"
#include "engine/ui/ui_components.h"
#include "framework/animation_completed_helper.h"
#include "framework/animator_helper.h"
#include "framework/assitance_scroll_rect.h"
#include "framework/audio_clip_helper.h"
#include "framework/audio_manager.h"
#include "framework/circle_path.h"
#include "framework/count_down_hide.h"
#include "framework/image_group.h"
#include "framework/shadow_fitter.h"
#include "framework/dialog.h"
#include "framework/floating_window.h"
#include "framework/transition_manager.h"
#include "framework/localization_panel.h"
#include "framework/localized_text.h"
#include "framework/object_rotator_breath.h"
#include "framework/progress_bar_filled.h"
#include "framework/recycle_scroll_rect.h"
#include "framework/reward_effect.h"
#include "framework/scroll_view_entry_mover.h"
#include "framework/screen_fitters.h"
#include "framework/sprite_renderer_group.h"
#include "framework/toggle_button.h"
#include "framework/ui_camera.h"
#include "framework/ui_manager.h"
#include "framework/version_text.h"
#include "framework/waiting_mask.h"
#include "framework/yes_no_dialog.h"

namespace framework {

// Registers for the running engine (registrations end with it), so every engine calls it again.
void RegisterFrameworkUIComponents() {
  using engine::ComponentRegistry;
  // The toolkit's and the renderer's types come in with the same call, because one page template
  // can mix them with framework components. Without these two lines a caller would have to
  // register them separately before building such a template.
  engine::ui::RegisterUIComponents();
  engine::RegisterRenderComponents();
  // Pages and layers.
  ComponentRegistry::Register<UIManager>("UIManager");
  ComponentRegistry::Register<VersionText>("VersionText");
  ComponentRegistry::Register<AnimatorRandomStarter>("AnimatorRandomStarter");
  // A layer template named by the manager's "groupTemplate" can carry this component with it. It
  // doesn't have to: UIManager::HandleAwake adds a UIGroup to a layer node that has none, then
  // fills in its Info in either case.
  ComponentRegistry::Register<UIGroup>("UIGroup");
  // The empty argument list picks the untyped page, UIBase<void>, and the template name drops the
  // brackets. This entry serves pages that need only the base behaviour: a layer, a close button
  // and an opening animation. Page classes derived from it are not in this list, so a template
  // that names one needs that class registered elsewhere. CreateUIAsset looks for the base type on
  // the instance's root.
  ComponentRegistry::Register<UIBase<>>("UIBase");
  // Overlays.
  ComponentRegistry::Register<DialogManager>("DialogManager");
  ComponentRegistry::Register<Dialog>("Dialog");
  ComponentRegistry::Register<YesNoDialog>("YesNoDialog");
  ComponentRegistry::Register<WaitingMask>("WaitingMask");
  ComponentRegistry::Register<FloatingWindow>("FloatingWindow");
  ComponentRegistry::Register<GroupDisplay>("GroupDisplay");
  // UICamera takes the main camera on waking when its Camera field is unset, so a scene that
  // places this component may leave the field empty.
  ComponentRegistry::Register<UICamera>("UICamera");
  ComponentRegistry::Register<TransitionManager>("TransitionManager");
  ComponentRegistry::Register<TipsTransitionManager>("TipsTransitionManager");
  // Sound.
  ComponentRegistry::Register<AudioManager>("AudioManager");
  ComponentRegistry::Register<SoundPoint>("SoundPoint");
  ComponentRegistry::Register<AudioClipHelper>("AudioClipHelper");
  ComponentRegistry::Register<SceneBGM>("SceneBGM");
  ComponentRegistry::Register<SceneBGMRandom>("SceneBGMRandom");
  ComponentRegistry::Register<ButtonTapAudio>("ButtonTapAudio");
  ComponentRegistry::Register<ToggleTapAudio>("ToggleTapAudio");
  ComponentRegistry::Register<ParticlePlayAudio>("ParticlePlayAudio");
  // Widgets.
  ComponentRegistry::Register<ToggleButton>("ToggleButton");
  // The string differs from the class name here, so a template must write "FrameworkToggleGroup"
  // to get this type. This function registers nothing itself under the plain name "ToggleGroup",
  // while CustomToggleGroup below keeps its class name.
  ComponentRegistry::Register<ToggleGroup>("FrameworkToggleGroup");
  ComponentRegistry::Register<CustomToggleButton>("CustomToggleButton");
  ComponentRegistry::Register<CustomToggleGroup>("CustomToggleGroup");
  ComponentRegistry::Register<SwitchToggle>("SwitchToggle");
  ComponentRegistry::Register<ProgressBarFilled>("ProgressBarFilled");
  ComponentRegistry::Register<ProgressBarSlider>("ProgressBarSlider");
  ComponentRegistry::Register<ProgressBar>("ProgressBar");
  ComponentRegistry::Register<NumberProgress>("NumberProgress");
  ComponentRegistry::Register<CountDownHide>("CountDownHide");
  ComponentRegistry::Register<ShadowFitter>("ShadowFitter");
  ComponentRegistry::Register<ImageGroup>("ImageGroup");
  ComponentRegistry::Register<RewardEffect>("RewardEffect");
  ComponentRegistry::Register<ScrollViewEntryMover>("ScrollViewEntryMover");
  ComponentRegistry::Register<ContentSizeFitterUpdater>("ContentSizeFitterUpdater");
  // Scroll views.
  ComponentRegistry::Register<RecycleScrollRect>("RecycleScrollRect");
  ComponentRegistry::Register<RecycleCell>("RecycleCell");
  ComponentRegistry::Register<AssitanceScrollRect>("AssitanceScrollRect");
  ComponentRegistry::Register<ContentSlideRegulator>("ContentSlideRegulator");
  ComponentRegistry::Register<Page>("Page");
  ComponentRegistry::Register<SayChildScrollRect>("SayChildScrollRect");
  // Texts.
  ComponentRegistry::Register<LocalizedText>("LocalizedText");
  ComponentRegistry::Register<LocalizedFontText>("LocalizedFontText");
  ComponentRegistry::Register<SmartLocalizedText>("SmartLocalizedText");
  ComponentRegistry::Register<LocalizationPanel>("LocalizationPanel");
  ComponentRegistry::Register<LocalizationLanguageButton>("LocalizationLanguageButton");
  // Screen fitting.
  ComponentRegistry::Register<IpadScaler>("IpadScaler");
  ComponentRegistry::Register<SafeAreaFitSize>("SafeAreaFitSize");
  ComponentRegistry::Register<SafeAreaFitStretch>("SafeAreaFitStretch");
  ComponentRegistry::Register<SafeAreaFitStretchAll>("SafeAreaFitStretchAll");
  ComponentRegistry::Register<ScreenOrientationChangeFitCanvas>("ScreenOrientationChangeFitCanvas");
  // Decorations.
  ComponentRegistry::Register<AnimationCompletedHelper>("AnimationCompletedHelper");
  ComponentRegistry::Register<AutoShowPopup>("AutoShowPopup");
  ComponentRegistry::Register<GiftJumpAutoPlay>("GiftJumpAutoPlay");
  ComponentRegistry::Register<LoopEmitter>("LoopEmitter");
  ComponentRegistry::Register<ScaleRangeSetter>("ScaleRangeSetter");
  ComponentRegistry::Register<TransformBound>("TransformBound");
  ComponentRegistry::Register<ObjectRotatorBreath>("ObjectRotatorBreath");
  ComponentRegistry::Register<ObjectScaleBreath>("ObjectScaleBreath");
  ComponentRegistry::Register<CircleMover>("CircleMover");
  ComponentRegistry::Register<ObjectFloater>("ObjectFloater");
  ComponentRegistry::Register<UIStarEffect>("UIStarEffect");
  ComponentRegistry::Register<SoomthLookerCamera>("SoomthLookerCamera");
}

}  // namespace framework
