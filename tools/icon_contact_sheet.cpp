/*
 * Builds the sheet in two passes over one list of groups. Rows of the icon list become cells that
 * name an icon, and templates become cells that hold a flat, sorted list of sprites with their
 * parents' transforms already applied. The first pass adds up the height, because the renderer is
 * created with a fixed size; the second draws the same groups from the top down. Both must round
 * rows the same way, or blocks would run past the picture's edge.
 */
#include "tools/icon_contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/render/image.h"
#include "engine/render/json_fields.h"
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
constexpr int kLabelLines = 3;   // a long name wraps onto up to three lines, never cut

// A picture of the world as the game draws it: one sprite of a template, where it sits.
struct WorldPiece {
  // Not null in any collected piece: CollectPieces drops those without a sprite, and DrawPieces
  // dereferences it unchecked.
  std::shared_ptr<engine::Sprite> sprite;
  engine::Color tint = engine::Color::White();
  engine::Vec2 position;  // world units from the template's origin
  float rotation = 0;     // degrees
  engine::Vec2 scale{1, 1};
  int layer = 1, order = 0;
};

// A cell with pieces is drawn from them and its icon name is ignored; the name is looked up only
// when the list is empty.
struct Cell {
  std::string icon;                // an icon of assets/icons, or
  std::vector<WorldPiece> pieces;  // the sprites of a template
  std::string label;
};

struct Group {
  std::string name;
  std::vector<Cell> cells;
};

// Draw rank, lowest first. An unlisted layer name, "Default" included, ranks 1, above Ground and
// below Units.
int SheetLayerIndex(const std::string& layer) {
  if (layer == "Ground") return 0;
  if (layer == "Units") return 2;
  if (layer == "Effects") return 3;
  return 1;
}

// The sprites of a template node and its active children, as the world draws them.
// [x, y] of finite floats, or the fallback with an error.
engine::Vec2 SheetVec2(const nlohmann::json& node, const char* key, engine::Vec2 fallback) {
  const auto it = node.find(key);
  if (it == node.end()) return fallback;
  // The size is checked as a double before narrowing: 1e39 is a valid JSON number but is beyond
  // the float range, so it takes the fallback.
  auto fits = [](const nlohmann::json& v) {
    return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
  };
  if (it->is_array() && it->size() >= 2 && fits((*it)[0]) && fits((*it)[1]))
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
  engine::Console::Error("Icon sheet: \"" + std::string(key) + "\" of " + engine::JsonValue(node, "name", "?") +
                         " must be [x, y], not " + engine::JsonPreview(*it));
  return fallback;
}

// As deep as the template builder builds: it leaves out what lies deeper.
constexpr int kSheetMaxDepth = 64;

// Walks the tree depth first, handing each child the accumulated position, scale and turn. The
// local position is scaled, then turned, then added to the parent's: under a parent at (5, 0) with
// scale 2 and a half turn, a child at (1, 0) becomes (2, 0), then (-2, 0), and lands at (3, 0). An
// inactive node takes its entire subtree with it.
void CollectPieces(const nlohmann::json& node, engine::Vec2 origin, engine::Vec2 scale, float turn,
                   std::vector<WorldPiece>& out, int depth = 0) {
  if (depth > kSheetMaxDepth || !node.is_object() || !engine::JsonValue(node, "active", true)) return;
  const engine::Vec2 local = SheetVec2(node, "position", {0, 0});
  const engine::Vec2 own = SheetVec2(node, "scale", {1, 1});
  const engine::Vec2 at = origin + engine::Vec2{local.x * scale.x, local.y * scale.y}.Rotated(turn);
  const engine::Vec2 s{scale.x * own.x, scale.y * own.y};
  const float r = turn + engine::JsonValue(node, "rotation", 0.0f);
  if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
    for (const auto& c : *comps) {
      if (!c.is_object() || engine::JsonValue(c, "type", "") != "SpriteRenderer" || !engine::JsonValue(c, "enabled", true)) continue;
      auto sprite = c.find("sprite");
      if (sprite == c.end()) continue;
      WorldPiece piece;
      piece.sprite = engine::Sprite::FromJson(*sprite);
      if (auto color = c.find("color"); color != c.end()) engine::ParseColor(*color, piece.tint);
      piece.position = at;
      piece.rotation = r;
      piece.scale = s;
      piece.layer = SheetLayerIndex(engine::JsonValue(c, "sortingLayer", "Default"));
      piece.order = engine::JsonValue(c, "sortingOrder", 0);
      if (piece.sprite) out.push_back(piece);
    }
  if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
    for (const auto& k : *kids) CollectPieces(k, at, s, r, out, depth + 1);
}

