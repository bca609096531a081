#pragma once
// MonsterRenderer: whether the monster is on screen, for the target searches that prefer monsters
// in view: its first sprite renderer's bounds against the view of every camera that draws its layer.
#include "enemies/monster_behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace enemies {

class MonsterRenderer : public MonsterBehaviour {
 public:
  bool IsVisible();

 private:
  engine::SpriteRenderer* _rendererTarget = nullptr;  // looked up on first use
};

}  // namespace enemies
