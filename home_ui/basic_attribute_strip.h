#pragma once
// BasicAttributeStrip: a hero row that only keeps its hero's row (no page shows it).
#include "framework/strip.h"
#include "home/character_data.h"

namespace home_ui {

class BasicAttributeStrip : public framework::Strip<home::CharacterData> {};

}  // namespace home_ui
