#pragma once
// The components of one object that receive contact callbacks, kept between steps.
//
// Refreshed when the object's component list changes: components are only ever appended, and removed
// at the end of a frame, so the count together with the id of the last component tells whether the
// list is still the one the cache was made from (ids are never reused).
#include <cstddef>
#include <vector>

#include "engine/object.h"
#include "engine/physics/collision2d.h"

namespace engine {

struct ContactHandlerCache {
  struct Entry {
    Component* component = nullptr;
    ICollisionHandler2D* collision = nullptr;
    ITriggerHandler2D* trigger = nullptr;
  };

  const std::vector<Entry>& Of(const GameObject* object) {
    const auto& comps = object->components();
    const InstanceId last = comps.empty() ? 0 : comps.back()->GetInstanceID();
    if (comps.size() != count_ || last != last_) {
      entries_.clear();
      wantsCollisionStay_ = wantsTriggerStay_ = wantsCollisionExit_ = wantsTriggerExit_ = false;
      for (const auto& c : comps) {
        Entry e{c.get(), dynamic_cast<ICollisionHandler2D*>(c.get()), dynamic_cast<ITriggerHandler2D*>(c.get())};
        if (!e.collision && !e.trigger) continue;
        entries_.push_back(e);
        wantsCollisionStay_ = wantsCollisionStay_ || (e.collision && e.collision->WantsCollisionStay2D());
        wantsTriggerStay_ = wantsTriggerStay_ || (e.trigger && e.trigger->WantsTriggerStay2D());
        wantsCollisionExit_ = wantsCollisionExit_ || (e.collision && e.collision->WantsCollisionExit2D());
        wantsTriggerExit_ = wantsTriggerExit_ || (e.trigger && e.trigger->WantsTriggerExit2D());
      }
      count_ = comps.size();
      last_ = last;
    }
    return entries_;
  }
  // Whether any handler of the object wants Stay callbacks of that kind (call Of first).
  bool wantsStay(bool trigger) const { return trigger ? wantsTriggerStay_ : wantsCollisionStay_; }
  // The same for Exit callbacks.
  bool wantsExit(bool trigger) const { return trigger ? wantsTriggerExit_ : wantsCollisionExit_; }

 private:
  std::vector<Entry> entries_;
  size_t count_ = static_cast<size_t>(-1);
  InstanceId last_ = 0;
  bool wantsCollisionStay_ = false;
  bool wantsTriggerStay_ = false;
  bool wantsCollisionExit_ = false;
  bool wantsTriggerExit_ = false;
};

}  // namespace engine
