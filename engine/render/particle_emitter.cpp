#include "engine/render/particle_emitter.h"

#include "engine/json_value.h"
#include "engine/preference_store.h"

#include "engine/math.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/prefetch.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/json_fields.h"
#include "engine/render/sprite.h"
#include "engine/time.h"

namespace engine {
namespace {

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool ReadRange(const nlohmann::json& j, const char* key, float& lo, float& hi) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  float one = 0;
  if (it->is_number()) {
    if (!ReadFloatField(j, key, one)) return false;
    lo = hi = one;
    return true;
  }
  engine::Vec2 two;
  if (ReadVec2Field(j, key, two)) {  // [lo, hi] (one number was taken above)
    lo = two.x;
    hi = two.y;
    if (hi < lo) std::swap(lo, hi);
    return true;
  }
  return false;
}
}  // namespace

ParticleEmitter::ParticleEmitter() { SetPrefetchesStepData(true); }
ParticleEmitter::~ParticleEmitter() = default;

// The particles lie apart from the emitter: their first lines (the rest follow in order).
void ParticleEmitter::PrefetchStepData() const {
  if (particles_.empty()) return;
  const char* first = reinterpret_cast<const char*>(particles_.data());
  Prefetch(first);
  if (particles_.size() * sizeof(Particle) > 64) Prefetch(first + 64);
}

