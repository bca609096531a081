#pragma once
// Home: the home scene's one element. It owns the per-visit HomeModel, registers the map's three
// controllers (the input source, the hero walker and the buildings) and has one working state,
// Standby, whose begin step is the home's entry sequence (HomeStandby). Enabling the element puts it
// into Standby; disabling it closes every open page and empties the page queue.
//
// The scene's element list must initialise the element before it is enabled (home_scene.cpp builds
// it inactive and activates it after registration).
#include <any>
#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/render/camera.h"
#include "framework/character_name.h"
#include "framework/event.h"
#include "framework/generic_scene_element.h"
#include "framework/persistence_data.h"

namespace home {
class CharacterItem;
}

namespace engine {
class Camera;
}

namespace home_ui {

enum class HomeState { Null = 0, Standby = 1 };
std::string ToString(HomeState state);

// The home's per-visit view state; rebuilt on every load of the home scene (only the first-visit
// flag outlives it).
class HomeModel : public framework::ElementModel {
 public:
  HomeModel();

  // True until the first home visit has run its guided opening.
  framework::PersistenceData<bool> IsFirstBackHome;

  // The hero viewed on the hero screens (0: none). A different value is stored, then
  // OnSwitchCharacter(value) is raised, then SelectCharacterItem follows (so the event's handlers
  // still see the previous item).
  framework::CharacterName TempSelectCharacter() const { return _tempSelectCharacter; }
  void TempSelectCharacter(framework::CharacterName value);
  // Whether the viewed hero row waits to be merged from fragments.
  bool IsTempCharacterUnlock = false;
  // The item of TempSelectCharacter (null while none is viewed); only the setter above writes it.
  std::shared_ptr<home::CharacterItem> SelectCharacterItem;
  framework::Event<framework::CharacterName> OnSwitchCharacter;

 private:
  framework::CharacterName _tempSelectCharacter = static_cast<framework::CharacterName>(0);
};

class Home : public framework::GenericSceneElement<Home, HomeState> {
 public:
  Home();
  ~Home() override;

  HomeModel* Model() const { return _model; }
  // The map's follow camera: normally on the hero; the main HUD points it at a building for a moment.
  engine::Ref<engine::Camera> PlayerCamera;

 protected:
  void OnInit(const std::any& data) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  HomeModel* _model = nullptr;
};

// The state object of HomeState::Standby: its begin step is the entry sequence.
// The entry sequence's chapter gift pop-up, a dialog of the home pages: the scene's composition
// puts the component that opens it on the home element's object.
class HomeOfferDialogs : public engine::Component {
 public:
  // Opens the chapter gift dialog when a bag is on offer; false when none is.
  virtual bool ShowChapterGift() = 0;
};

class HomeStandby : public framework::SKState<Home> {
 public:
  void begin() override;
  // Feature unlocking, the entry pop-up choice and the one queue drain.
  void InitFunctionUnlock();
  // The entry pop-up choice; the first visit's guided opening runs on as a routine of the element.
  void PopTopPage();
};

}  // namespace home_ui
