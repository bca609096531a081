#pragma once
// The components of one object that receive contact callbacks, kept between steps.
//
// Refreshed when the object's component list changes (the object's version of its list moves on
// with every component added or removed).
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
    if (object != object_ || object->componentsVersion() != version_) {
      const auto& comps = object->components();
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
      object_ = object;
      version_ = object->componentsVersion();
    }
    return entries_;
  }
  // Whether any handler of the object wants Stay callbacks of that kind (call Of first).
  bool wantsStay(bool trigger) const { return trigger ? wantsTriggerStay_ : wantsCollisionStay_; }
  // The same for Exit callbacks.
  bool wantsExit(bool trigger) const { return trigger ? wantsTriggerExit_ : wantsCollisionExit_; }

 private:
  std::vector<Entry> entries_;
  const GameObject* object_ = nullptr;
  uint32_t version_ = 0;
  bool wantsCollisionStay_ = false;
  bool wantsTriggerStay_ = false;
  bool wantsCollisionExit_ = false;
  bool wantsTriggerExit_ = false;
};

}  // namespace engine