float ParticleEmitter::Random01() {
  // xorshift32: the emitter's own sequence, so effects never disturb the game's random numbers
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return (rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleEmitter::Awake() {
  if (rng_ == 1) SetSeed(static_cast<uint32_t>(GetInstanceID() * 2654435761u) ^ 0x9E3779B9u);
}

void ParticleEmitter::OnEnable() {
  Drawable::OnEnable();
  if (playOnAwake) Play();
}

// An emitter put away (a pooled effect taken back, a hidden object) keeps none of its particles:
// they neither age nor show while it is away, and would come back at the place it left, on top of
// the burst it plays when it is shown again (past the room it took for one play's particles).
void ParticleEmitter::OnDisable() {
  Drawable::OnDisable();
  particles_.clear();
}

void ParticleEmitter::Update() { Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleEmitter::Play() {
  playing_ = true;
  SetStepsIdle(false);
  cycleTime_ = 0;
  emitCarry_ = 0;
  Emit(burst);
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleEmitter::Clear() { particles_.clear(); }

void ParticleEmitter::Emit(int n) {
  if (n > 0) {
    // Room for the most particles the emitter can hold, taken once (a pooled effect plays again
    // and again); and steps again, for the particles to age.
    if (particles_.capacity() == 0) particles_.reserve(static_cast<size_t>(std::min(maxParticles, 1024)));
    SetStepsIdle(false);
  }
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) SpawnOne();
}

void ParticleEmitter::SpawnOne() {
  const Vec2 scale = gameObject() ? transform()->lossyScale() : Vec2{1, 1};
  const float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
  Particle p;
  const float a = (angle + (Random01() - 0.5f) * spread) * kDegToRad;
  const float speed = speedMin + (speedMax - speedMin) * Random01();
  p.velocity = Vec2{std::cos(a), std::sin(a)} * (speed * s);
  const float ra = Random01() * 6.2831853f, rr = radius * s * std::sqrt(Random01());
  const Vec2 offset{std::cos(ra) * rr, std::sin(ra) * rr};
  p.position = (worldSpace && gameObject() ? transform()->position() : Vec2{}) + offset;
  p.lifetime = std::max(1e-3f, lifetimeMin + (lifetimeMax - lifetimeMin) * Random01());
  particles_.push_back(p);
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0) return;
  // Spent and stopped (a pooled effect that waits to be taken back): nothing moves or comes.
  if (!playing_ && particles_.empty()) {
    SetStepsIdle(true);  // no more steps until it plays or emits again
    return;
  }
  // Motion of the particles alive, then this frame's emission (new particles start at age 0).
  const float keep = std::max(0.0f, 1 - drag * dt);
  size_t w = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    particles_[w++] = p;
  }
  particles_.resize(w);
  if (playing_) {
    float emitTime = dt;
    cycleTime_ += dt;
    if (duration > 0 && cycleTime_ >= duration) {
      if (loop) {
        while (cycleTime_ >= duration) {
          cycleTime_ -= duration;
          Emit(burst);
        }
      } else {
        emitTime = std::max(0.0f, dt - (cycleTime_ - duration));
        playing_ = false;
      }
    }
    emitCarry_ += rate * emitTime;
    const int n = static_cast<int>(emitCarry_);
    emitCarry_ -= n;
    Emit(n);
  }
  if (particles_.empty()) {
    bounds_ = {};
    return;
  }
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Particle& p : particles_) {
    x0 = std::min(x0, p.position.x);
    y0 = std::min(y0, p.position.y);
    x1 = std::max(x1, p.position.x);
    y1 = std::max(y1, p.position.y);
  }
  const float pad = std::max(startSize, endSize);
  const Vec2 origin = worldSpace ? Vec2{} : transform()->position();
  bounds_ = {origin.x + x0 - pad, origin.y + y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

Color ParticleEmitter::ColorAt(float t) const {
  if (colorOverLife.empty()) return Color::White();
  if (t <= colorOverLife.front().first) return colorOverLife.front().second;
  for (size_t i = 1; i < colorOverLife.size(); ++i) {
    const auto& [t1, c1] = colorOverLife[i];
    if (t <= t1) {
      const auto& [t0, c0] = colorOverLife[i - 1];
      return Lerp(c0, c1, t1 > t0 ? (t - t0) / (t1 - t0) : 1);
    }
  }
  return colorOverLife.back().second;
}

Rect ParticleEmitter::WorldBounds() const {
  // Nothing alive: a point far away, so culling skips the emitter.
  if (particles_.empty()) return {1e30f, 1e30f, 1e-3f, 1e-3f};
  return bounds_;
}

bool ParticleEmitter::EffectsShown() { return PreferenceStore::Active()->GetInt(kEffectsKey, 1) != 0; }

void ParticleEmitter::SetEffectsShown(bool shown) { PreferenceStore::Active()->SetInt(kEffectsKey, shown ? 1 : 0); }

void ParticleEmitter::Draw(Renderer& renderer, const Camera& camera) {
  if (particles_.empty() || !EffectsShown()) return;
  if (!sprite) {
    SpriteDesc d;
    d.shape = SpriteShape::Glow;
    d.size = {1, 1};
    d.pixelsPerUnit = 32;
    d.softness = 1.5f;
    // One glow for every emitter that names none (the factory keeps it, with its image and texture).
    Graphics* g = Graphics::Get();
    // The glow found once per graphics (finding it by its description builds its key each time).
    static const Graphics* glowOf = nullptr;
    static std::weak_ptr<Sprite> glow;
    if (g && g == glowOf) sprite = glow.lock();
    if (!sprite) {
      sprite = g ? g->sprites().Get(d) : std::make_shared<Sprite>(d);
      glowOf = g;
      glow = sprite;
    }
  }
  const Image* image = sprite->image().get();
  const float upp = camera.UnitsPerPixel();
  const Vec2 origin = worldSpace ? Vec2{} : transform()->position();
  const Vec2 scale = transform()->lossyScale();
  const float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
  // One scratch for every emitter (the renderer copies what it is given): it grows to the largest
  // effect once, where each emitter's own lists grew at its first drawing, mid-battle.
  static std::vector<Vertex> vertices;
  static std::vector<int> indices;
  vertices.clear();
  indices.clear();
  if (vertices.capacity() < particles_.size() * 4) {
    const size_t most = std::max<size_t>(std::max(particles_.size(), particles_.capacity()), 256);
    vertices.reserve(most * 4);
    indices.reserve(most * 6);
  }
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    const float half = (startSize + (endSize - startSize) * t) * s * 0.5f / upp;
    if (half <= 0) continue;
    const Color c = ColorAt(t);
    const Vec2 at = camera.WorldToScreenPoint(origin + p.position);
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{at.x - half, at.y - half}, c, {0, 1}});
    vertices.push_back({{at.x + half, at.y - half}, c, {1, 1}});
    vertices.push_back({{at.x + half, at.y + half}, c, {1, 0}});
    vertices.push_back({{at.x - half, at.y + half}, c, {0, 0}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (indices.empty()) return;
  renderer.DrawGeometry(image, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                        static_cast<int>(indices.size()), additive ? BlendMode::Additive : BlendMode::Alpha);
}

void ParticleEmitter::Deserialize(const nlohmann::json& data) {
  Drawable::Deserialize(data);
  Vec2 size{startSize, endSize};
  bool ok = ReadBoolField(data, "playOnAwake", playOnAwake) && ReadBoolField(data, "loop", loop) &&
            ReadFloatField(data, "duration", duration) && ReadFloatField(data, "rate", rate) &&
            ReadIntField(data, "burst", burst) && ReadIntField(data, "maxParticles", maxParticles) &&
            ReadRange(data, "lifetime", lifetimeMin, lifetimeMax) && ReadRange(data, "speed", speedMin, speedMax) &&
            ReadFloatField(data, "angle", angle) && ReadFloatField(data, "spread", spread) &&
            ReadFloatField(data, "radius", radius) && ReadVec2Field(data, "gravity", gravity) &&
            ReadFloatField(data, "drag", drag) && ReadVec2Field(data, "size", size) &&
            ReadBoolField(data, "additive", additive) && ReadBoolField(data, "worldSpace", worldSpace) &&
            ReadBoolField(data, "unscaledTime", unscaledTime);
  startSize = size.x;
  endSize = size.y;
  if (auto it = data.find("colorOverLife"); it != data.end()) {
    std::vector<std::pair<float, Color>> keys;
    if (it->is_array())
      for (const auto& k : *it) {
        Color c;
        if (k.is_array() && k.size() == 2 && k[0].is_number() && ParseColor(k[1], c))
          keys.emplace_back(k[0].get<float>(), c);
        else
          ok = false;
      }
    else
      ok = false;
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
    if (!keys.empty()) colorOverLife = std::move(keys);
  }
  if (auto it = data.find("sprite"); it != data.end()) sprite = Sprite::FromJson(*it);
  if (!ok) Console::Error("ParticleEmitter: bad fields in " + JsonPreview(data, 200));
  maxParticles = std::clamp(maxParticles, 0, 100000);
  burst = std::max(0, burst);
  rate = std::max(0.0f, rate);
  if (lifetimeMin <= 0) lifetimeMin = 1e-3f;
  lifetimeMax = std::max(lifetimeMin, lifetimeMax);
  // Room for the particles it keeps alive at most, taken now: an effect first played in the middle
  // of a battle (a monster's first burn, a pooled copy's first use) then allocates nothing. Those
  // alive are at most what the bursts and the rate give within a lifetime; half as much again
  // covers plays that come faster than that.
  const float cycles = loop && duration > 0 ? std::ceil(lifetimeMax / duration) + 1 : 1;
  const float alive = static_cast<float>(burst) * cycles + std::ceil(rate * lifetimeMax) + 2;
  const size_t room = static_cast<size_t>(std::min(static_cast<float>(std::min(maxParticles, 1024)), alive * 1.5f));
  if (room > particles_.capacity()) particles_.reserve(room);
}

}  // namespace engine
