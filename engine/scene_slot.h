#pragma once
// A value that belongs to the loaded scene (a battle's drop counters, its chapter row): the first
// use in a newly loaded scene starts it afresh from T{}, so nothing one scene leaves behind is seen
// by the next one, nor by a scene of a later engine in the same process. Main thread only.
//
//   static engine::SceneSlot<DropCounters> drops;
//   ++drops.Get().boxes;
#include <cstdint>

#include "engine/engine.h"
#include "engine/scene.h"

namespace engine {

template <class T>
class SceneSlot {
 public:
  // The value of the active scene (of no scene without an engine).
  T& Get() {
    const Engine* engine = Engine::Get();
    const uint64_t scene = engine && engine->ActiveScene() ? engine->ActiveScene()->serial() : 0;
    if (scene != scene_) {
      value_ = T{};
      scene_ = scene;
    }
    return value_;
  }

 private:
  T value_{};
  uint64_t scene_ = 0;
};

}  // namespace engine
