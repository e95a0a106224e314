/*
 * Replaces the global operator new and delete, except under a sanitizer, to count allocations
 * separately for each thread.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t AllocationsSoFar() { return allocations; }

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

// The forms for arrays and without exceptions call these.
void* operator new(std::size_t size) {
  // Counted before the attempt, so a failed allocation counts too.
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

#endif
