#pragma once
// Counts what goes through the global operator new (every form: plain, array, sized,
// aligned, nothrow) while a watch is open, on every thread, and keeps the call stacks of
// the first few allocations so a failure can say where they came from. The test program
// replaces operator new and delete for this; one watch may be open at a time.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tanks::test {

class AllocationWatch {
public:
    // Call stacks kept: enough to name the first sources without flooding a report.
    static constexpr int KeptStacks = 8;
    // [Limit: frames kept per call stack]
    static constexpr int StackDepth = 24;

    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    // Allocations since the watch opened.
    std::uint64_t Count() const;
    // Bytes asked for by those allocations.
    std::uint64_t Bytes() const;
    // The call stacks of the first allocations, one frame a line (addresses in this
    // program read with `addr2line -C -f -e tests_alloc OFFSET`).
    std::string FirstStacks() const;
};

}  // namespace tanks::test
