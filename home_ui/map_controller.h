#pragma once
// The home map's buildings: MapController (a controller of the home element) binds the buildings'
// markers to the pages they open, shows the buildings that stand, and hands the hero over to a
// battle; MapBuild is one building, whose marker pops up when the hero comes within 5 units.
//
// Scene layout (the map template): MapBuild components anywhere under the map, ordered by their
// "buildId" (1 first); markers named after the controller's fields ("_shopButton", "_playButton",
// ...), found under the map by name; "TransportNode" and "CloudNode" objects.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/particle_emitter.h"
#include "engine/routine.h"
#include "framework/element_components.h"
#include "framework/ui_name.h"

namespace home_ui {

class Home;
class PlayerController;
class TipTrigger;

// A drifting marker body: a new random heading of at most `Speed` every 15 s.
class BubbleAnim : public engine::Component {
 public:
  float Speed = 2.0f;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void NewHeading();
  float _timer = 0;
};

class MapBuild : public engine::Component {
 public:
  int BuildId = 0;              // 1-based place in the map's building list
  bool IsCanDetetect = true;    // whether the proximity marker logic runs
  int _systemName = 0;          // the feature that exists once the building stands (0: none)
  std::string _buttonPath;      // main HUD button shown once the building stands (path under the page)
  engine::Ref<TipTrigger> _tip;
  engine::Ref<PlayerController> _character;

  // Template fields: "buildId", "systemName", "tip" (path of the marker below the building),
  // "buttonPath"; the hint arrow is the child "_arche".
  void Deserialize(const nlohmann::json& data) override;

  // The hint: the marker hides and the arrow bounces over the building (up 1 and back, 6 times of
  // 0.4 s), then goes. Nothing without an arrow.
  engine::Routine Tip();
  engine::GameObject* Arche() const { return _arche.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  std::string _tipPath;
  engine::Ref<engine::GameObject> _arche;
};

// The construction site: it stands where the next building will rise (hidden once every building
// stands); tapping its marker builds that building. Children: "_waitUnlockButton" (its marker) and
// "BuildingAnim" (shown while building).
class WaitBiuding : public engine::Component {
 public:
  // Moves the site to the next unbuilt building and shows it; hidden when all stand.
  void SetWaitBuild(const std::vector<MapBuild*>& builds, int built);
  // Shows the building animation; the build takes 2 s.
  void BuildAnim();
  void BuildOver();
  // The site's hint: its marker gives way to its bouncing arrow for 2 s.
  engine::Routine UnlockTip();
  engine::GameObject* Arche() const { return _arche.Get(); }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::GameObject> _buildingAnim, _tip, _arche;
};

class MapController : public framework::ElementBehavior<Home> {
 public:
  engine::Ref<engine::GameObject> TransportNode;
  engine::Ref<engine::GameObject> CloudNode;
  std::string _buildClip;  // the sound of a build (a clip name)
  engine::Ref<engine::ParticleEmitter> _transportpParticle;  // the hand-over's effect

  // Template fields: "buildClip" (clip name); the hand-over's effect is the ParticleEmitter of the
  // node "TransportParticle".
  void Deserialize(const nlohmann::json& data) override;
  std::vector<MapBuild*> _mapBuilds;  // in building-id order: entry i is building id i + 1

  // Shows building i exactly when the main-line chain counts it as built, and places the
  // construction site at the current build task's building (hidden when none is due).
  void SetAllBuildState();
  // Building id (1-based), with its hint bounce and the construction site's hint started; null for
  // an id the map lacks.
  MapBuild* GetMapBuildByID(int id);
  // The same building without hints.
  MapBuild* BuildAt(int id) const;
  // The hint over the construction site ("WaitkBuildTip" below the site).
  engine::Ref<engine::GameObject> WaitkBuildTip;
  // The hand-over to a battle: with enough energy the hero goes to the transport node, the screen is
  // masked, and after 2 s the energy is spent and the battle starts; without, the energy page.
  void StartTransportPlayer();
  bool IsTransporting() const { return _transporting; }
  // The build action of the construction site: after 2 s the current build task's building stands
  // and the task counts it; the site goes until the task's reward is claimed. One at a time.
  void UnlockBuild();
  bool IsBuilding() const { return _building; }
  WaitBiuding* _waitUnlcokBuild = nullptr;

  // The marker actions, each opening its page.
  void OpenShopUI();
  void OpenLotteryUI();
  void OpenDailyTaskUI();
  void OpenDailyChallengeUI();
  void OpenDrunkeryUI();
  void OpenPatrol();
  void OpenEquip();
  void OpenChapterCheck();
  // The day's gift markers (bubble, drift bottle, garland): the gift page with 3, 4 or 5.
  void OpenBubble();
  void OpenDriftBottle();
  void OpenGarland();
  // Each marker stands while its gift of the day is not taken; the bubble's whole drifting body goes.
  void SetBubbleButtonState(bool old, bool taken);
  void SetDriftBottleButtonState(bool old, bool taken);
  void SetGarlandButtonState(bool old, bool taken);

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine TransportPlayer();
  engine::Routine BuildRoutine();
  void ShowBuiltBuildings();
  // The index of the building the site stands at, or -1 when no build is due.
  int WaitBuildIndex() const;
  bool _building = false;
  TipTrigger* Marker(const char* name) const;
  void ShowMarker(const char* name, bool parentToo, bool shown) const;
  std::vector<std::pair<int, uint64_t>> _giftTokens;  // the gift flags followed while enabled
  bool _transporting = false;
};

}  // namespace home_ui
