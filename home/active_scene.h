#pragma once
// Whether the engine's active scene is the home scene ("Home"). False without an engine context.
namespace home {

bool IsHomeSceneActive();

}  // namespace home
