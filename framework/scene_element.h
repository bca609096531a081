#pragma once
// Scene elements in one include: the registry and injection (scene_element_manager.h), the parts of
// an element (element_components.h), the state machine (sk_state_machine.h), the state-driven
// element (generic_scene_element.h) and the light container of the monsters (simple_element.h).
#include "framework/element_components.h"
#include "framework/generic_scene_element.h"
#include "framework/scene_element_manager.h"
#include "framework/simple_element.h"
#include "framework/sk_state_machine.h"