std::vector<WorldPiece> TemplatePieces(const nlohmann::json& node) {
  std::vector<WorldPiece> pieces;
  CollectPieces(node, {0, 0}, {1, 1}, 0, pieces);
  // Stable, so sprites of equal layer and order keep tree order: a parent's before its children's,
  // and earlier siblings before later ones.
  std::stable_sort(pieces.begin(), pieces.end(), [](const WorldPiece& a, const WorldPiece& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  return pieces;
}

// Draws a template's sprites fitted into the box (pixels, lower-left origin).
void DrawPieces(engine::Renderer& r, const std::vector<WorldPiece>& pieces, engine::Rect box) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const WorldPiece& p : pieces) {
    const engine::Vec2 size{p.sprite->worldSize().x * std::fabs(p.scale.x), p.sprite->worldSize().y * std::fabs(p.scale.y)};
    const float reach = std::max(size.x, size.y);  // room for any turn
    x0 = std::min(x0, p.position.x - reach * 0.5f);
    y0 = std::min(y0, p.position.y - reach * 0.5f);
    x1 = std::max(x1, p.position.x + reach * 0.5f);
    y1 = std::max(y1, p.position.y + reach * 0.5f);
  }
  // With no pieces the seeds are still crossed, and a lone sprite of zero size spans nothing;
  // leaving here keeps both divisions below from dividing by zero.
  if (x1 <= x0 || y1 <= y0) return;
  // Pixels per world unit, one factor for both axes so proportions hold. Pieces spanning 4 x 2
  // units in a 96 pixel box give min(24, 48) = 24, a picture of 96 x 48 centred in the box.
  const float k = std::min(box.width / (x1 - x0), box.height / (y1 - y0));
  const engine::Vec2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
  for (const WorldPiece& p : pieces) {
    const std::shared_ptr<engine::Image>& image = p.sprite->image();
    if (!image) continue;
    const engine::Vec2 size{p.sprite->worldSize().x * p.scale.x * k, p.sprite->worldSize().y * p.scale.y * k};
    const engine::Vec2 at{box.x + box.width * 0.5f + (p.position.x - centre.x) * k,
                          box.y + box.height * 0.5f + (p.position.y - centre.y) * k};
    engine::TextureDraw draw;
    draw.image = image.get();
    draw.pivot = p.sprite->pivot();
    draw.dest = {at.x - size.x * draw.pivot.x, at.y - size.y * draw.pivot.y, size.x, size.y};
    draw.rotation = p.rotation;
    draw.tint = p.tint;
    r.DrawTexture(draw);
  }
}

// The label under a picture in whole, wrapped onto lines that fit the cell.
std::vector<std::string> LabelLines(engine::Renderer& r, const std::string& text, const engine::TextStyle& style) {
  // Starts with one empty line so back() is valid and an empty text still returns a line. A line
  // grows while it measures at most 140 pixels; its first character is accepted whatever the
  // width, so no empty line is left behind.
  std::vector<std::string> lines{""};
  for (char c : text) {
    std::string next = lines.back() + c;
    if (!lines.back().empty() && r.MeasureText(next, style).x > kCell - 10) {
      lines.push_back(std::string(1, c));
    } else {
      lines.back() = std::move(next);
    }
  }
  return lines;
}

// "goods_101" -> "Coin Pouch (goods_101)": the goods' own names from the goods table.
std::map<std::string, std::string> GoodsNames() {
  // Stays empty when the table can't be loaded, and the sheet then shows bare icon names. With two
  // rows for one icon the first wins, as emplace doesn't overwrite.
  std::map<std::string, std::string> names;
  const auto table = engine::Resources::LoadJson("config/GoodsConfig.json");
  if (!table || !table->is_array()) return names;
  for (const auto& row : *table)
    if (row.is_object() && row.contains("Icon") && row.contains("Name") && row["Icon"].is_string() && row["Name"].is_string())
      names.emplace(row["Icon"].get<std::string>(), row["Name"].get<std::string>());
  return names;
}

