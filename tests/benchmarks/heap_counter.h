#pragma once

// Heap use of the whole process, so a benchmark can read the peak and the
// number of allocations of one run. It replaces the global operator new and
// delete, so exactly one file of a benchmark program includes it. Every
// block carries its size in front of it.

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

std::atomic<std::size_t> heap_in_use{0};
std::atomic<std::size_t> heap_peak{0};
std::atomic<std::size_t> heap_allocations{0};
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);

}  // namespace

// The replaced operators pair malloc with free themselves; GCC, seeing the
// free inlined where a new-expression allocated, takes it for a mismatch,
// and the size read in front of the block for a read out of bounds.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif

void* operator new(std::size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + kBlockHeader));
  if (block == nullptr) throw std::bad_alloc();
  std::memcpy(block, &size, sizeof size);
  ++heap_allocations;
  const std::size_t in_use = heap_in_use += size;
  std::size_t peak = heap_peak;
  while (in_use > peak && !heap_peak.compare_exchange_weak(peak, in_use)) {
  }
  return block + kBlockHeader;
}

void operator delete(void* pointer) noexcept {
  if (pointer == nullptr) return;
  auto* block = static_cast<unsigned char*>(pointer) - kBlockHeader;
  std::size_t size = 0;
  std::memcpy(&size, block, sizeof size);
  heap_in_use -= size;
  std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }
