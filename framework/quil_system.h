#pragma once
// QuilSystem: the base of the home-game systems that the application object keeps (chapters,
// heroes, equipment, energy, shop, tasks, ...). Systems are no singletons: game code reaches them
// through App::Instance().GetSystem<T>().
namespace framework {

class QuilSystem {
 public:
  virtual ~QuilSystem() = default;
  // Called once, right after the system is registered: reads its stored state.
  virtual void Init() = 0;
  // Called when the system is unregistered.
  virtual void Destroy() = 0;
};

}  // namespace framework
