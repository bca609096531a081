/*
 * Loads the shadow's colour and offset from template data, with the current values as fallbacks.
 */
#include "engine/ui/shadow.h"

#include <nlohmann/json.hpp>

#include "engine/ui/json_fields.h"

namespace engine::ui {

void Shadow::Deserialize(const nlohmann::json& data) {
  effectColor = ReadColor(data, "effectColor", effectColor);
  effectDistance = ReadVec2(data, "effectDistance", effectDistance);
}

}  // namespace engine::ui
