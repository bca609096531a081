// The layout of a shared texture page: places never overlap and stay on the page, and a page whose
// pictures come and go keeps finding room instead of filling up with holes.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/atlas_packer.h"

namespace {

using engine::AtlasPacker;

bool PlacesOverlap(const AtlasPacker::Place& a, const AtlasPacker::Place& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void ExpectApartAndOnThePage(const std::vector<AtlasPacker::Place>& live, int side) {
  for (size_t i = 0; i < live.size(); ++i) {
    const auto& p = live[i];
    ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.width <= side && p.y + p.height <= side) << "place " << i;
    for (size_t j = i + 1; j < live.size(); ++j) ASSERT_FALSE(PlacesOverlap(p, live[j])) << i << " and " << j;
  }
}

TEST(AtlasPacker, PicturesComingAndGoingNeverOverlapAndAlwaysFindRoom) {
  AtlasPacker packer(1024);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> size(1, 120), pick(0, 1 << 20);
  std::vector<AtlasPacker::Place> live;
  // Up to 40 pictures of up to 120 a side live at a time (a third of the page at the most),
  // through thousands of arrivals and departures in random order.
  for (int round = 0; round < 4000; ++round) {
    if (live.size() >= 40 || (!live.empty() && pick(random) % 2)) {
      const size_t k = static_cast<size_t>(pick(random)) % live.size();
      packer.Free(live[k]);
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(k));
    } else {
      AtlasPacker::Place p;
      const int w = size(random), h = size(random);
      ASSERT_TRUE(packer.Allocate(w, h, p)) << "round " << round << ": no room for " << w << "x" << h << " with "
                                            << live.size() << " live, rows to " << packer.usedHeight();
      EXPECT_EQ(p.width, w);
      EXPECT_EQ(p.height, h);
      live.push_back(p);
    }
    if (round % 200 == 0) ExpectApartAndOnThePage(live, packer.side());
  }
  ExpectApartAndOnThePage(live, packer.side());
  EXPECT_EQ(packer.live(), static_cast<int>(live.size()));
  for (const auto& p : live) packer.Free(p);
  EXPECT_EQ(packer.live(), 0);
  EXPECT_EQ(packer.usedHeight(), 0);  // every row given back
}

TEST(AtlasPacker, AFreedPlaceIsReusedAndAFullPageSaysSo) {
  AtlasPacker packer(256);
  std::vector<AtlasPacker::Place> row(4);
  for (auto& p : row) ASSERT_TRUE(packer.Allocate(60, 60, p));
  const int height = packer.usedHeight();
  packer.Free(row[1]);
  AtlasPacker::Place again;
  ASSERT_TRUE(packer.Allocate(50, 58, again));  // same row class: into the gap
  EXPECT_EQ(again.x, row[1].x);
  EXPECT_EQ(again.y, row[1].y);
  EXPECT_EQ(packer.usedHeight(), height);

  AtlasPacker::Place p;
  EXPECT_FALSE(packer.Allocate(257, 10, p));  // wider than the page
  EXPECT_FALSE(packer.Allocate(0, 10, p));
  int placed = 0;
  while (packer.Allocate(100, 100, p)) ++placed;
  EXPECT_EQ(placed, 2);  // one row of 112 fits under the first (64 high), and holds two
}

}  // namespace
