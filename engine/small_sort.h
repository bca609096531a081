#pragma once
// A stable sort for the short lists a frame sorts (cameras, canvases, a crowd body's touches): an
// insertion sort, which allocates nothing where std::stable_sort takes a scratch buffer from the
// heap on every call.
#include <iterator>
#include <utility>

namespace engine {

template <class It, class Less>
void SmallStableSort(It first, It last, Less less) {
  if (first == last) return;
  for (It i = std::next(first); i != last; ++i) {
    auto value = std::move(*i);
    It j = i;
    for (; j != first && less(value, *std::prev(j)); --j) *j = std::move(*std::prev(j));
    *j = std::move(value);
  }
}

}  // namespace engine
