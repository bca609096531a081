#pragma once
// The debug console's pages, in tab order "Level", "Player", "Buff", "GoldenKey"; "AD" exists but is
// not listed. Every value is read afresh in each GUI pass, and a button acts in the pass it is
// pressed in. A page that needs the battle element or the hero resolves it again through the
// scene-element registry whenever its reference holds no live object, and without one draws only
// the rows that do not need it.
#include <string>

#include "engine/object.h"
#include "tools/debug_console.h"

namespace battle {
class InGame;
}

namespace tools {

// The battle element of the scene, kept while it lives.
class InGameReference {
 public:
  battle::InGame* Get();

 private:
  engine::Ref<battle::InGame> _inGame;
};

class DebugLevel : public IDebugPage {
 public:
  std::string Title() const override { return "Level"; }
  void Draw() override;

 private:
  InGameReference _inGame;
};

}  // namespace tools
