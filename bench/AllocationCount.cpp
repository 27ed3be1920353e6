// Every allocation of the benchmark program is counted, so a benchmark can
// report the heap allocations of its frames. Kept in its own file: where the
// replacements can be inlined, the compiler takes their malloc and free for a
// mismatched pair.
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace qm::bench {
long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace qm::bench
