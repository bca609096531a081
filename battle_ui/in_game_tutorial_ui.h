#pragma once
// The in-battle tutorial: one-time hints at ten moments of a run.
//   InGameTutorialConfig / InGameTutorialData  the hint table (assets/config/InGameTutorialConfig.json):
//                                              per position how the hint ends, its delay and the
//                                              scene path of its target button;
//   InGameTutorialPage                         one hint page (one per position): a dimmed overlay,
//                                              a text and, for button hints, a pointing hand;
//   InGameTutorialUI                           the view that runs one hint at a time.
//
// A position is shown once per installation: its flag "IsFirstStartGameKey_<member>" is stored when
// the hint ends. While a hint runs (from the request to its end) InGameStatic::IsPlayingTutorial is
// set, which makes the shop and box dialogs behave in their tutorial way; the wave clock goes on,
// since a hint over the running battle lets the monsters move and the player steer.
// A request that arrives while another hint runs waits its turn and shows when the running one
// ends, so hints come in the order they were asked for. A screen that closes ends its own hints
// (EndTutorial): a hint never stays up over the screen after it.
//
// A press ends a hint also when it is released in the same frame (a quick click), and a hint over
// the battle (one that lets taps through) also ends on the steering keys.
//
// Template nodes of the view: "imageDisableInput" (the blocker, an InGameTutorialMask), "pages"
// (holding the pages); of a page: "parent", "handRect", "textDes", "bubble" (the text's box).
//
// A page's "explains" lists the scene paths of what its hint talks about: the bubble moves from its
// place in the template as little as it takes to leave them (and the target and the hand) clear,
// inside the safe area.
//
// A hint with a target (a button, a weapon slot) points its hand at the target's rectangle on
// screen and the blocker lets taps through there only, so the tap that ends the hint is the tap on
// the target itself.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle_ui/template_refs.h"
#include "engine/math.h"
#include "engine/ui/image.h"
#include "framework/config_group.h"
#include "battle/in_game.h"
#include "framework/element_ui.h"
#include "framework/in_game_tutorial_pos.h"
#include "framework/job.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
namespace battle {
class InGame;
}

namespace battle_ui {

enum class TutorialType {
  ClickAnywhere = 0,  // any tap ends the hint
  ClickButton = 1,    // a tap on the target button ends the hint and presses the button
  MergeWeapon = 2,    // a tap on the target point ends the hint
};

struct InGameTutorialData : framework::IConfig {
  int IntID = 0;
  framework::InGameTutorialPos Pos = framework::InGameTutorialPos::Input;
  TutorialType Type = TutorialType::ClickAnywhere;
  float Delay = 0;         // seconds of game time between the request and the page
  std::string ButtonPath;  // scene path of the target (ClickButton, MergeWeapon)
  int ID() const override { return IntID; }
  CONFIG_FIELDS(IntID, Pos, Type, Delay, ButtonPath)
};

class InGameTutorialConfig : public framework::ScriptableConfigGroup<InGameTutorialData, InGameTutorialConfig> {
 public:
  // The first row serving pos; without one, the error "Get data error pos:<member>" and the first
  // row (null when the table is empty).
  const InGameTutorialData* GetConfigByPos(framework::InGameTutorialPos pos) const;
};

// The hint's screen-wide blocker: an image that takes every tap but those inside its hole.
class InGameTutorialMask : public engine::ui::Image {
 public:
  // Lets taps through inside a rectangle (screen pixels); ClearHole blocks everywhere again.
  void SetHole(const engine::Rect& screen);
  void ClearHole() { _hasHole = false; }
  bool HasHole() const { return _hasHole; }
  bool RaycastLocal(engine::Vec2 local) override;
  // With a hole the dim is drawn around it, so the button a hint asks for shows as it is.
  void Draw(engine::Renderer& renderer, const engine::ui::UIDrawContext& ctx) override;

