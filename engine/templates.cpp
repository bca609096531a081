#include "engine/templates.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/engine.h"
#include "engine/json_value.h"
#include "engine/object.h"
#include "engine/resources.h"

namespace engine {
namespace {

using FactoryMap = std::map<std::string, ComponentRegistry::Factory>;

// Component types registered while no engine runs: seen by every engine.
FactoryMap& ProcessFactories() {
  static FactoryMap f;
  return f;
}

// Component types registered while an engine runs belong to that engine and end with it, so one
// game's registrations never reach the templates of a later engine in the same process.
ContextSlot<FactoryMap>& ContextFactories() {
  static ContextSlot<FactoryMap> slot;
  return slot;
}

const ComponentRegistry::Factory* FindFactory(const std::string& type) {
  if (const FactoryMap* own = ContextFactories().Find()) {
    if (const auto it = own->find(type); it != own->end()) return &it->second;
  }
  const FactoryMap& shared = ProcessFactories();
  const auto it = shared.find(type);
  return it == shared.end() ? nullptr : &it->second;
}
// Template documents parsed by the running engine, by path, each with the file it came from and
// that file's stamp (modification time and size) when it was read: a template instantiated again
// is built from its document without reading the file while the stamp is unchanged. A stamp within
// the file system's clock granularity of the read could hide a rewrite of the same size, so such a
// file is read again and compared with the text the document came from (kept for those only). An
// entry no object was built from during the last two scenes is forgotten as the next one loads; the
// rest end with the engine.
struct ParsedTemplate {
  std::filesystem::path file;
  std::filesystem::file_time_type modified;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type readAt;  // when the text was read (file system clock)
  bool hasText = false;
  std::string text;
  nlohmann::json doc;
  size_t usedInScene = 0;  // the engine's count of scene loads when an object was last built from it
};
using ParsedTemplates = std::unordered_map<std::string, ParsedTemplate>;
ContextSlot<ParsedTemplates>& ParsedSlot() {
  static ContextSlot<ParsedTemplates> slot;
  return slot;
}

// Modification times closer than this to the read may still change without the time moving on.
constexpr auto kStampGranularity = std::chrono::seconds(2);

struct FileStamp {
  std::filesystem::file_time_type modified;
  std::uintmax_t size = 0;
};

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  std::error_code ec;
  FileStamp stamp;
  stamp.modified = std::filesystem::last_write_time(file, ec);
  if (ec) return std::nullopt;
  stamp.size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  return stamp;
}

// A stamp taken far enough after the file's last change: the same stamp later means the same text.
bool Trusted(const std::optional<FileStamp>& stamp, std::filesystem::file_time_type readAt) {
  return stamp && stamp->modified + kStampGranularity < readAt;
}

bool Unchanged(const ParsedTemplate& entry, const std::filesystem::path& file, const std::optional<FileStamp>& stamp) {
  return stamp && entry.file == file && entry.modified == stamp->modified && entry.size == stamp->size &&
         Trusted(stamp, entry.readAt);
}

size_t SceneLoads() { return Engine::Get() ? Engine::Get()->VisitedScenes().size() : 0; }

// A finite number that fits a float, or nothing.
std::optional<float> TemplateFloat(const nlohmann::json& j) {
  if (!j.is_number()) return std::nullopt;
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

// The members of a template object, each read as its kind or, when it has another kind (or a number
// out of range), the fallback with an error: a wrong field costs that field, never the template.
void WrongTemplateField(const nlohmann::json& j, const char* key, const char* want, const std::string& where) {
  Console::Error("Template " + where + ": \"" + key + "\" must be " + want + ", not " + JsonPreview(j));
}
std::string TemplateText(const nlohmann::json& doc, const char* key, std::string fallback, const std::string& where) {
  const auto it = doc.find(key);
  if (it == doc.end()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  WrongTemplateField(*it, key, "a text", where);
  return fallback;
}
int TemplateInt(const nlohmann::json& doc, const char* key, int fallback, const std::string& where) {
  const auto it = doc.find(key);
  if (it == doc.end()) return fallback;
  if (it->is_number_integer() && *it >= INT32_MIN && *it <= INT32_MAX) return it->get<int>();
  WrongTemplateField(*it, key, "a whole number", where);
  return fallback;
}
float TemplateNumber(const nlohmann::json& doc, const char* key, float fallback, const std::string& where) {
  const auto it = doc.find(key);
  if (it == doc.end()) return fallback;
  if (const auto f = TemplateFloat(*it)) return *f;
  WrongTemplateField(*it, key, "a number", where);
  return fallback;
}
bool TemplateBool(const nlohmann::json& doc, const char* key, bool fallback, const std::string& where) {
  const auto it = doc.find(key);
  if (it == doc.end()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  WrongTemplateField(*it, key, "true or false", where);
  return fallback;
}

Vec2 ReadVec2(const nlohmann::json& j, const char* key, Vec2 fallback) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() < 2) return fallback;
  const auto x = TemplateFloat((*it)[0]), y = TemplateFloat((*it)[1]);
  return x && y ? Vec2{*x, *y} : fallback;
}

// Deeper than any object the game describes; a template nested past it is refused rather than
// built by a recursion that would run out of stack.
constexpr int kMaxTemplateDepth = 64;

// Builds the hierarchy with every object inactive-by-root so nothing wakes before the end.
bool Build(const nlohmann::json& doc, Transform* parent, GameObject*& out, const std::string& where, int depth = 0) {
  if (!doc.is_object()) {
    Console::Error("Template " + where + ": an object entry is not a JSON object");
    return false;
  }
  if (depth > kMaxTemplateDepth) {
    Console::Error("Template " + where + ": children nested more than " + std::to_string(kMaxTemplateDepth) +
                   " levels deep are left out");
    return false;
  }
  GameObject* o = GameObject::Create(TemplateText(doc, "name", "GameObject", where), parent);
  out = o;
  if (!parent) o->SetActive(false);
  o->setLayer(TemplateInt(doc, "layer", 0, where));
  o->setTag(TemplateText(doc, "tag", "Untagged", where));
  Transform* t = o->transform();
  t->localPosition = ReadVec2(doc, "position", {});
  t->localRotation = TemplateNumber(doc, "rotation", 0.0f, where);
  t->localScale = ReadVec2(doc, "scale", {1, 1});
  if (parent) o->SetActive(TemplateBool(doc, "active", true, where));
  if (auto it = doc.find("components"); it != doc.end() && it->is_array()) {
    for (const auto& entry : *it) {
      std::string type = entry.is_object() ? TemplateText(entry, "type", "", where) : std::string();
      auto c = ComponentRegistry::Create(type);
      if (!c) {
        Console::Error("Template " + where + ": unknown component type '" + type + "' on " + o->name());
        continue;
      }
      try {
        const JsonValueScope scope("Template", where, type, o->name());
        c->Deserialize(entry);
      } catch (const std::exception& e) {
        Console::Error("Template " + where + ": bad fields for " + type + " on " + o->name() + ": " + e.what());
      }
      if (auto e = entry.find("enabled"); e != entry.end()) {  // a component may start switched off
        if (e->is_boolean()) c->setEnabled(e->get<bool>());
        else Console::Error("Template " + where + ": \"enabled\" of " + type + " on " + o->name() + " must be true or false");
      }
      o->AddComponent(std::move(c));
    }
  }
  if (auto it = doc.find("children"); it != doc.end() && it->is_array())
    for (const auto& child : *it) {
      GameObject* ignored = nullptr;
      if (!Build(child, o->transform(), ignored, where, depth + 1) && depth + 1 > kMaxTemplateDepth) break;
    }
  return true;
}

}  // namespace

void ComponentRegistry::Register(const std::string& type, Factory factory) {
  FactoryMap& target = Engine::Get() ? ContextFactories().Require([](Engine&) { return std::make_unique<FactoryMap>(); })
                                     : ProcessFactories();
  target[type] = std::move(factory);
}
bool ComponentRegistry::Has(const std::string& type) { return FindFactory(type) != nullptr; }
std::unique_ptr<Component> ComponentRegistry::Create(const std::string& type) {
  const Factory* factory = FindFactory(type);
  return factory ? (*factory)() : nullptr;
}

GameObject* Templates::Instantiate(const nlohmann::json& doc, Transform* parent) {
  GameObject* root = nullptr;
  const std::string where = doc.is_object() && doc.contains("name") && doc["name"].is_string()
                                ? doc["name"].get<std::string>()
                                : "?";
  if (!Build(doc, nullptr, root, where)) return nullptr;
  if (parent) root->transform()->SetParent(parent, false);
  root->SetActive(TemplateBool(doc, "active", true, where));  // wakes the whole hierarchy in order
  return root;
}

GameObject* Templates::Instantiate(const std::string& path, Transform* parent) { return Load(path, parent, false); }
GameObject* Templates::InstantiateKept(const std::string& path, Transform* parent) { return Load(path, parent, true); }

GameObject* Templates::Load(const std::string& path, Transform* parent, bool kept) {
  ParsedTemplates* parsed =
      Engine::Get() ? &ParsedSlot().Require([](Engine&) { return std::make_unique<ParsedTemplates>(); }) : nullptr;
  ParsedTemplate* entry = nullptr;
  if (parsed)
    if (const auto it = parsed->find(path); it != parsed->end()) entry = &it->second;
  if (entry) entry->usedInScene = SceneLoads();
  if (kept && entry) return Instantiate(entry->doc, parent);
  const std::optional<std::filesystem::path> file = Resources::Resolve(path);
  if (!file) {
    Console::Error("Template not found: " + path);
    return nullptr;
  }
  const std::optional<FileStamp> stamp = StampOf(*file);
  if (entry && Unchanged(*entry, *file, stamp)) return Instantiate(entry->doc, parent);
  const auto readAt = std::filesystem::file_time_type::clock::now();
  std::optional<std::string> text = Resources::ReadText(path);
  if (!text) {
    Console::Error("Template not found: " + path);
    return nullptr;
  }
  auto restamp = [&](ParsedTemplate& e) {
    e.file = *file;
    e.modified = stamp ? stamp->modified : std::filesystem::file_time_type::min();
    e.size = stamp ? stamp->size : 0;
    e.readAt = stamp ? readAt : std::filesystem::file_time_type::min();  // no stamp: never trusted
    e.hasText = !Trusted(stamp, e.readAt);
    if (e.hasText) e.text = std::move(*text);
    else std::string().swap(e.text);
  };
  if (entry && entry->hasText && entry->text == *text) {
    restamp(*entry);
    return Instantiate(entry->doc, parent);
  }
  bool cut = false;
  auto doc = ParseJsonBounded(*text, cut, false);
  if (doc.is_discarded()) {
    Console::Error("Template " + path + " is not valid JSON");
    return nullptr;
  }
  if (cut)
    Console::Error("Template " + path + ": values nested more than " + std::to_string(kMaxJsonDepth) +
                   " levels deep are left out");
  if (!parsed) return Instantiate(doc, parent);
  ParsedTemplate& fresh = (*parsed)[path];
  restamp(fresh);
  fresh.doc = std::move(doc);
  fresh.usedInScene = SceneLoads();
  return Instantiate(fresh.doc, parent);
}

size_t Templates::ForgetUnused() {
  ParsedTemplates* parsed = ParsedSlot().Find();
  if (!parsed) return 0;
  const size_t loads = SceneLoads();
  return std::erase_if(*parsed, [loads](const auto& entry) { return entry.second.usedInScene + 2 < loads; });
}

}  // namespace engine
