#pragma once
// Places rectangles on a square page and takes them back: the layout of a texture page that many
// small pictures share. Rows ("shelves") of similar heights are stacked from the top; a rectangle
// goes into the first row of its height class with room, and a freed one leaves a gap that the next
// rectangle of that class fills. Empty rows at the bottom of the stack are given back, and an empty
// row inside it is taken by the next class whose height it holds, so a page whose pictures come
// and go does not fill up with holes.
#include <cstdint>
#include <vector>

namespace engine {

class AtlasPacker {
 public:
  struct Place {
    int x = 0, y = 0, width = 0, height = 0;
  };

  AtlasPacker() = default;
  explicit AtlasPacker(int side) : side_(side) {}

  int side() const { return side_; }
  // A place for a width x height rectangle; false when the page has no room for it.
  bool Allocate(int width, int height, Place& out);
  // Gives a place Allocate made back (a place it never made is ignored).
  void Free(const Place& place);
  // Rectangles placed and not given back.
  int live() const { return live_; }
  // Rows of the stack's height, from the top.
  int usedHeight() const { return nextY_; }

  // The height of the rows a rectangle of this height goes into.
  static int RowHeight(int height);

 private:
  struct Gap {
    int x, width;
  };
  struct Shelf {
    int y, height;
    int rowClass = 0;       // the row height of the rectangles it holds (at most its own height)
    int nextX = 0;          // the row is filled up to here
    std::vector<Gap> gaps;  // freed places left of nextX, in order of x
    int live = 0;
  };
  bool PlaceIn(Shelf& shelf, int width, Place& out);

  int side_ = 2048;
  int nextY_ = 0;
  int live_ = 0;
  std::vector<Shelf> shelves_;  // in order of y
};

}  // namespace engine
