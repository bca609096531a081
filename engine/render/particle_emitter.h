#pragma once
// ParticleEmitter: a small particle effect. While playing it emits `rate` particles a second and
// `burst` at once at the start of each cycle of `duration` seconds (one cycle unless `loop`). Each
// particle flies from a random point within `radius` in a random direction of the cone (`angle` ±
// `spread`/2 degrees) at a speed between speedMin and speedMax, for a lifetime between lifetimeMin and
// lifetimeMax, pulled by gravity, slowed by drag, its size and colour following the life curves.
// Template entry (every field optional):
//   { "type": "ParticleEmitter", "playOnAwake": true, "loop": false, "duration": 0.5, "rate": 0,
//     "burst": 20, "maxParticles": 200, "lifetime": [0.4, 0.8], "speed": [2, 4], "angle": 90,
//     "spread": 360, "radius": 0.1, "gravity": [0, -2], "drag": 0, "size": [0.3, 0],
//     "colorOverLife": [[0, "#FFFFFF"], [1, "#FFFFFF00"]], "additive": true, "worldSpace": true,
//     "sprite": { "shape": "glow" }, "sortingLayer": "Effects" }
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/renderer.h"

namespace engine {

class Sprite;

class alignas(64) ParticleEmitter : public Drawable {
 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1;
  };

 public:
  ParticleEmitter();
  ~ParticleEmitter() override;

  // Settings. Those a step reads come first, with the state it keeps (a crowd's hits keep a
  // thousand short effects going at once; the object is aligned, so these take two cache lines).
  bool unscaledTime = false;
  bool loop = true;

 private:
  bool playing_ = false;

 public:
  float duration = 1;       // seconds of one emission cycle
  float rate = 10;          // particles per second while emitting
  int burst = 0;            // particles at the start of each cycle
  int maxParticles = 500;
  float drag = 0;           // share of the speed lost per second
  Vec2 gravity;             // world units per second squared
  float startSize = 0.2f, endSize = 0.2f;  // world units
  bool worldSpace = true;   // false: particles move with the object

 private:
  float cycleTime_ = 0;
  float emitCarry_ = 0;
  std::vector<Particle> particles_;
  Rect bounds_;

 public:
  bool playOnAwake = true;
  float lifetimeMin = 1, lifetimeMax = 1;  // seconds
  float speedMin = 1, speedMax = 2;        // world units per second
  float angle = 90;         // degrees, the cone's middle (90: up)
  float spread = 360;       // degrees, the cone's width
  float radius = 0;         // world units, the spawn disc
  std::vector<std::pair<float, Color>> colorOverLife = {{0, Color::White()}, {1, Color::White()}};
  bool additive = false;
  std::shared_ptr<Sprite> sprite;  // null: a soft round dot

  // Control
  // Starts a new cycle (burst included); particles alive stay.
  void Play();
  // Stops emitting; particles alive finish unless clear.
  void Stop(bool clear = false);
  void Clear();
  // Emits n particles now (within maxParticles).
  void Emit(int n);
  bool isPlaying() const { return playing_; }
  // Playing, or particles still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Advances by dt seconds (Update calls it with the frame time).
  void Simulate(float dt);
  // Seeds the emitter's own random generator (seeded from the object id by default).
  void SetSeed(uint32_t seed) { rng_ = seed ? seed : 1; }

  // The player's "Effects" setting (stored under kEffectsKey, on by default): while it is off no
  // particle effect is drawn.
  static constexpr const char* kEffectsKey = "SettingEffectsOpen";
  static bool EffectsShown();
  static void SetEffectsShown(bool shown);

  // The colour at a share of life (0..1) from colorOverLife.
  Color ColorAt(float t) const;

  Rect WorldBounds() const override;
  void Draw(Renderer& renderer, const Camera& camera) override;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void PrefetchStepData() const override;

 private:
  float Random01();
  void SpawnOne();

  uint32_t rng_ = 1;
};

}  // namespace engine
