/*
 * Owns the registered systems and ties their Init and Destroy calls to joining and leaving the
 * list, which is scanned by type on lookup.
 */
#include "framework/system_group.h"

#include "engine/console.h"

namespace framework {

bool SystemGroup::Register(std::type_index type, std::string name, std::unique_ptr<QuilSystem> system) {
  if (!system) return false;
  if (Find(type)) {
    engine::Console::Error("System already registered: " + name);
    return false;
  }
  // Init runs after the entry is stored, so the system can already be found; raw stays valid even
  // if Init registers more and the vector reallocates.
  QuilSystem* raw = system.get();
  _typeToSystem.push_back({type, std::move(name), std::move(system)});
  raw->Init();
  return true;
}

void SystemGroup::Unregister(std::type_index type) {
  for (auto it = _typeToSystem.begin(); it != _typeToSystem.end(); ++it) {
    if (it->type != type) continue;
    // Destroy runs while the entry is still listed and must not change the list, which would
    // invalidate the iterator.
    it->system->Destroy();
    _typeToSystem.erase(it);
    return;
  }
}

void SystemGroup::UnregisterAll() {
  while (!_typeToSystem.empty()) Unregister(_typeToSystem.front().type);
}

QuilSystem* SystemGroup::Find(std::type_index type) const {
  for (const auto& e : _typeToSystem)
    if (e.type == type) return e.system.get();
  return nullptr;
}

std::vector<std::string> SystemGroup::RegisteredNames() const {
  std::vector<std::string> out;
  for (const auto& e : _typeToSystem) out.push_back(e.name);
  return out;
}

}  // namespace framework
