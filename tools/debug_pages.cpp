/*
 * Draws the debug console's pages and carries out what their buttons ask for. The console's call
 * enters through the parameterless Draw, which hands a GUI layout to the page's own Draw; that one
 * lists its rows and acts at once whenever a button reports a press. Pages keep no copies of game
 * values: they read the app's models, the registered systems and the running battle in each pass.
 * Rows that need the battle or the hero come after an early return, so the order of the rows
 * inside a page matters.
 */
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/debug_pages.h"

#include <imgui.h>

#include <cmath>

#include "battle/att_data.h"
#include "battle/auxiliary_combat_data.h"
#include "battle/att_group.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_model.h"
#include "battle/fight_flow_monster_pipeline_model.h"
#include "battle/in_game.h"
#include "combat/buff_module.h"
#include "combat/main_player.h"
#include "combat/player_models.h"
#include "engine/preference_store.h"
#include "engine/random.h"
#include "enemies/in_game_cage_controller.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/character_name.h"
#include "framework/dialog.h"
#include "framework/localization_manager.h"
#include "framework/scene_element_manager.h"
#include "framework/system_group.h"
#include "framework/ui_manager.h"
#include "home/character_base_data.h"
#include "home/character_item.h"
#include "home/character_system.h"
#include "home/chapter_system.h"
#include "home/daily_challenge_system.h"
#include "home/equip_system.h"
#include "home/game_habit_time_helper.h"
#include "home/leaf_system.h"
#include "home/map_system.h"
#include "home/reward_claim_handle.h"
#include "home/blueprint_controller.h"
#include "home_ui/home_main_ui.h"
#include "services/ad_button.h"
#include "services/ad_mudule.h"
#include "services/app_suite_manager.h"
#include "services/quil_profile.h"
#include "tools/game_worker.h"

