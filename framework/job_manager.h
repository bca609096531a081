#pragma once
// JobManager: the scene singleton that hosts the driver routine of every job, and the registry
// through which all jobs of one client can be killed. The hosted drivers end with this object:
// jobs pending when it is disabled or destroyed (scene change) simply never resume.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/routine.h"
#include "framework/mono_singleton.h"

namespace framework {

class Job;

class JobManager : public MonoSingleton<JobManager> {
 public:
  // The process-wide list of jobs made with a client.
  static void AddJob(std::shared_ptr<Job> job);
  static void RemoveJob(const Job* job);
  static size_t ListedCount();
  // Kills every listed job whose client is still alive and is that very object; does nothing once
  // the application quits. The jobs stay listed until their drivers end.
  static void Stop(const engine::Object* client);
  // The same for several clients in one pass over the list (an object and its components).
  static void Stop(std::span<const engine::Object* const> clients);

  // Stops every routine hosted here; the stopped jobs raise nothing. Empties the list.
  void StopAll();

  // Hosts a driver routine with its gate; 0 (with a warning) when this object is not active.
  uint64_t Host(engine::Routine driver, std::function<engine::RoutineGate()> gate);

 private:
  // The listed jobs, found by their client: a table from client address to that client's chain of
  // entries, each entry remembered by its job, so that adding, removing and stopping a client's
  // jobs cost the few jobs of that client and never a walk over every job (a battle lists one per
  // monster bullet).
  class Registry;
  static Registry& Jobs();
};

}  // namespace framework
