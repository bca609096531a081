#pragma once
// Templates: objects described in JSON and instantiated by the engine.
//
//   { "name": "Bullet", "active": true, "layer": 10, "tag": "Untagged",
//     "position": [0, 0], "rotation": 0, "scale": [1, 1],
//     "components": [ { "type": "SpriteRenderer", "color": "#FFCC00" } ],
//     "children": [ { "name": "Trail" } ] }
//
// Component types are registered by name with a factory; a template entry's other members are
// passed to the component's Deserialize ("enabled": false makes it start switched off). The whole
// hierarchy is built before any component wakes.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class GameObject;
class Transform;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  static void Register(const std::string& type, Factory factory);
  template <class T>
  static void Register(const std::string& type) {
    Register(type, [] { return std::make_unique<T>(); });
  }
  static bool Has(const std::string& type);
  static std::unique_ptr<Component> Create(const std::string& type);
};

class Templates {
 public:
  // Builds the object a template document describes; null (with an error) when it is malformed.
  static GameObject* Instantiate(const nlohmann::json& doc, Transform* parent = nullptr);
  // Loads the template at an asset path (see Resources) and builds it; null when missing or bad.
  // The parsed document is kept by the running engine and used again while the file's stamp
  // (modification time and size) is unchanged; a changed file is read and parsed afresh.
  static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
  // As above, for templates the game makes copies of all the time (pools, each monster's extras):
  // once this engine has parsed the path, later copies are built from that document without
  // looking at the file again.
  static GameObject* InstantiateKept(const std::string& path, Transform* parent = nullptr);
  // Forgets the parsed documents no object was built from during the last two scenes, and returns
  // how many (called as a scene loads, after the current one's count of loads has moved on): what
  // stays is the working set of a home and a battle, not every template shown since the start. A
  // template forgotten is read and parsed again when next asked for.
  static size_t ForgetUnused();

 private:
  static GameObject* Load(const std::string& path, Transform* parent, bool kept);
};

}  // namespace engine
