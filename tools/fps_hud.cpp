/*
 * Counts frames against real time and writes the rate to a separate text element, green or yellow
 * by a threshold. Awake sets the first period's end, Update measures from there, and a static
 * command finds the component through the scenes' active roots to switch it.
 */
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/fps_hud.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/text.h"

namespace tools {

void FpsHud::Awake() {
  // The renderer builds the digits' glyphs in its text cache on first use: nothing to prepare.
  m_FpsNextPeriod = engine::Time::realtimeSinceStartup() + fpsMeasurePeriod;
}

void FpsHud::OnEnable() {
  if (engine::ui::Text* text = _text.Get()) text->gameObject()->SetActive(true);
}

void FpsHud::OnDisable() {
  if (engine::ui::Text* text = _text.Get()) text->gameObject()->SetActive(false);
}

void FpsHud::Update() {
  ++m_FpsAccumulator;
  if (engine::Time::realtimeSinceStartup() > m_FpsNextPeriod) {
    // Divides by the fixed period length, not the time actually elapsed, and truncates: 29 frames
    // give 29 / 0.5 = 58.
    m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
    m_FpsAccumulator = 0;
    m_FpsNextPeriod += fpsMeasurePeriod;
    if (engine::ui::Text* text = _text.Get()) text->setText(std::to_string(m_CurrentFps) + " FPS");
  }
  // Runs each frame, so before the first period ends the rate of 0 already colours the text
  // yellow; 30 itself is green.
  if (engine::ui::Text* text = _text.Get())
    text->setColor(m_CurrentFps >= 30 ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0.92156863f, 0.015686275f, 1});
}

void FpsHud::CommandOpenFPS(bool isOpen) {
  engine::Engine* engine = engine::Engine::Get();
  if (engine)
    for (engine::Scene* scene : {engine->ActiveScene(), engine->PersistentScene()}) {
      if (!scene) continue;
      for (engine::GameObject* root : scene->GetRootGameObjects()) {
        if (!root->activeSelf()) continue;
        if (FpsHud* hud = root->GetComponentInChildren<FpsHud>(false)) {
          hud->setEnabled(isOpen);
          return;
        }
      }
    }
  throw std::runtime_error("no active FpsHud in the loaded scenes");
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
