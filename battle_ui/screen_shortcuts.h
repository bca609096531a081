#pragma once
// Two small reads and writes the battle screens all make.
namespace engine {
class Component;
}
namespace battle {
class InGame;
}

namespace battle_ui {

// Shows or hides the object the component sits on; nothing for a missing component.
void SetShown(engine::Component* c, bool shown);

// The index of the wave being fought; 0 before the fight has a model.
int WaveIndexOf(const battle::InGame* context);

}  // namespace battle_ui
