/*
 * Awake caches the Text component beside it, and Start fills it once if there is one.
 */
#include "framework/version_text.h"

#include "engine/ui/text.h"
#include "framework/game_config.h"

namespace framework {

void VersionText::Awake() { _text = GetComponent<engine::ui::Text>(); }

void VersionText::Start() {
  if (_text) _text->setText(GameConfig::GetVersionInfo());
}

}  // namespace framework
