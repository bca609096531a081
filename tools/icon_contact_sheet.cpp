#include "tools/icon_contact_sheet.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"

namespace tools {
namespace {

constexpr int kColumns = 12;
constexpr int kCell = 150;       // pixels a cell, square
constexpr int kIcon = 96;        // pixels an icon
constexpr int kHeader = 56;      // a group's title row
constexpr int kMargin = 16;
constexpr float kLabelSize = 15;

struct Group {
  std::string name;
  std::vector<std::string> icons;
};

// The label under an icon: its name without the group's folder, cut to fit the cell.
std::string Label(engine::Renderer& r, std::string name, const engine::TextStyle& style) {
  if (const auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
  while (name.size() > 3 && r.MeasureText(name, style).x > kCell - 8) name.pop_back();
  return name;
}

}  // namespace

bool SaveIconContactSheet(const std::string& pngPath) {
  const auto index = engine::Resources::LoadJson("icons/index.json");
  if (!index || !index->is_array()) {
    engine::Console::Error("Icon sheet: no icon list at icons/index.json");
    return false;
  }
  std::vector<Group> groups;
  for (const auto& row : *index) {
    if (!row.is_object()) continue;
    const std::string group = row.value("Group", ""), name = row.value("Name", "");
    if (name.empty()) continue;
    if (groups.empty() || groups.back().name != group) groups.push_back({group, {}});
    groups.back().icons.push_back(name);
  }
  int height = kMargin;
  for (const Group& g : groups) height += kHeader + (static_cast<int>(g.icons.size()) + kColumns - 1) / kColumns * kCell;
  engine::RendererOptions options;
  options.width = kColumns * kCell + 2 * kMargin;
  options.height = height + kMargin;
  auto renderer = engine::CreateOffscreenRenderer(options);
  if (!renderer) return false;
  engine::Renderer& r = *renderer;

  const int H = options.height;
  const engine::TextStyle title{30, {1, 0.82f, 0.35f, 1}, engine::FontFace::Latin, true};
  const engine::TextStyle label{kLabelSize, {0.85f, 0.88f, 0.94f, 1}, engine::FontFace::Latin, false};
  r.BeginFrame({0.06f, 0.07f, 0.1f, 1});
  int top = kMargin;  // from the top edge; the renderer counts y upwards from the bottom
  for (const Group& g : groups) {
    r.DrawText(g.name + " (" + std::to_string(g.icons.size()) + ")", {float(kMargin), float(H - top - 40)}, title);
    top += kHeader;
    for (size_t i = 0; i < g.icons.size(); ++i) {
      const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
      const float x = float(kMargin + col * kCell), y = float(H - top - (row + 1) * kCell);
      r.FillRect({x + 3, y + 3, kCell - 6.0f, kCell - 6.0f}, {0.14f, 0.16f, 0.22f, 1});
      if (auto sprite = engine::Sprite::FromIcon(g.icons[i], kIcon)) {
        engine::TextureDraw draw;
        draw.image = sprite->image().get();
        draw.dest = {x + (kCell - kIcon) / 2.0f, y + kCell - kIcon - 12.0f, float(kIcon), float(kIcon)};
        r.DrawTexture(draw);
      } else {
        r.DrawRect({x + 27, y + 42, 96, 96}, {1, 0.2f, 0.2f, 1}, 3);  // listed but missing
      }
      r.DrawText(Label(r, g.icons[i], label), {x + 6, y + 14}, label);
    }
    top += (static_cast<int>(g.icons.size()) + kColumns - 1) / kColumns * kCell;
  }
  r.EndFrame();
  return r.Screenshot(pngPath);
}

}  // namespace tools
