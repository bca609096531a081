#pragma once
// The debug console's pages, in tab order "Level", "Player", "Buff", "GoldenKey"; "AD" exists but is
// not listed. Every value is read afresh in each GUI pass, and a button acts in the pass it is
// pressed in. A page that needs the battle element or the hero resolves it again through the
// scene-element registry whenever its reference holds no live object, and without one draws only
// the rows that do not need it.
//
// A page draws through a DebugPageLayout: the console's passes use the GUI's, tests a recorder
// that lists the rows and presses a button by its label.
#include <string>

#include "engine/object.h"
#include "tools/debug_console.h"

namespace battle {
class InGame;
}
namespace combat {
class MainPlayer;
}

namespace tools {

class DebugPageLayout {
 public:
  virtual ~DebugPageLayout() = default;
  virtual void Label(const std::string& text) = 0;
  // True when the button was pressed in this pass.
  virtual bool Button(const std::string& text) = 0;
  virtual void Space(float units) = 0;
  // The following two controls share one line.
  virtual void SameLine() = 0;
};

// A page that draws through a layout; Draw() uses the GUI's.
class DebugPage : public IDebugPage {
 public:
  void Draw() override;
  virtual void Draw(DebugPageLayout& layout) = 0;
};

// The battle element / the hero of the scene, kept while they live.
class InGameReference {
 public:
  battle::InGame* Get();

 private:
  engine::Ref<battle::InGame> _inGame;
};

class PlayerReference {
 public:
  combat::MainPlayer* Get();

 private:
  engine::Ref<combat::MainPlayer> _player;
};

class DebugLevel : public DebugPage {
 public:
  std::string Title() const override { return "Level"; }
  void Draw(DebugPageLayout& layout) override;

 private:
  InGameReference _inGame;
};

class DebugPlayer : public DebugPage {
 public:
  std::string Title() const override { return "Player"; }
  void Draw(DebugPageLayout& layout) override;

 private:
  PlayerReference _player;
};

class DebugBuff : public DebugPage {
 public:
  std::string Title() const override { return "Buff"; }
  void Draw(DebugPageLayout& layout) override;

 private:
  PlayerReference _player;
};

class DebugGoldenKey : public DebugPage {
 public:
  std::string Title() const override { return "GoldenKey"; }
  void Draw(DebugPageLayout& layout) override;

 private:
  InGameReference _inGame;
};

class DebugAD : public DebugPage {
 public:
  std::string Title() const override { return "AD"; }
  void Draw(DebugPageLayout& layout) override;
};

}  // namespace tools
