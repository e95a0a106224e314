#pragma once

#include <cstdint>

/// How often this thread has called operator new. Always 0 under a sanitizer, which needs the operator for itself.
std::int64_t AllocationsSoFar();
