#pragma once
// Counts heap allocations made by this test program (the global operator new is replaced).
#include <cstdint>

namespace alloc_counter {
uint64_t Allocations();
}
