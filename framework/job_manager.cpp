#include "framework/job_manager.h"

#include <algorithm>

#include "engine/console.h"
#include "engine/engine.h"
#include "framework/job.h"

namespace framework {

std::vector<JobManager::Listed>& JobManager::Jobs() {
  static std::vector<Listed> jobs;
  return jobs;
}

void JobManager::AddJob(std::shared_ptr<Job> job) {
  const engine::Object* client = job->ClientAddress();
  Jobs().push_back({client, std::move(job)});
}

void JobManager::RemoveJob(const Job* job) {
  auto& jobs = Jobs();
  auto it = std::find_if(jobs.begin(), jobs.end(), [job](const Listed& j) { return j.job.get() == job; });
  if (it != jobs.end()) jobs.erase(it);
}

size_t JobManager::ListedCount() { return Jobs().size(); }

void JobManager::Stop(const engine::Object* client) {
  const engine::Object* const clients[1] = {client};
  Stop(clients);
}

void JobManager::Stop(std::span<const engine::Object* const> clients) {
  if (IsQuiting() || clients.empty()) return;
  // Kill only marks a job (its driver ends at its next resumption), so the list stays as it is
  // while it is walked.
  for (const Listed& listed : Jobs()) {
    // The address first: a pooled object given back stops its own few jobs among many.
    const engine::Object* address = listed.client;
    if (!address || std::find(clients.begin(), clients.end(), address) == clients.end()) continue;
    const engine::Object* alive = listed.job->Client().Get();
    if (alive && alive == address) listed.job->Kill();
  }
}

void JobManager::StopAll() {
  if (engine::Engine* e = engine::Engine::Get()) e->Routines().StopOwner(GetInstanceID());
  Jobs().clear();
}

uint64_t JobManager::Host(engine::Routine driver, std::function<engine::RoutineGate()> gate) {
  if (!isActiveAndEnabled() || IsDestroying()) {
    engine::Console::Warning("JobManager is inactive; the job was not started");
    return 0;
  }
  return engine::Engine::Require().Routines().Start(GetInstanceID(), std::move(driver), "Job", std::move(gate));
}

}  // namespace framework
