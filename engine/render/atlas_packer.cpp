#include "engine/render/atlas_packer.h"

#include <algorithm>

namespace engine {

int AtlasPacker::RowHeight(int height) {
  const int step = height <= 64 ? 8 : height <= 256 ? 16 : 32;
  return (std::max(1, height) + step - 1) / step * step;
}

bool AtlasPacker::PlaceIn(Shelf& shelf, int width, Place& out) {
  for (size_t i = 0; i < shelf.gaps.size(); ++i) {
    Gap& g = shelf.gaps[i];
    if (g.width < width) continue;
    out.x = g.x;
    g.x += width;
    g.width -= width;
    if (g.width == 0) shelf.gaps.erase(shelf.gaps.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  if (shelf.nextX + width > side_) return false;
  out.x = shelf.nextX;
  shelf.nextX += width;
  return true;
}

bool AtlasPacker::Allocate(int width, int height, Place& out) {
  if (width <= 0 || height <= 0 || width > side_ || height > side_) return false;
  const int row = RowHeight(height);
  out.width = width;
  out.height = height;
  // A row of the class first, then an empty row that holds it (not more than twice as tall).
  for (int pass = 0; pass < 2; ++pass)
    for (Shelf& s : shelves_) {
      const bool fits = pass == 0 ? s.rowClass == row : s.live == 0 && s.height >= row && s.height <= 2 * row;
      if (!fits) continue;
      if (pass == 1) {
        s.rowClass = row;
        s.nextX = 0;
        s.gaps.clear();
      }
      if (PlaceIn(s, width, out)) {
        out.y = s.y;
        ++s.live;
        ++live_;
        return true;
      }
    }
  const int height0 = std::min(row, side_);
  if (nextY_ + height0 > side_) return false;
  Shelf s;
  s.y = nextY_;
  s.height = height0;
  s.rowClass = row;
  nextY_ += height0;
  shelves_.push_back(s);
  Shelf& added = shelves_.back();
  PlaceIn(added, width, out);
  out.y = added.y;
  ++added.live;
  ++live_;
  return true;
}

void AtlasPacker::Free(const Place& place) {
  auto it = std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& s) { return s.y == place.y; });
  if (it == shelves_.end() || it->live <= 0 || place.width <= 0 || place.x + place.width > it->nextX) return;
  Shelf& s = *it;
  --s.live;
  --live_;
  // Back into the row's gaps, joined with the gaps beside it.
  auto at = std::lower_bound(s.gaps.begin(), s.gaps.end(), place.x, [](const Gap& g, int x) { return g.x < x; });
  at = s.gaps.insert(at, Gap{place.x, place.width});
  if (at + 1 != s.gaps.end() && at->x + at->width == (at + 1)->x) {
    at->width += (at + 1)->width;
    s.gaps.erase(at + 1);
  }
  if (at != s.gaps.begin() && (at - 1)->x + (at - 1)->width == at->x) {
    (at - 1)->width += at->width;
    at = s.gaps.erase(at) - 1;
  }
  if (at->x + at->width == s.nextX) {  // the gap ends the row: the row is filled up to its start
    s.nextX = at->x;
    s.gaps.erase(at);
  }
  if (s.live == 0) {
    s.nextX = 0;
    s.gaps.clear();
  }
  // Empty rows at the bottom of the stack go back to the page.
  while (!shelves_.empty() && shelves_.back().live == 0) {
    nextY_ = shelves_.back().y;
    shelves_.pop_back();
  }
}

}  // namespace engine
