#include "engine/templates.h"

#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/engine.h"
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
// Template documents parsed by the running engine, by path, with the text they were parsed from: a
// pooled object or a monster's extension is instantiated from the same text many times, and
// parsing it is most of the work. Instantiate reads the text each time and compares it, so a
// changed file is parsed afresh; InstantiateKept does not read a path already parsed.
struct ParsedTemplate {
  std::string text;
  nlohmann::json doc;
};
using ParsedTemplates = std::unordered_map<std::string, ParsedTemplate>;
ContextSlot<ParsedTemplates>& ParsedSlot() {
  static ContextSlot<ParsedTemplates> slot;
  return slot;
}

Templates::Reader& TemplateReader() {
  // Templates are read from the asset root unless a test installs its own reader.
  static Templates::Reader r = [](const std::string& path, std::string& text) {
    auto found = Resources::ReadText(path);
    if (found) text = std::move(*found);
    return found.has_value();
  };
  return r;
}

Vec2 ReadVec2(const nlohmann::json& j, const char* key, Vec2 fallback) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Builds the hierarchy with every object inactive-by-root so nothing wakes before the end.
bool Build(const nlohmann::json& doc, Transform* parent, GameObject*& out, const std::string& where) {
  if (!doc.is_object()) {
    Console::Error("Template " + where + ": an object entry is not a JSON object");
    return false;
  }
  GameObject* o = GameObject::Create(doc.value("name", std::string("GameObject")), parent);
  out = o;
  if (!parent) o->SetActive(false);
  o->setLayer(doc.value("layer", 0));
  o->setTag(doc.value("tag", std::string("Untagged")));
  Transform* t = o->transform();
  t->localPosition = ReadVec2(doc, "position", {});
  t->localRotation = doc.value("rotation", 0.0f);
  t->localScale = ReadVec2(doc, "scale", {1, 1});
  if (parent) o->SetActive(doc.value("active", true));
  if (auto it = doc.find("components"); it != doc.end() && it->is_array()) {
    for (const auto& entry : *it) {
      std::string type = entry.is_object() ? entry.value("type", std::string()) : std::string();
      auto c = ComponentRegistry::Create(type);
      if (!c) {
        Console::Error("Template " + where + ": unknown component type '" + type + "' on " + o->name());
        continue;
      }
      try {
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
      Build(child, o->transform(), ignored, where);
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
  if (!Build(doc, nullptr, root, doc.is_object() ? doc.value("name", std::string("?")) : "?")) return nullptr;
  if (parent) root->transform()->SetParent(parent, false);
  root->SetActive(doc.value("active", true));  // wakes the whole hierarchy in order
  return root;
}

GameObject* Templates::Instantiate(const std::string& path, Transform* parent) { return Load(path, parent, false); }
GameObject* Templates::InstantiateKept(const std::string& path, Transform* parent) { return Load(path, parent, true); }

GameObject* Templates::Load(const std::string& path, Transform* parent, bool kept) {
  ParsedTemplates* parsed =
      Engine::Get() ? &ParsedSlot().Require([](Engine&) { return std::make_unique<ParsedTemplates>(); }) : nullptr;
  if (kept && parsed)
    if (const auto it = parsed->find(path); it != parsed->end()) return Instantiate(it->second.doc, parent);
  std::string text;
  if (!TemplateReader() || !TemplateReader()(path, text)) {
    Console::Error("Template not found: " + path);
    return nullptr;
  }
  if (parsed)
    if (const auto it = parsed->find(path); it != parsed->end() && it->second.text == text)
      return Instantiate(it->second.doc, parent);
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    Console::Error("Template " + path + " is not valid JSON");
    return nullptr;
  }
  if (!parsed) return Instantiate(doc, parent);
  ParsedTemplate& entry = (*parsed)[path];
  entry.text = std::move(text);
  entry.doc = std::move(doc);
  return Instantiate(entry.doc, parent);
}

void Templates::SetReader(Reader reader) { TemplateReader() = std::move(reader); }

}  // namespace engine
