#pragma once
// What a pool copies: a template asset path ("Effects/CoinFly"), a template document, or a factory
// function. Copies are made at the root of the active scene.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
}

namespace framework {

class ObjectTemplate {
 public:
  using Factory = std::function<engine::GameObject*()>;

  ObjectTemplate() = default;  // no template
  // Copies of an asset template; after the first, built from the document the engine kept.
  static ObjectTemplate FromPath(std::string path);
  static ObjectTemplate FromDocument(const nlohmann::json& doc);
  static ObjectTemplate FromFactory(std::string name, Factory factory);

  explicit operator bool() const { return static_cast<bool>(factory_); }
  const std::string& Name() const { return name_; }
  // A new copy, or null (with an error from the loader) when it cannot be made.
  engine::GameObject* Instantiate() const { return factory_ ? factory_() : nullptr; }

 private:
  std::string name_;
  Factory factory_;
};

}  // namespace framework
