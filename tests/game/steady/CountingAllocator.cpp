/*
 * Routes the global operator new and delete through the C heap and notes each request made on a
 * thread that is counting. The plain and array forms share Allocate, the over-aligned ones
 * AllocateAligned, and both take the note before they ask for memory. Start, Stop and FirstSizes
 * work on the same thread-local state, so they have to be called on the thread that is being
 * measured.
 */
#include "game/steady/CountingAllocator.h"

#include <csignal>
#include <cstdlib>
#include <new>

namespace farm::test {
namespace {

constexpr size_t kKeptSizes = 16;

thread_local bool counting = false;
thread_local bool trap = false;
thread_local size_t count = 0;
thread_local size_t firstSizes[kKeptSizes];

// Runs inside operator new, so it must not allocate itself: a fixed array takes the sizes. With 20
// allocations the count reaches 20, while the array keeps the first 16.
void Note(size_t size) {
    if (!counting) return;
    if (trap) std::raise(SIGTRAP);
    if (count < kKeptSizes) firstSizes[count] = size;
    ++count;
}

void* Allocate(size_t size) {
    Note(size);
    // malloc may answer a request for zero bytes with null, which would read as out of memory
    // here.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(size_t size, std::align_val_t alignment) {
    Note(size);
    const auto align = static_cast<size_t>(alignment);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 40 bytes at alignment 32
    // become 64. Zero stays zero, hence the fallback to one full alignment unit.
    const size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded ? rounded : align)) return p;
    throw std::bad_alloc();
}

}  // namespace

void AllocationCount::Start() {
    count = 0;
    trap = std::getenv("FARM_ALLOCATION_TRAP") != nullptr;
    counting = true;
}

size_t AllocationCount::Stop() {
    counting = false;
    return count;
}

// Building the string can allocate, so call this after Stop, or it adds to the count it reports.
std::string AllocationCount::FirstSizes() {
    std::string out;
    for (size_t i = 0; i < count && i < kKeptSizes; ++i)
        out += (out.empty() ? "" : ", ") + std::to_string(firstSizes[i]);
    return out;
}

}  // namespace farm::test

using farm::test::Allocate;
using farm::test::AllocateAligned;

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    std::free(p);
}
