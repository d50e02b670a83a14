// The replaced global operator new and delete that feed AllocationWatch. They allocate
// with malloc (posix_memalign for over-aligned types) and count only while a watch is
// open; recording a call stack never recurses into the count.
#include "alloc/AllocationWatch.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>

namespace tanks::test {
namespace {

// Fixed in size, so keeping a stack needs no memory from the heap while an allocation is under
// way.
struct RecordedStack {
    std::array<void*, AllocationWatch::StackDepth> frames{};
    // Number of leading entries in frames that are filled; the rest are left over or null.
    int depth = 0;
    std::size_t bytes = 0;
};

// What the open watch has seen. Lives for the whole program, as operator new does.
struct WatchState {
    // Atomic because operator new can run on any thread while the watch is opened or closed on
    // another.
    std::atomic<bool> open{false};
    std::atomic<std::uint64_t> count{0};
    std::atomic<std::uint64_t> bytes{0};
    std::array<RecordedStack, AllocationWatch::KeptStacks> stacks{};
};

// Built on first use, since operator new may be called by the initialization of other static
// objects before this file's own would have run.
WatchState& State() {
    static WatchState state;
    return state;
}

// Set while this thread records a call stack: backtrace() may allocate itself.
thread_local bool recording = false;

void Note(std::size_t size) {
    WatchState& state = State();
    // This is the whole cost when no watch is open. It also ends the recursion when backtrace()
    // allocates on this thread.
    if (!state.open.load(std::memory_order_relaxed) || recording) {
        return;
    }
    // The old value serves as a slot number. Each allocation gets a different one, so two threads
    // do not write the same stack. Slots 0 to 7 are kept, and the ninth allocation is merely
    // counted.
    const std::uint64_t index = state.count.fetch_add(1, std::memory_order_relaxed);
    state.bytes.fetch_add(size, std::memory_order_relaxed);
    if (index < AllocationWatch::KeptStacks) {
        recording = true;
        RecordedStack& stack = state.stacks[index];
        stack.depth = ::backtrace(stack.frames.data(), AllocationWatch::StackDepth);
        stack.bytes = size;
        recording = false;
    }
}

void* TryAllocate(std::size_t size, std::size_t alignment) {
    // Noted before the size is adjusted, so a request for zero bytes adds one to the count and
    // nothing to the bytes.
    Note(size);
    // operator new must return a non-null pointer even for zero bytes, but malloc(0) may return
    // null, which would look like a failure here.
    if (size == 0) {
        size = 1;
    }
    // malloc already guarantees this alignment. Stricter ones, such as 64, go to posix_memalign,
    // which reports failure by its return value.
    if (alignment <= alignof(std::max_align_t)) {
        return std::malloc(size);
    }
    void* memory = nullptr;
    return ::posix_memalign(&memory, alignment, size) == 0 ? memory : nullptr;
}

// Follows the standard protocol for a failed allocation: call the new-handler and try again, until
// memory is found, the handler throws or no handler is installed.
void* Allocate(std::size_t size, std::size_t alignment) {
    for (;;) {
        if (void* memory = TryAllocate(size, alignment)) {
            return memory;
        }
        // Read again on each round, because a handler may replace or remove itself.
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throw std::bad_alloc();
        }
        handler();
    }
}

// Goes through the same loop, so handlers get their chance here too; a bad_alloc, whether from the
// loop or from a handler, becomes null.
void* AllocateNoThrow(std::size_t size, std::size_t alignment) noexcept {
    try {
        return Allocate(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

constexpr std::size_t Plain = alignof(std::max_align_t);

std::size_t Of(std::align_val_t alignment) {
    return static_cast<std::size_t>(alignment);
}

}  // namespace

AllocationWatch::AllocationWatch() {
    WatchState& state = State();
    std::array<void*, 2> warmUp{};
    // Keeps whatever the warm-up allocates out of the count, even if another watch state were
    // open.
    recording = true;
    ::backtrace(warmUp.data(), static_cast<int>(warmUp.size()));  // loads the unwinder now
    recording = false;
    // The counters are cleared before the watch opens. In the other order, an allocation made in
    // between on another thread would be wiped from the count.
    state.count.store(0);
    state.bytes.store(0);
    state.open.store(true);
}

// Closes the count without clearing it; the next watch starts from zero by itself.
AllocationWatch::~AllocationWatch() {
    State().open.store(false);
}

std::uint64_t AllocationWatch::Count() const {
    return State().count.load();
}

std::uint64_t AllocationWatch::Bytes() const {
    return State().bytes.load();
}

std::string AllocationWatch::FirstStacks() const {
    WatchState& state = State();
    // The text below allocates, so the watch is closed while it is built and its earlier state is
    // put back afterwards. Allocations on other threads during that time are not counted either.
    const bool wasOpen = state.open.exchange(false);
    std::ostringstream text;
    // The count may exceed the number of kept stacks: after 900 allocations, 8 are described.
    const std::uint64_t kept = std::min<std::uint64_t>(state.count.load(), KeptStacks);
    for (std::uint64_t index = 0; index < kept; ++index) {
        const RecordedStack& stack = state.stacks[index];
        text << "allocation " << index + 1 << " (" << stack.bytes << " bytes):\n";
        // Returns one malloc'ed block that holds the array and its strings, so a single free
        // releases it. On failure it is null, the loop is skipped and free does nothing.
        char** names = ::backtrace_symbols(stack.frames.data(), stack.depth);
        for (int frame = 0; names != nullptr && frame < stack.depth; ++frame) {
            text << "  " << names[frame] << '\n';
        }
        std::free(names);
    }
    // The string is copied out before the watch reopens, because this copy allocates as well.
    std::string described = text.str();
    State().open.store(wasOpen);
    return described;
}

}  // namespace tanks::test

using tanks::test::Allocate;
using tanks::test::AllocateNoThrow;
using tanks::test::Of;
using tanks::test::Plain;

// The forms of new differ only in the alignment they pass and in how failure is reported; all of
// them reach TryAllocate, where the counting is done.
void* operator new(std::size_t size) {
    return Allocate(size, Plain);
}
void* operator new[](std::size_t size) {
    return Allocate(size, Plain);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size, Plain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size, Plain);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, Of(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Allocate(size, Of(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size, Of(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size, Of(alignment));
}

// Memory from malloc and from posix_memalign is both released by free, so all forms of delete can
// ignore the size and the alignment.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
// Called by the language when a constructor throws inside a nothrow new expression.
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