// The world's pictures: every monster (family by kind), hero, weapon and home-map building as
// its template draws it.
void AddWorldGroups(std::vector<Group>& groups) {
  const std::filesystem::path root = engine::Resources::Root();
  auto templates = [&](const std::string& folder) {
    std::vector<std::string> names;
    // The error code makes a folder that can't be opened give an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root / folder, ec))
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  Group monsters{"Monsters in battle", {}};
  // A row a family, in the kinds' order, so each kind reads down its column.
  const char* const kinds[] = {"Normal", "Fast", "Tough", "Shooter", "Dasher", "Splitter", "Tree", "Elite", "MidBoss", "Boss"};
  std::vector<std::string> families;
  // A family is known by its Normal template alone: the 6 letters of that suffix are cut off, and
  // the rest is the prefix for loading its kinds.
  for (const std::string& name : templates("Monsters"))
    if (name.ends_with("Normal")) families.push_back(name.substr(0, name.size() - 6));
  for (const std::string& family : families)
    for (const char* kind : kinds) {
      const std::string path = "Monsters/" + family + kind;
      if (auto doc = engine::Resources::LoadJson(path + ".json"))
        monsters.cells.push_back({"", TemplatePieces(*doc), family + " " + kind});
    }
  Group heroes{"Heroes in battle", {}};
  for (int i = 0; i < 10; ++i)
    if (auto doc = engine::Resources::LoadJson("Characters/C" + std::to_string(i) + ".json"))
      heroes.cells.push_back({"", TemplatePieces(*doc), engine::JsonValue(*doc, "name", "C" + std::to_string(i))});
  Group weapons{"Weapons in battle", {}};
  for (const std::string& name : templates("Weapons"))
    if (auto doc = engine::Resources::LoadJson("Weapons/" + name + ".json"))
      weapons.cells.push_back({"", TemplatePieces(*doc), name});
  Group buildings{"Home map", {}};
  if (auto map = engine::Resources::LoadJson("Home/HomeMap.json"); map && map->contains("children") &&
                                                                    (*map)["children"].is_array())
    for (const auto& child : (*map)["children"]) {
      if (!child.is_object()) continue;
      const std::string name = engine::JsonValue(child, "name", "");
      if (!name.ends_with("Build") && name != "ConstructionSite") continue;
      // A copy, because the flags are changed below while the loaded map is only read. The
      // building keeps its position on the map, which has no effect on its picture since
      // DrawPieces centres on the pieces' own bounds.
      nlohmann::json shown = child;
      shown["active"] = true;  // buildings wait inactive until they stand
      if (auto kids = shown.find("children"); kids != shown.end())
        for (auto& k : *kids)  // without the markers, arrows and goods shelves that come and go
          if (const std::string n = engine::JsonValue(k, "name", ""); k.is_object() && (n.starts_with("_") || n == "DailyShelf"))
            k["active"] = false;
      buildings.cells.push_back({"", TemplatePieces(shown), name});
    }
  // Empty groups are left out, so no title stands over nothing. The rest are moved from and
  // mustn't be used after this.
  for (Group* g : {&monsters, &heroes, &weapons, &buildings})
    if (!g->cells.empty()) groups.push_back(std::move(*g));
}

}  // namespace

