#pragma once
// Vector2Int: an integer pair as config rows carry it ({"x": 1, "y": 500}); for goods pairs x is
// the goods id and y the count.
namespace home {

struct Vector2Int {
  int x = 0;
  int y = 0;

  bool operator==(const Vector2Int&) const = default;

  template <class V>
  void VisitFields(V& v) {
    v("x", x);
    v("y", y);
  }
};

}  // namespace home
