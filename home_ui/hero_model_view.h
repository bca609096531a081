#pragma once
// Helpers shared by the hero screens: the hero's model shown inside a page, and the toast of a
// text tag.
#include <string_view>

#include "engine/object.h"
#include "framework/character_name.h"

namespace home_ui {

// Destroys the model shown before (if any) and shows hero's model "Characters/C{hero - 1}" under
// node: the model's sprites become interface images in the same places (a world model is drawn by
// the world's cameras, not by a page), on a node with a reset local transform, which is returned.
// Without the hero's template a round portrait stands in (logged), so the page still shows someone.
engine::GameObject* ShowHeroModel(engine::Transform* node, framework::CharacterName hero,
                                  engine::Ref<engine::GameObject>& current);

// A toast with the localized text of tag.
void ToastTag(std::string_view tag);

}  // namespace home_ui
