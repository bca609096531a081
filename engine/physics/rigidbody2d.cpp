/*
 * Sends velocity, position and force calls to whichever place holds the state now: the world's
 * crowd arrays when crowdSlot_ is not negative, the Box2D body when body_ is set, otherwise the
 * component's fields and transform. The slot is tested first because a crowd body has no Box2D
 * body. Mass, drag and similar settings are stored in fields, then BodyChanged tells the world if
 * there is one. Enabling registers the body with Physics2D; disabling or destruction removes it.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/math.h"

#include <cmath>
#include <limits>
#include <string>

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/physics/crowd_bodies.h"
#include "engine/physics/physics2d.h"

namespace engine {
namespace {



// Logs and refuses a value that is not a finite number (or is negative where that makes no sense).
bool Accept(const char* what, float value, bool allowNegative, const Rigidbody2D& rb) {
  // The finite test is needed besides the sign test, since infinity would pass `value >= 0`. Zero
  // passes too, so setMass turns it away itself.
  if (std::isfinite(value) && (allowNegative || value >= 0)) return true;
  Console::Error(std::string("Rigidbody2D.") + what + ": bad value " + std::to_string(value) + " on " +
                 (rb.gameObject() ? rb.gameObject()->name() : std::string("?")) + "; ignored");
  return false;
}

}  // namespace

// Covers a component destroyed while still registered: AddBody was given a raw pointer to it.
Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->RemoveBody(this);
}

void Rigidbody2D::OnEnable() { Physics2D::Get().AddBody(this); }

void Rigidbody2D::OnDisable() {
  if (world_) world_->RemoveBody(this);
}

void Rigidbody2D::OnDestroyAsked() {
  if (world_) world_->CrowdBodyLeaving(this);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  if (type_ == type) return;
  type_ = type;
  if (world_) world_->BodyChanged(this);
}

Vec2 Rigidbody2D::velocity() const {
  // Relies on world_ being set whenever there is a slot, hence no null test.
  if (crowdSlot_ >= 0) return world_->crowd_.velocity[static_cast<size_t>(crowdSlot_)];
  if (!body_) return velocity_;
  const b2Vec2& v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
  if (!IsFinite(velocity)) {
    Console::Error("Rigidbody2D.setVelocity: the velocity is not finite on " +
                   (gameObject() ? gameObject()->name() : std::string("?")) + "; ignored");
    return;
  }
  if (crowdSlot_ >= 0) {  // the slot holds it (it is given back when the body leaves the crowd)
    world_->crowd_.velocity[static_cast<size_t>(crowdSlot_)] = velocity;
    return;
  }
  // Stored even with a live body, but velocity() then reads Box2D, so this copy does not follow
  // what contacts do.
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
  // Box2D works in radians, this class in degrees: 180 here is about 3.14 there.
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (!Accept("setAngularVelocity", degreesPerSecond, true, *this)) return;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::setMass(float mass) {
  // Zero is dropped without a log line. Keeping mass_ above zero matters to AddForce, which
  // divides by it.
  if (!Accept("setMass", mass, false, *this) || mass == 0) return;
  mass_ = mass;
  if (world_) world_->BodyChanged(this);
}

void Rigidbody2D::setDrag(float drag) {
  if (!Accept("setDrag", drag, false, *this)) return;
  linearDrag_ = drag;
  if (world_) world_->BodyChanged(this);
}

void Rigidbody2D::setAngularDrag(float drag) {
  if (!Accept("setAngularDrag", drag, false, *this)) return;
  angularDrag_ = drag;
  if (world_) world_->BodyChanged(this);
}

void Rigidbody2D::setGravityScale(float scale) {
  // Negative scales are allowed and push the body against the world's gravity.
  if (!Accept("setGravityScale", scale, true, *this)) return;
  gravityScale_ = scale;
  if (world_) world_->BodyChanged(this);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
  if (freezeRotation_ == freeze) return;
  freezeRotation_ = freeze;
  if (world_) world_->BodyChanged(this);
}

Vec2 Rigidbody2D::position() const {
  if (crowdSlot_ >= 0) return world_->crowd_.position[static_cast<size_t>(crowdSlot_)];
  if (!body_) return transform()->position();
  const b2Vec2& p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform()->rotation(); }

void Rigidbody2D::setPosition(Vec2 world) {
  if (!IsFinite(world)) {
    Console::Error("Rigidbody2D.setPosition: the position is not finite on " + gameObject()->name() + "; ignored");
    return;
  }
  transform()->setPosition(world);
  if (crowdSlot_ >= 0) {
    // Read back from the transform, not copied from `world`: the stored pose may round
    // differently, and a mismatch would look like game code moving the object.
    world_->crowdSync_[static_cast<size_t>(crowdSlot_)].synced = transform()->position();
    world_->crowd_.position[static_cast<size_t>(crowdSlot_)] = world;
    world_->crowd_.MarkMoved();
    return;
  }
  if (!body_) return;
  syncedPosition_ = transform()->position();
  // Passes the current angle because SetTransform replaces both parts of the pose. Box2D does not
  // allow this call during a step.
  body_->SetTransform({world.x, world.y}, body_->GetAngle());
}

void Rigidbody2D::setRotation(float degrees) {
  if (!Accept("setRotation", degrees, true, *this)) return;
  transform()->setRotation(degrees);
  // A crowd body stops here too, so only its object turns.
  if (!body_) return;
  syncedRotation_ = transform()->rotation();
  body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
}

void Rigidbody2D::AddForce(Vec2 force, bool impulse) {
  if (!IsFinite(force)) {
    Console::Error("Rigidbody2D.AddForce: the force is not finite on " + gameObject()->name() + "; ignored");
    return;
  }
  if (crowdSlot_ >= 0) {
    CrowdBodies& crowd = world_->crowd_;
    const size_t i = static_cast<size_t>(crowdSlot_);
    if (!crowd.movable(static_cast<uint32_t>(i))) return;
    // An impulse of 6 with an invMass of 0.5 adds 3 to the velocity at once; a plain force is only
    // summed.
    if (impulse) crowd.velocity[i] += force * crowd.invMass[i];
    else crowd.force[i] += force;
    return;
  }
  if (!body_) {
    // Without a body only an impulse counts: 6 on mass 2 adds 3 to velocity_. A plain force is
    // dropped, as no step would use it.
    if (impulse && mass_ > 0) velocity_ += force / mass_;
    return;
  }
  // The `true` wakes a sleeping body, which would otherwise ignore the push.
  if (impulse) body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::Deserialize(const nlohmann::json& data) {
  if (auto it = data.find("bodyType"); it != data.end()) {
    const std::string t = it->is_string() ? it->get<std::string>() : std::string();
    if (t == "Dynamic") type_ = RigidbodyType2D::Dynamic;
    else if (t == "Kinematic") type_ = RigidbodyType2D::Kinematic;
    else if (t == "Static") type_ = RigidbodyType2D::Static;
    else Console::Error("Rigidbody2D: unknown bodyType '" + t + "' (Dynamic, Kinematic or Static); Dynamic kept");
  }
  // Absent keys leave the field alone; present ones go through the setter and get its checks.
  if (data.contains("mass")) setMass(engine::JsonValue(data, "mass", mass_));
  if (data.contains("drag")) setDrag(engine::JsonValue(data, "drag", linearDrag_));
  if (data.contains("angularDrag")) setAngularDrag(engine::JsonValue(data, "angularDrag", angularDrag_));
  if (data.contains("gravityScale")) setGravityScale(engine::JsonValue(data, "gravityScale", gravityScale_));
  freezeRotation_ = engine::JsonValue(data, "freezeRotation", freezeRotation_);
  if (auto it = data.find("velocity"); it != data.end()) {
    auto fits = [](const nlohmann::json& v) {
      // Compared as double before narrowing: 1e39 is a finite double but exceeds the float maximum
      // of about 3.4e38, so it is refused.
      return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
    };
    if (it->is_array() && it->size() == 2 && fits((*it)[0]) && fits((*it)[1]))
      setVelocity({(*it)[0].get<float>(), (*it)[1].get<float>()});
    else
      Console::Error(JsonValueScope::Describe() + ": \"velocity\" must be [x, y], not " + JsonPreview(*it));
  }
}

}  // namespace engine
