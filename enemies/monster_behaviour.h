#pragma once
// MonsterBehaviour: base of the monster's own components. Their context is the monster; the
// monster steps them itself (its per-frame step calls theirs in a fixed order), so none of them
// uses the engine's Update.
#include "battle/monster.h"
#include "framework/simple_element.h"

namespace enemies {

class Monster;

class MonsterBehaviour : public framework::SimpleElementComponent<battle::Monster> {
 public:
  // Keeps the monster as its owner (null when the element is not one of ours), then OnInit.
  void Init(framework::SimpleElement* element) override;
  // The monster this component belongs to (null before the monster collected its components).
  Monster* Owner() const { return _owner; }
  // The monster's transform (this component's own while it has no monster): effect objects are
  // named by their path below it.
  engine::Transform* Root() const;

 private:
  Monster* _owner = nullptr;
};

}  // namespace enemies
