#include "framework/job_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/console.h"
#include "engine/engine.h"
#include "framework/job.h"

namespace framework {

// Entries live in one vector and are reused through a free chain; each client's entries form a
// doubly linked chain whose head sits in an open-addressed table keyed by the client's address
// (linear probing, removal by shifting back, so no tombstones pile up). Once the battle has seen
// its largest number of listed jobs, nothing here allocates.
class JobManager::Registry {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  void Add(std::shared_ptr<Job> job) {
    const engine::Object* client = job->ClientAddress();
    uint32_t at = _free;
    if (at != kNone) {
      _free = _entries[at].next;
    } else {
      at = static_cast<uint32_t>(_entries.size());
      _entries.emplace_back();
    }
    Entry& e = _entries[at];
    job->_listedAt = at;
    e.client = client;
    e.job = std::move(job);
    e.prev = kNone;
    if (_slots.empty() || 2 * (_used + 1) > _slots.size()) Grow();
    Slot& head = _slots[Find(client)];
    if (head.client == client) {
      e.next = head.first;
      _entries[head.first].prev = at;
    } else {
      head.client = client;
      e.next = kNone;
      ++_used;
    }
    head.first = at;
    ++_listed;
  }

  void Remove(const Job* job) {
    const uint32_t at = job->_listedAt;
    if (at >= _entries.size() || _entries[at].job.get() != job) return;  // not listed (or listed before a StopAll)
    Entry& e = _entries[at];
    if (e.prev != kNone) {
      _entries[e.prev].next = e.next;
    } else {
      const size_t s = Find(e.client);
      if (e.next != kNone) {
        _slots[s].first = e.next;
      } else {
        Erase(s);
      }
    }
    if (e.next != kNone) _entries[e.next].prev = e.prev;
    e.job->_listedAt = kNone;
    std::shared_ptr<Job> last = std::move(e.job);  // let go after the chain is whole again
    e.client = nullptr;
    e.prev = kNone;
    e.next = _free;
    _free = at;
    --_listed;
  }

  size_t Count() const { return _listed; }

  // Each job of that client, in turn (f may only mark the job: the chains stay as they are).
  template <class F>
  void ForEachOf(const engine::Object* client, F&& f) const {
    if (_slots.empty() || !client) return;
    const Slot& head = _slots[Find(client)];
    if (head.client != client) return;
    for (uint32_t at = head.first; at != kNone; at = _entries[at].next) f(*_entries[at].job);
  }

  void Clear() {
    std::vector<Entry> gone;
    gone.swap(_entries);  // the jobs let go below may let go of others: the registry is whole by then
    std::fill(_slots.begin(), _slots.end(), Slot{});
    _free = kNone;
    _used = 0;
    _listed = 0;
    for (Entry& e : gone)
      if (e.job) e.job->_listedAt = kNone;
  }

 private:
  struct Entry {
    const engine::Object* client = nullptr;
    std::shared_ptr<Job> job;
    uint32_t prev = kNone, next = kNone;
  };
  struct Slot {
    const engine::Object* client = nullptr;  // null: empty
    uint32_t first = kNone;
  };

  size_t Home(const engine::Object* client) const {
    // Objects are at least 16-byte aligned: the low bits carry nothing.
    const uint64_t key = reinterpret_cast<uintptr_t>(client) >> 4;
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (_slots.size() - 1);
  }

  // The client's slot, or the empty slot where it would go.
  size_t Find(const engine::Object* client) const {
    size_t s = Home(client);
    while (_slots[s].client && _slots[s].client != client) s = (s + 1) & (_slots.size() - 1);
    return s;
  }

  // Empties slot s, shifting back the later slots of its probe run that may take its place.
  void Erase(size_t s) {
    const size_t mask = _slots.size() - 1;
    size_t hole = s;
    for (size_t next = (s + 1) & mask; _slots[next].client; next = (next + 1) & mask) {
      const size_t home = Home(_slots[next].client);
      // Moves when its home does not lie cyclically in (hole, next].
      if (((next - home) & mask) >= ((next - hole) & mask)) {
        _slots[hole] = _slots[next];
        hole = next;
      }
    }
    _slots[hole] = Slot{};
    --_used;
  }

  void Grow() {
    std::vector<Slot> old(std::max<size_t>(64, _slots.size() * 2));
    old.swap(_slots);
    for (const Slot& slot : old)
      if (slot.client) _slots[Find(slot.client)] = slot;
  }

  std::vector<Entry> _entries;
  std::vector<Slot> _slots;
  uint32_t _free = kNone;
  size_t _used = 0;    // slots holding a client
  size_t _listed = 0;  // listed jobs
};

JobManager::Registry& JobManager::Jobs() {
  static auto* jobs = new Registry;  // kept for the life of the process: jobs may end after statics
  return *jobs;
}

void JobManager::AddJob(std::shared_ptr<Job> job) { Jobs().Add(std::move(job)); }

void JobManager::RemoveJob(const Job* job) { Jobs().Remove(job); }

size_t JobManager::ListedCount() { return Jobs().Count(); }

void JobManager::Stop(const engine::Object* client) {
  const engine::Object* const clients[1] = {client};
  Stop(clients);
}

void JobManager::Stop(std::span<const engine::Object* const> clients) {
  if (IsQuiting() || clients.empty()) return;
  // Kill only marks a job (its driver ends at its next resumption), so the chains stay as they are
  // while they are walked.
  const Registry& jobs = Jobs();
  if (jobs.Count() == 0) return;
  for (const engine::Object* address : clients) {
    jobs.ForEachOf(address, [address](Job& job) {
      // The address may since serve another object: only a job whose client still lives there.
      const engine::Object* alive = job.Client().Get();
      if (alive && alive == address) job.Kill();
    });
  }
}

void JobManager::StopAll() {
  if (engine::Engine* e = engine::Engine::Get()) e->Routines().StopOwner(GetInstanceID());
  Jobs().Clear();
}

uint64_t JobManager::Host(engine::Routine driver, std::function<engine::RoutineGate()> gate) {
  if (!isActiveAndEnabled() || IsDestroying()) {
    engine::Console::Warning("JobManager is inactive; the job was not started");
    return 0;
  }
  return engine::Engine::Require().Routines().Start(GetInstanceID(), std::move(driver), "Job", std::move(gate));
}

}  // namespace framework
