/*
 * Shows a hero's world model inside an interface page and raises localized toasts. ShowHeroModel
 * instantiates the model only as a source: Pieces flattens its sprites into offsets and sizes
 * relative to the root, each becomes an image under a new portrait node, and the model is
 * destroyed. The caller's current reference carries the portrait from one call to the next, so the
 * next call can remove it.
 */
#include "home_ui/hero_model_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/floating_window.h"
#include "framework/localization_manager.h"
#include "framework/runa_extension.h"
#include "framework/transform_extension.h"

namespace home_ui {

namespace {

constexpr int kUILayer = 5;
constexpr float kPixelsPerUnit = 330;  // a hero model (about 0.9 units tall) stands about 300 px tall

struct Piece {
  engine::Vec2 offset, size;  // model units, from the model's root
  // Points into the model, so a Piece is usable only until the model is destroyed.
  engine::SpriteRenderer* renderer;
};

// The world sprites of a hero model, in drawing order, with their places inside the model.
std::vector<Piece> Pieces(engine::GameObject* model) {
  std::vector<Piece> out;
  model->VisitHierarchy(true, [&](engine::GameObject* o) {
    auto* sr = o->GetComponent<engine::SpriteRenderer>();
    if (!sr || !sr->sprite()) return true;
    engine::Vec2 offset{0, 0}, scale{1, 1};
    // Climbs from the sprite's object to just below the root, whose own position and scale are
    // left out. Each step scales the offset so far, then adds the local position: a sprite at (1,
    // 0) under a parent at (0, 3) with scale 2 goes from (1, 0) to (2, 3).
    for (engine::Transform* t = o->transform(); t && t != model->transform(); t = t->parent()) {
      offset = engine::Vec2{offset.x * t->localScale.x, offset.y * t->localScale.y} + t->localPosition;
      scale = {scale.x * t->localScale.x, scale.y * t->localScale.y};
    }
    const engine::Vec2 size = sr->sprite()->worldSize();
    out.push_back({offset, {size.x * scale.x, size.y * scale.y}, sr});
    return true;
  });
  // Stable, so sprites with the same sorting order keep the order in which the hierarchy was
  // visited.
  std::stable_sort(out.begin(), out.end(),
                   [](const Piece& a, const Piece& b) { return a.renderer->sortingOrder() < b.renderer->sortingOrder(); });
  return out;
}

}  // namespace

engine::GameObject* ShowHeroModel(engine::Transform* node, framework::CharacterName hero,
                                  engine::Ref<engine::GameObject>& current) {
  if (engine::GameObject* old = current.Get()) engine::GameObject::Destroy(old);
  // Emptied before the node check, so a call with a null node just removes the old portrait.
  current.Reset();
  if (!node) return nullptr;
  // Names count from one below the enum value: hero 1 is "C0".
  engine::GameObject* portrait = engine::GameObject::Create("C" + std::to_string(static_cast<int>(hero) - 1), node);
  auto* root = portrait->AddComponent<engine::ui::RectTransform>();
  root->setSizeDelta({0, 0});
  const std::string path = "Characters/C" + std::to_string(static_cast<int>(hero) - 1);
  engine::GameObject* model = engine::Resources::Exists(path) ? engine::Templates::Instantiate(path, node) : nullptr;
  if (model) {
    // The model is drawn by the world's cameras; the page shows the same shapes as interface images.
    model->SetActive(false);
    for (const Piece& piece : Pieces(model)) {
      engine::GameObject* part = engine::GameObject::Create(piece.renderer->gameObject()->name(), portrait->transform());
      auto* rt = part->AddComponent<engine::ui::RectTransform>();
      // The image takes the sprite's own pivot, so the anchored position puts the same point of
      // the picture where the world sprite had it. An offset of 0.5 units becomes 165 pixels.
      rt->setPivot(piece.renderer->sprite()->pivot());
      rt->setSizeDelta({piece.size.x * kPixelsPerUnit, piece.size.y * kPixelsPerUnit});
      rt->setAnchoredPosition({piece.offset.x * kPixelsPerUnit, piece.offset.y * kPixelsPerUnit});
      auto* image = part->AddComponent<engine::ui::Image>();
      // Keeps the picture from catching presses meant for the page's controls.
      image->raycastTarget = false;
      image->setSprite(piece.renderer->sprite());
      image->setColor(piece.renderer->color);
    }
    // Only after the loop, which still reads the model's renderers.
    engine::GameObject::Destroy(model);
  } else {
    engine::Console::Warning("hero screens: no hero model " + path);
    engine::GameObject* part = engine::GameObject::Create("Body", portrait->transform());
    part->AddComponent<engine::ui::RectTransform>()->setSizeDelta({260, 260});
    auto* image = part->AddComponent<engine::ui::Image>();
    image->raycastTarget = false;
    image->setSprite(engine::Sprite::FromJson(nlohmann::json{{"shape", "circle"}, {"outline", 4}}));
  }
  framework::TransformExtension::ResetLocal(portrait->transform());
  // Done once the parts exist, so that they get the layer along with the portrait.
  framework::RunaExtension::SetLayerIncludeChild(portrait, kUILayer, -1, -1);
  current = portrait;
  return portrait;
}

// Without a floating window the text goes to the console instead.
void ToastTag(std::string_view tag) {
  const std::string text = framework::LocalizationManager::Instance().GetTextByTag(tag);
  if (framework::FloatingWindow* toast = framework::FloatingWindow::Instance()) toast->Show(text);
  else engine::Console::Info("toast: " + text);
}

}  // namespace home_ui
