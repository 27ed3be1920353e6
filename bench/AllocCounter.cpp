// Counts the heap allocations of the benchmark program, so that a benchmark
// can report how many one steady frame makes, and follows the bytes held, so
// that one can report the most a step held at once. Every plain and array
// `new` of the program goes through here; the count costs one relaxed atomic
// add, the bytes two more and a compare.
#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace qm::bench {

std::atomic<long> g_Allocations{0};
std::atomic<long> g_HeldBytes{0};
std::atomic<long> g_PeakHeldBytes{0};

long AllocationCount() { return g_Allocations.load(std::memory_order_relaxed); }
long HeldHeapBytes() { return g_HeldBytes.load(std::memory_order_relaxed); }
long PeakHeldHeapBytes() { return g_PeakHeldBytes.load(std::memory_order_relaxed); }
void ResetPeakHeldHeapBytes() { g_PeakHeldBytes.store(HeldHeapBytes(), std::memory_order_relaxed); }

}  // namespace qm::bench

namespace {

using qm::bench::g_Allocations;
using qm::bench::g_HeldBytes;
using qm::bench::g_PeakHeldBytes;

// The block's usable size is what it holds: the same figure on the way in
// and out, whatever size the caller asked for.
void* Counted(void* block) {
    if (block == nullptr) return nullptr;
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    const auto size = static_cast<long>(malloc_usable_size(block));
    const long held = g_HeldBytes.fetch_add(size, std::memory_order_relaxed) + size;
    long peak = g_PeakHeldBytes.load(std::memory_order_relaxed);
    while (held > peak && !g_PeakHeldBytes.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
    return block;
}

void* Allocate(std::size_t size) {
    if (void* block = Counted(std::malloc(size == 0 ? 1 : size))) return block;
    throw std::bad_alloc();
}

void Release(void* block) {
    if (block == nullptr) return;
    g_HeldBytes.fetch_sub(static_cast<long>(malloc_usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(std::malloc(size == 0 ? 1 : size)); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(std::malloc(size == 0 ? 1 : size));
}
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