bool SaveIconContactSheet(const std::string& pngPath) {
  const auto index = engine::Resources::LoadJson("icons/index.json");
  if (!index || !index->is_array()) {
    engine::Console::Error("Icon sheet: no icon list at icons/index.json");
    return false;
  }
  const std::map<std::string, std::string> goods = GoodsNames();
  std::vector<Group> groups;
  for (const auto& row : *index) {
    if (!row.is_object()) continue;
    const std::string group = engine::JsonValue(row, "Group", ""), name = engine::JsonValue(row, "Name", "");
    if (name.empty()) continue;
    // Only neighbouring rows share a block: a group name that comes back after another one opens a
    // second block, so the list's order shapes the sheet.
    if (groups.empty() || groups.back().name != group) groups.push_back({group, {}});
    // Keeps what follows the last slash, or the full name without one: "a/goods_101" gives
    // "goods_101", the key used in the goods lookup. The cell still stores the full name for
    // loading the icon.
    std::string label = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
    if (auto it = goods.find(label); it != goods.end()) label = it->second + " (" + label + ")";
    groups.back().cells.push_back({name, {}, label});
  }
  AddWorldGroups(groups);
  int height = kMargin;
  // Rounds up to full rows: 25 cells take (25 + 11) / 12 = 3 rows, so the group needs 56 + 3 * 150
  // = 506 pixels.
  for (const Group& g : groups) height += kHeader + (static_cast<int>(g.cells.size()) + kColumns - 1) / kColumns * kCell;
  engine::RendererOptions options;
  options.width = kColumns * kCell + 2 * kMargin;
  options.height = height + kMargin;
  auto renderer = engine::CreateOffscreenRenderer(options);
  if (!renderer) return false;
  engine::Renderer& r = *renderer;

  const int H = options.height;
  const engine::TextStyle title{30, {1, 0.82f, 0.35f, 1}, engine::FontFace::Latin, true};
  engine::TextStyle label{kLabelSize, {0.85f, 0.88f, 0.94f, 1}, engine::FontFace::Latin, false};
  r.BeginFrame({0.06f, 0.07f, 0.1f, 1});
  int top = kMargin;  // from the top edge; the renderer counts y upwards from the bottom
  for (const Group& g : groups) {
    r.DrawText(g.name + " (" + std::to_string(g.cells.size()) + ")", {float(kMargin), float(H - top - 40)}, title);
    top += kHeader;
    for (size_t i = 0; i < g.cells.size(); ++i) {
      const Cell& cell = g.cells[i];
      const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
      // y is the cell's lower edge, hence row + 1: the first row's cells reach from 150 pixels
      // below top up to top.
      const float x = float(kMargin + col * kCell), y = float(H - top - (row + 1) * kCell);
      r.FillRect({x + 3, y + 3, kCell - 6.0f, kCell - 6.0f}, {0.14f, 0.16f, 0.22f, 1});
      // The label's lines, smaller when a long name needs more than two.
      label.size = kLabelSize;
      std::vector<std::string> lines = LabelLines(r, cell.label, label);
      // Tries sizes 15 down to 10 and stops at two lines or fewer; at 10 it accepts whatever
      // wrapping remains.
      while (static_cast<int>(lines.size()) > 2 && label.size > 10) {
        label.size -= 1;
        lines = LabelLines(r, cell.label, label);
      }
      if (static_cast<int>(lines.size()) > kLabelLines) engine::Console::Warning("Icon sheet: a long label " + cell.label);
      const float lineHeight = label.size + 3;
      const float labelTop = y + 8 + lineHeight * static_cast<float>(lines.size());
      // The label takes its room first and the picture gets the rest. Two lines at size 15 put
      // labelTop at y + 8 + 36 = y + 44, leaving 98, so the icon keeps its 96; three lines at size
      // 10 put it at y + 47 and leave 95.
      const float picture = std::min<float>(kIcon, y + kCell - 8 - labelTop);
      const engine::Rect box{x + (kCell - picture) / 2.0f, labelTop + 2, picture, picture};
      if (!cell.pieces.empty()) {
        DrawPieces(r, cell.pieces, box);
      } else if (auto sprite = engine::Sprite::FromIcon(cell.icon, kIcon)) {
        engine::TextureDraw draw;
        draw.image = sprite->image().get();
        draw.dest = box;
        r.DrawTexture(draw);
      } else {
        r.DrawRect(box, {1, 0.2f, 0.2f, 1}, 3);  // listed but missing
      }
      for (size_t l = 0; l < lines.size(); ++l)
        r.DrawText(lines[l], {x + 6, labelTop - lineHeight * static_cast<float>(l + 1) + 4}, label);
    }
    top += (static_cast<int>(g.cells.size()) + kColumns - 1) / kColumns * kCell;
  }
  r.EndFrame();
  return r.Screenshot(pngPath);
}

}  // namespace tools