namespace tools {
namespace {

using framework::App;

// The GUI's layout: labels, buttons, spaces and shared lines of the current window.
class ImGuiPageLayout : public DebugPageLayout {
 public:
  void Label(const std::string& text) override { ImGui::TextUnformatted(text.c_str()); }
  bool Button(const std::string& text) override { return ImGui::Button(text.c_str()); }
  void Space(float units) override { ImGui::Dummy(ImVec2(0, units)); }
  void SameLine() override { ImGui::SameLine(); }
};

std::string Int(int value) { return std::to_string(value); }

// A float in its plain decimal form ("0", "0.5", "-1").
std::string Float(float value) {
  // %g gives six significant digits, so 0.1f reads "0.1" and not the longer value it has as a
  // double; even the longest such text fits easily in 32 characters.
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string ToString(combat::InputMode mode) {
  switch (mode) {
    case combat::InputMode::Joystick: return "Joystick";
    case combat::InputMode::Direct: return "Direct";
  }
  // A value outside the named modes is still shown, as its number.
  return std::to_string(static_cast<int>(mode));
}

// The wave dump of the current wave's spawning pipelines.
void DrawWaveDump(DebugPageLayout& layout, battle::FightFlow& flow) {
  // Without a pipeline model or a current wave the pointer is null: both headings are still drawn,
  // with no rows below them.
  const battle::WaveItem* wave = flow.PipelineModel ? flow.PipelineModel->GetWaveItem() : nullptr;
  layout.Label(" UniformPipeline: ");
  if (wave)
    for (const battle::UniformPipeline& p : wave->UniformPipelines)
      layout.Label(" Monster: " + Int(p.Data.MonsterID) + " duration:" + Float(p.Data.SpawnDuration) +
                   " unit:" + Int(p.Data.Num) + " ");
  layout.Label(" HeapPipelines: ");
  if (wave)
    for (const battle::HeapPipeline& p : wave->HeapPipelines)
      layout.Label(" Monster: " + Int(p.Data.MonsterID) + " remain:" + Int(p.RemainNum) + " ");
}

void AddCoins(int value) { App::Instance().CurrencyModel().AddCoin(value, "debug"); }

// The registered system of class T, or null in a game without it.
template <class T>
T* SystemOf() {
  // HasSystem is asked first, so GetSystem is reached only for a registered type. Callers test the
  // result for null and leave out the rows of a system the game does not have.
  framework::SystemGroup& group = App::Instance().SystemGroup();
  return group.HasSystem<T>() ? &group.GetSystem<T>() : nullptr;
}

}  // namespace

// The layout holds no state of its own, so a fresh one in each pass costs nothing; rows go
// straight to the GUI window that is open at the time.
void DebugPage::Draw() {
  ImGuiPageLayout layout;
  Draw(layout);
}

// The scene registry is asked only while the reference is empty. An element that is found but not
// yet initialised stays referenced and is reported as null, so callers see it from the first pass
// after its initialisation.
battle::InGame* InGameReference::Get() {
  if (!_inGame) _inGame = framework::SceneElementManager::Instance().Resolve<battle::InGame>();
  battle::InGame* game = _inGame.Get();
  return game && game->IsElementInited() ? game : nullptr;
}

// Works as the battle reference does: a hero that exists but is not initialised counts as absent,
// which keeps pages off its models until they are set up.
combat::MainPlayer* PlayerReference::Get() {
  if (!_player) _player = framework::SceneElementManager::Instance().Resolve<combat::MainPlayer>();
  combat::MainPlayer* player = _player.Get();
  return player && player->IsElementInited() ? player : nullptr;
}

// ---- Level ----

void DebugLevel::Draw(DebugPageLayout& layout) {
  App& app = App::Instance();
  services::AppRemoteConfig& remote = services::AppRemoteConfig::Instance();
  layout.Label(std::string("Level RemoteConfig Mode:") + (remote.UseMonsterDataType().Value() ? "2" : "1"));
  // The mode label above is already drawn when the press is handled, so the new mode shows in the
  // next pass.
  if (layout.Button("Switch RemoteConfig Level Mode ")) remote.SwitchMonsterDataType();
  if (auto* chapters = SystemOf<home::ChapterSystem>()) {
    layout.Label("Normal Chapter Selected Num:" + Int(chapters->SelectChapterNumber->Value()));
    // The two buttons are not mirror images: this one writes the selected number directly, while
    // "Next" goes through the chapter system's PassLevel.
    if (layout.Button("Previous")) chapters->SelectChapterNumber->Value(chapters->SelectChapterNumber->Value() - 1);
    if (layout.Button("Next")) chapters->PassLevel();
  }

  battle::InGame* game = _inGame.Get();
  // Everything from here on reads the running battle.
  if (!game) return;
  layout.Label("游戏模式:" + framework::ToString(app.LevelModel().GameMode));
  battle::FightFlow* flow = game->FightFlow;
  if (flow && flow->Model) {
    layout.Label("Current Wave:" + Int(flow->Model->WaveIndex));
    layout.Label("WaveTime:" + Int(flow->Model->RemainTime()));
    if (layout.Button("Plus")) flow->Model->WaveIndex += 1;
  }
  if (layout.Button("直接胜利")) game->WinGame();
  // The dump is limited to the Working state of an initialised flow; in other states the page
  // simply has fewer rows.
  if (flow && flow->IsElementInited() && flow->CurrentState() == battle::FightFlowState::Working) DrawWaveDump(layout, *flow);
  // The button stands last in the condition, so it is drawn only when there is a model to act on.
  // The same pattern hides buttons on the other pages.
  if (flow && flow->Model && layout.Button("时间+10")) flow->Model->DebugTickLevelTime(10);
  if (layout.Button("Open Test Worker 关卡自动测试")) {
    // The console is switched whether or not a worker was found to start.
    if (GameWorker* worker = GameWorker::Instance()) worker->StartWork();
    if (DebugConsoleControl::IsInited())
      if (DebugConsoleControl* control = DebugConsoleControl::Instance()) control->SwitchDebug();
  }
}

// ---- Player ----

void DebugPlayer::Draw(DebugPageLayout& layout) {
  App& app = App::Instance();
  const framework::LocalizationManager& localization = framework::LocalizationManager::Instance();
  layout.Label("language:" + (localization.Model.CurrentLanguage ? localization.Model.CurrentLanguage->LanguageName : ""));
  // The ids are put together as text: i = 3 gives "10" + "3", so 103. One press adds 20 of each
  // blueprint from 101 to 106.
  if (auto* equipment = SystemOf<home::EquipSystem>(); equipment && layout.Button("Add Blueprint 20"))
    for (int i = 1; i <= 6; ++i) equipment->Blueprint().AddNewBlueprint(std::stoi("10" + Int(i)), 20);
  if (auto* map = SystemOf<home::MapSystem>(); map && layout.Button("解锁所有建筑")) {
    // The stored label is written before the open page is told to unlock. If the home page is not
    // open the cast gives null, and only the stored value changes.
    map->BuildUnlockLabel->Value(9);
    // The open home map shows the buildings at once.
    if (framework::UIManager* pages = framework::UIManager::Instance())
      if (auto* hud = dynamic_cast<home_ui::HomeMainUI*>(pages->GetOpened(framework::UIName::HomeMainUI))) hud->Unlock();
  }
  if (auto* leaf = SystemOf<home::LeafSystem>(); leaf && layout.Button("增加10点体力")) leaf->AddLeaf(10);
  // One press adds one try to each of the challenge types 1 to 4, each of which has its own
  // persistent counter.
  if (auto* challenge = SystemOf<home::DailyChallengeSystem>(); challenge && layout.Button("增加每日挑战次数增加一次"))
    for (int type = 1; type <= 4; ++type) {
      framework::PersistenceData<int>& times = challenge->TimesOf(static_cast<framework::DailyChallengeType>(type));
      times.Value(times.Value() + 1);
    }
  if (layout.Button("Add Coin 10000")) AddCoins(10000);
  if (layout.Button("Add Diamond 10000")) app.CurrencyModel().AddDiamond(10000);
  if (layout.Button("Add Core 100")) app.CurrencyModel().EnergyCore.Value(app.CurrencyModel().EnergyCore.Value() + 100);
  if (layout.Button("Add ADTicket 1")) app.CurrencyModel().ADTicket.Value(app.CurrencyModel().ADTicket.Value() + 1);
  // Walks the hero numbers 1 to 10 and passes over those without an item, so a missing hero does
  // not stop the rest from getting their fragments.
  if (auto* heroes = SystemOf<home::CharacterSystem>(); heroes && layout.Button("Add Hero Fragment 100"))
    for (int hero = 1; hero <= 10; ++hero)
      if (auto item = heroes->GetCharacterItemByName(static_cast<framework::CharacterName>(hero)))
        item->Fragment.Value(item->Fragment.Value() + 100);
  if (auto* chapters = SystemOf<home::ChapterSystem>(); chapters && layout.Button("Add Chapter Reward Unlock Progress 1"))
    chapters->RewardUnlockProgress->Value(chapters->RewardUnlockProgress->Value() + 1);
  if (layout.Button("Add 107 Equip drawing 10"))
    home::RewardClaimHandle::ClaimRewardOrReport(framework::RewardData(107, 10), home::RewardGetType::System, "debug");

  combat::MainPlayer* player = _player.Get();
  // The rows above work outside a battle; those below need the hero together with both its data
  // and input models.
  if (!player || !player->DataModel || !player->InputModel) return;
  if (layout.Button("Level up")) player->DataModel->LevelUP();
  if (layout.Button("Cut hp 50")) player->DataModel->CutHp(50);
  if (layout.Button("Add hp 50")) player->DataModel->RecoverHP(50);
  layout.Label("Input Mode:" + ToString(player->InputModel->GetInputMode()));
  layout.SameLine();
  if (layout.Button("Change")) player->InputModel->SwitchMode();
  layout.Label("Input XAxis:" + Float(player->InputModel->XAxis));
  layout.Label("Input YAxis:" + Float(player->InputModel->YAxis));
  layout.Label("AttGroup:");
  // The group is fetched only once it is initialised. Until then att stays null and each attribute
  // row reads "get error", so the list keeps its full length.
  battle::AttGroup* att = battle::AttGroup::IsInited() ? battle::AttGroup::Instance() : nullptr;
  for (const battle::AttData& row : battle::AttDataConfig::Instance().All()) {
    const battle::AttGroup::Attribute* value = att ? att->GetVariable(row.IntID) : nullptr;
    // Base and addition are shown apart, not summed: a base of 100 with an addition of 20 reads
    // "100 + 20".
    layout.Label(value ? row.Name + ": " + Int(value->Base()) + " + " + Int(value->Addition()) : row.Name + ": get error");
  }
}

// ---- Buff ----

void DebugBuff::Draw(DebugPageLayout& layout) {
  combat::MainPlayer* player = _player.Get();
  if (!player || !player->BuffModule) return;
  layout.Label("All Valid Buff :" + Int(static_cast<int>(combat::PlayerBuffDataConfig::Instance().All().size())));
  layout.Label("Active :");
  for (const auto& buff : player->BuffModule->BuffContainer.Buffs) {
    // Empty, inactive and dataless entries are skipped before the row reads the name and timer.
    if (!buff || !buff->IsActive() || !buff->Data) continue;
    layout.Label("Name:" + buff->Data->Name + " RemainTime:" + Int(buff->Timer->RemainingTime()) +
                 " Ol:" + Int(buff->OverlayTime));
  }
}

// ---- GoldenKey ----

void DebugGoldenKey::Draw(DebugPageLayout& layout) {
  if (layout.Button("Delete All Saved Data 删除所有存档"))
    if (engine::PreferenceStore* store = engine::PreferenceStore::Active()) store->DeleteAll();
  if (layout.Button("Add 1000 Coin")) AddCoins(1000);
  if (layout.Button("Test set Active habit Hour 1")) home::GameHabitTimeHelper::SaveActiveHour(1);
  if (layout.Button("Test set Active habit Hour 5")) home::GameHabitTimeHelper::SaveActiveHour(5);
  // The loop starts at 1, so slot 0 of the item list never gets a button.
  if (auto* heroes = SystemOf<home::CharacterSystem>())
    for (size_t i = 1; i < heroes->AllCharacterItem.size(); ++i) {
      const home::CharacterItem& hero = *heroes->AllCharacterItem[i];
      // A hero without base data is still offered, under the text of its enum name.
      const std::string name = hero.BaseData ? hero.BaseData->Name : framework::ToString(hero.CharacterName);
      if (layout.Button("试玩 " + name)) App::Instance().EnterTrialPlay(hero.CharacterName);
    }
  layout.Space(30);
  // While a battle runs: companions 9 to 16 (up to the first id the table lacks) join next to the hero.
  battle::InGame* game = _inGame.Get();
  if (!game) return;
  const auto& companions = battle::AuxiliaryCombatDataConfig::Instance();
  for (int id = 9; id <= 16; ++id) {
    const battle::AuxiliaryCombatData* row = companions.GetConfigByID(id);
    // The first missing id ends the list: without a row for 12, ids 13 to 16 get no button even if
    // the table has them.
    if (!row) break;
    // An unpressed button moves on to the next companion; the code below runs only for the one
    // pressed in this pass.
    if (!layout.Button("召唤协助 " + row->Name)) continue;
    auto* deputies = game->GetController<enemies::InGameDeputyController>();
    if (!deputies || !game->Player) continue;
    engine::Vec2 offset{};  // a random point of the unit circle, pushed out to its rim
    // Points in the corners of the square are drawn again, so no direction is favoured: (0.9, 0.9)
    // has squared length 1.62 and is rejected, while (0.3, 0.4) has 0.25 and is kept.
    do {
      offset = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
    } while (offset.SqrLength() > 1);
    // (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8), one unit from the hero. A point almost at
    // the centre has no usable direction, so the offset is zero and the companion is placed at the
    // hero's own position.
    offset = offset.Length() > 0.00001f ? offset.Normalized() : engine::Vec2{};
    deputies->DoCreateDeputy(id, game->Player->Position() + offset);
  }
}

// ---- AD ----

void DebugAD::Draw(DebugPageLayout& layout) {
  if (layout.Button("Set ad remove false")) services::QuilProfile::Set<bool>("ADRemoved", false);
  if (layout.Button("ShowBanner")) services::ADMudule::ShowBanner();
  if (layout.Button("HideBanner")) services::ADMudule::HideBanner();
  if (layout.Button("ShowInterstitial")) services::ADMudule::ShowInterstitialAds("test", {});
  if (layout.Button("ShowRewarded")) services::ADMudule::ShowRewardedAd("test", {});
  // Both the dialog manager and the dialog may be absent; the press then does nothing.
  if (layout.Button("Show waiting ad dialog"))
    if (framework::DialogManager* dialogs = framework::DialogManager::Instance())
      if (auto* dialog = dialogs->GetDialog<services::ADLoadingDialog>()) dialog->Activate();
}

// Each call makes new pages and passes their ownership to the caller. Their scene references start
// empty and are filled the first time a page asks for them.
std::vector<std::unique_ptr<IDebugPage>> MakeDebugPages() {
  std::vector<std::unique_ptr<IDebugPage>> pages;
  pages.push_back(std::make_unique<DebugLevel>());
  pages.push_back(std::make_unique<DebugPlayer>());
  pages.push_back(std::make_unique<DebugBuff>());
  pages.push_back(std::make_unique<DebugGoldenKey>());
  return pages;
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