 private:
  engine::Rect _hole;  // local space
  bool _hasHole = false;
};

class InGameTutorialPage : public engine::Component {
 public:
  framework::InGameTutorialPos Pos = framework::InGameTutorialPos::Input;
  bool UseSpecialDisableInput = false;  // the screen-wide blocker lets taps through

  void Play(const InGameTutorialData& data, std::function<void()> onCompleted);
  // Stores the played flag, hides the page, then calls the completion.
  void Stop();
  // Squared distance in pixels under which a press hits the target.
  static constexpr float kHitDistanceSquared = 14500;
  engine::Vec2 ButtonScreenPoint() const { return _buttonScreenPoint; }
  // The target's rectangle on screen, when the hint has one.
  bool HasTarget() const { return _hasTarget; }
  const engine::Rect& TargetScreenRect() const { return _targetRect; }
  engine::ui::Button* TargetButton() const { return _targetButton; }

  // Fields: "pos" (the position's number), "useSpecialDisableInput", "explains" (scene paths), and
  // the node paths.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Update() override;

 private:
  void Bind();
  void PlaceBubble();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::RectTransform* _parent = nullptr;
  engine::ui::RectTransform* _bubble = nullptr;
  engine::Vec2 _bubbleHome;  // its anchored position in the template
  std::vector<std::string> _explains;
  engine::ui::RectTransform* _handRect = nullptr;
  engine::ui::Text* _textDes = nullptr;
  engine::ui::Button* _targetButton = nullptr;
  engine::Vec2 _buttonScreenPoint;
  engine::Rect _targetRect;
  bool _hasTarget = false;
  InGameTutorialData _data;
  std::function<void()> _onCompleted;
};

class InGameTutorialUI : public framework::ElementUI<battle::InGame> {
 public:
  // Shows the hint of a position once; onCompleted (may be empty) when it ends. A played position
  // does nothing and never calls onCompleted.
  // targetPath, when given, stands for the row's target (a hint that points at one of several
  // equal places, such as the weapon slot to drag).
  void TryShowTutorial(framework::InGameTutorialPos pos, std::function<void()> onCompleted,
                       const std::string& targetPath = {});
  // The screen of the position closed: its shown hint ends as if tapped (stored as played, its
  // completion called); a hint still waiting for its delay or its turn is dropped unplayed, so it
  // shows the next time it is asked for.
  void EndTutorial(framework::InGameTutorialPos pos);
  InGameTutorialPage* CurrentPage() const { return _currentPage; }
  bool IsRunning() const { return _running; }
  // Whether a position is shown, waiting for its delay, or waiting its turn.
  bool IsAsked(framework::InGameTutorialPos pos) const;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override { Bind(); }

 private:
  void Bind();
  void StartTutorial(const InGameTutorialData& data);
  void EnterPageTutorial(const InGameTutorialData& data);
  void FinishRunning();
  void StartNextAsked();

  struct Asked {
    framework::InGameTutorialPos pos;
    std::function<void()> onCompleted;
    std::string targetPath;
  };

  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Image* _imageDisableInput = nullptr;
  InGameTutorialMask* _mask = nullptr;  // the blocker, when it is a mask
  float _blockerAlpha = 0;               // the blocker's dim, as the screen sets it
  std::vector<InGameTutorialPage*> _pages;
  std::map<framework::InGameTutorialPos, InGameTutorialPage*> _posToPage;
  InGameTutorialPage* _currentPage = nullptr;
  std::function<void()> _onCompleted;
  std::shared_ptr<framework::Job> _delayJob;
  bool _running = false;
  framework::InGameTutorialPos _runningPos = framework::InGameTutorialPos::Input;
  std::vector<Asked> _waiting;  // requests made while a hint ran, in order
};

// The battle's tutorial view asked for a position; nothing when the battle has no tutorial view.
void TryShowTutorial(battle::InGame& context, framework::InGameTutorialPos pos, std::function<void()> onCompleted,
                     const std::string& targetPath = {});
// The battle's tutorial view told that the screen of a position closed.
void EndTutorial(battle::InGame& context, framework::InGameTutorialPos pos);

}  // namespace battle_ui
