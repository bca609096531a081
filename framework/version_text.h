#pragma once
// VersionText: a text label that shows the game's version and build ("1.2.0b15") when it starts.
#include "engine/object.h"

namespace engine::ui {
class Text;
}

namespace framework {

class VersionText : public engine::Component {
 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::ui::Text* _text = nullptr;
};

}  // namespace framework
