// The object arena: the engine's objects are cut from it, a freed block serves the next object of
// its size, blocks stay apart between threads, and the chunks a scene emptied go back at its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/object_arena.h"
#include "engine/sanitizer.h"

namespace engine {
namespace {

class alignas(64) WideComponent : public Component {
 public:
  char payload[200] = {};
};

class HugeComponent : public Component {
 public:
  char payload[8192] = {};
};

bool Aligned64(const void* p) { return reinterpret_cast<uintptr_t>(p) % 64 == 0; }

TEST(ObjectArena, ObjectsComeFromItAlignedAndAFreedBlockServesTheNextOfItsSize) {
  Engine engine;
  const uint64_t before = ObjectArena::freshBlocks();
  GameObject* o = GameObject::Create("holder");
  auto* wide = o->AddComponent<WideComponent>();
  auto* huge = o->AddComponent<HugeComponent>();  // past the largest block: the global heap
  EXPECT_TRUE(Aligned64(o));
  EXPECT_TRUE(Aligned64(wide));
  EXPECT_NE(huge, nullptr);
  huge->payload[8191] = 1;
  if (kAddressSanitizer) {
    EXPECT_EQ(ObjectArena::freshBlocks(), before);  // the sanitizer sees every object itself
  }

  // Sizes in 64-byte classes: a block freed is the next one of its class, not of another.
  void* a = ObjectArena::Allocate(100, 16);
  void* b = ObjectArena::Allocate(300, 64);
  EXPECT_TRUE(Aligned64(a) && Aligned64(b));
  std::memset(a, 0xab, 100);
  std::memset(b, 0xcd, 300);
  ObjectArena::Free(a, 100, 16);
  void* c = ObjectArena::Allocate(300, 64);  // another class: not a's block
  const uint64_t fresh = ObjectArena::freshBlocks();
  void* d = ObjectArena::Allocate(120, 16);  // a's class (65..128 bytes)
  EXPECT_NE(c, a);
  if (!kAddressSanitizer) {
    EXPECT_EQ(d, a);
    EXPECT_EQ(ObjectArena::freshBlocks(), fresh);  // a reused block is no growth
  }
  EXPECT_EQ(static_cast<unsigned char*>(b)[299], 0xcd);  // untouched by the others
  for (void* p : {b, c}) ObjectArena::Free(p, 300, 64);
  ObjectArena::Free(d, 120, 16);

  // Empty blocks (an allocator asked for nothing) are still blocks apart.
  void* e0 = ObjectArena::Allocate(0, 16);
  void* e1 = ObjectArena::Allocate(0, 16);
  EXPECT_NE(e0, e1);
  ObjectArena::Free(e0, 0, 16);
  ObjectArena::Free(e1, 0, 16);
  GameObject::DestroyImmediate(o);
}

TEST(ObjectArena, ThreadsTakeAndGiveBackBlocksWithoutSharingOne) {
  constexpr int kThreads = 4, kRounds = 2000, kHeld = 32;
  std::atomic<int> broken{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, &broken] {
      struct Held {
        unsigned char* p;
        size_t size;
      };
      std::vector<Held> held;
      auto giveBack = [&] {
        for (const Held& h : held) {
          for (size_t k = 0; k < h.size; ++k)
            if (h.p[k] != t + 1) {
              broken.fetch_add(1);
              break;
            }
          ObjectArena::Free(h.p, h.size, 64);
        }
        held.clear();
      };
      for (int r = 0; r < kRounds; ++r) {
        const size_t size = 64 + static_cast<size_t>((r + t) % 4) * 64;  // four classes
        auto* p = static_cast<unsigned char*>(ObjectArena::Allocate(size, 64));
        std::memset(p, t + 1, size);
        held.push_back({p, size});
        if (held.size() == kHeld) giveBack();
      }
      giveBack();
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(broken.load(), 0);
}

class Ballast : public Component {
 public:
  static inline std::vector<Ballast*>* made = nullptr;
  Ballast() {
    if (made) made->push_back(this);
  }
  char payload[1000] = {};
};

// A scene's objects fill chunks; once they are freed at its end, the chunks with no block in use
// go back to the heap, while an object kept across scenes keeps its own. The next scene's objects
// come from the chunks still held or new ones, never from a block of a chunk given back: none
// overlaps another, and the kept object's bytes stay its own.
TEST(ObjectArena, ASceneChangeGivesBackTheChunksItsObjectsEmptied) {
  if (kAddressSanitizer) GTEST_SKIP() << "that build takes every object from the global heap";
  Engine engine;
  std::vector<Ballast*> made;
  Ballast::made = &made;
  engine.RegisterScene("Crowd", [] {
    for (int i = 0; i < 12000; ++i) GameObject::Create("ballast")->AddComponent<Ballast>();  // ~16 MB
  });
  engine.RegisterScene("Empty", [] {});
  engine.LoadSceneImmediate("Empty");
  const size_t before = ObjectArena::chunkCount();
  engine.LoadSceneImmediate("Crowd");
  GameObject* kept = GameObject::Create("kept");
  kept->DontDestroyOnLoad();
  Ballast* keptBallast = kept->AddComponent<Ballast>();
  std::memset(keptBallast->payload, 0x5a, sizeof keptBallast->payload);
  ASSERT_GE(ObjectArena::chunkCount(), before + 8);

  engine.LoadSceneImmediate("Empty");
  // The kept object's blocks (the object, its transform, its component) may lie in three chunks.
  EXPECT_LE(ObjectArena::chunkCount(), before + 3);

  made.clear();
  engine.LoadSceneImmediate("Crowd");
  made.push_back(keptBallast);
  for (Ballast* b : made)
    if (b != keptBallast) std::memset(b->payload, 0x33, sizeof b->payload);
  std::vector<const char*> blocks;
  for (Ballast* b : made) blocks.push_back(b->payload);
  std::sort(blocks.begin(), blocks.end());
  int overlaps = 0;
  for (size_t i = 1; i < blocks.size(); ++i) overlaps += blocks[i - 1] + sizeof(Ballast::payload) > blocks[i];
  EXPECT_EQ(overlaps, 0);
  EXPECT_TRUE(std::all_of(keptBallast->payload, keptBallast->payload + sizeof keptBallast->payload,
                          [](char c) { return c == 0x5a; }));
  Ballast::made = nullptr;
}

}  // namespace
}  // namespace engine
