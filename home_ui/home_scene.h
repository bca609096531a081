#pragma once
// The home scene "Home": the page manager, the home element with the walkable map (template
// "Home/HomeMap") under it, and the element list that initialises the element before enabling it.
namespace home_ui {

class Home;

// Registers the home's components with the template registry ("Home", "PlayerController",
// "MapBuild", "HomeMainUI", ...). Safe to call more than once.
void RegisterHomeComponents();

// Builds the scene's objects; returns the home element (null when the map template is missing).
Home* BuildHomeScene();

}  // namespace home_ui
