// Counts the heap allocations of the benchmark program, so that a benchmark
// can report how many one steady frame makes. Every plain and array `new` of
// the program goes through here; the count costs one relaxed atomic add.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace qm::bench {

std::atomic<long> g_Allocations{0};

long AllocationCount() { return g_Allocations.load(std::memory_order_relaxed); }

}  // namespace qm::bench

namespace {

void* Allocate(std::size_t size) {
    qm::bench::g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    qm::bench::g_Allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    qm::bench::g_Allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
