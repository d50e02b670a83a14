// The watch sees every form of operator new, so a count of zero means nothing was
// allocated rather than nothing was seen.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "alloc/AllocationWatch.h"

namespace tanks::test {
namespace {

// Keeps the compiler from folding an allocation and its release away.
void Escape(void* memory) {
    // The empty assembly takes the pointer as input and claims to touch memory, so the compiler
    // must assume the block is used and has to really allocate it.
    asm volatile("" : : "r"(memory) : "memory");
}

// Aligned beyond what plain operator new promises, which makes the compiler pick the forms that
// take an alignment.
struct alignas(64) CacheLine {
    float values[16];
};

struct AllocationForm {
    const char* name;
    // The lambdas capture nothing and so convert to a plain function pointer; calling one adds no
    // allocation of its own.
    void (*allocate)();
};

// Each entry must allocate exactly once. The first two are also used by position in the second
// test, which expects their sizes of 4 and 36 bytes.
const AllocationForm Forms[] = {
    {"plain",
     [] {
         int* value = new int(1);
         Escape(value);
         delete value;
     }},
    {"array",
     [] {
         int* values = new int[9];
         Escape(values);
         delete[] values;
     }},
    {"nothrow",
     [] {
         int* value = new (std::nothrow) int(1);
         Escape(value);
         delete value;
     }},
    {"nothrow array",
     [] {
         int* values = new (std::nothrow) int[9];
         Escape(values);
         delete[] values;
     }},
    {"aligned",
     [] {
         CacheLine* line = new CacheLine();
         Escape(line);
         delete line;
     }},
    {"aligned array",
     [] {
         CacheLine* lines = new CacheLine[3];
         Escape(lines);
         delete[] lines;
     }},
    {"aligned nothrow",
     [] {
         CacheLine* line = new (std::nothrow) CacheLine();
         Escape(line);
         delete line;
     }},
    {"aligned nothrow array",
     [] {
         CacheLine* lines = new (std::nothrow) CacheLine[3];
         Escape(lines);
         delete[] lines;
     }},
    {"vector growth",
     [] {
         std::vector<int> values;
         // The first element makes an empty vector allocate once; a second one could make it grow
         // again.
         values.push_back(1);
         Escape(values.data());
     }},
    {"long string",
     [] {
         // Sixty-four characters do not fit in the string's own small buffer, so the text goes to
         // the heap.
         std::string text(64, 'x');
         Escape(text.data());
     }},
    {"callable with a large capture",
     [] {
         // The capture is 64 bytes, too large for the storage inside std::function, so the
         // callable is placed on the heap.
         const std::array<double, 8> captured{};
         std::function<double()> call = [captured] { return captured[3]; };
         Escape(&call);
     }},
    {"shared object",
     [] {
         // make_shared puts the object and its reference counts in one block; a shared_ptr made
         // from new would need two.
         auto shared = std::make_shared<std::array<int, 8>>();
         Escape(shared.get());
     }},
};

TEST(AllocationWatch, SeesEveryFormOfOperatorNewOnce) {
    for (const AllocationForm& form : Forms) {
        // A new watch for each form starts at zero and closes at the end of the round, before the
        // next one opens.
        AllocationWatch watch;
        form.allocate();
        EXPECT_EQ(watch.Count(), 1u) << form.name;
        EXPECT_GT(watch.Bytes(), 0u) << form.name;
    }
}

TEST(AllocationWatch, CountsOnlyWhileOpenAndKeepsTheFirstStacks) {
    Forms[0].allocate();  // before the watch: not counted
    std::uint64_t atOpen = 0;
    std::uint64_t afterTwo = 0;
    std::uint64_t afterDescribing = 0;
    std::string stacks;
    {
        // The scope ends the watch before the checks below, and the results are carried out in the
        // variables declared above it.
        AllocationWatch watch;
        atOpen = watch.Count();
        Forms[0].allocate();
        Forms[1].allocate();
        afterTwo = watch.Count();
        stacks = watch.FirstStacks();  // describing allocates outside the count
        // Equal to afterTwo only if building the text left the count alone.
        afterDescribing = watch.Count();
    }
    Forms[0].allocate();  // after the watch: not counted
    EXPECT_EQ(atOpen, 0u);
    EXPECT_EQ(afterTwo, 2u);
    EXPECT_EQ(afterDescribing, 2u);
    EXPECT_NE(stacks.find("allocation 1 (4 bytes)"), std::string::npos) << stacks;
    // Nine ints of 4 bytes each.
    EXPECT_NE(stacks.find("allocation 2 (36 bytes)"), std::string::npos) << stacks;
    EXPECT_EQ(stacks.find("allocation 3"), std::string::npos) << stacks;
}

}  // namespace
}  // namespace tanks::test
