#include "tests/support/BoardTest.h"

#include <cstdlib>

namespace {
thread_local std::size_t t_allocations = 0;
}

// These stand in for the standard ones in this whole test program. They are kept out of line, since the compiler
// would otherwise see `free` meet `new`.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++t_allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    if (!memory)
        std::abort();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

TEST_F(BoardTest, AnIdleFrameAllocatesNothing) {
    // The only move is the booster's, so that every scan runs to its end.
    start("R Gg Be Y / Gi B Y S / B Y R *", {{5, 10}});
    ASSERT_TRUE(settle());
    const std::size_t before = t_allocations;
    ASSERT_GT(before, 0u);
    for (int frame = 0; frame < 100; ++frame)
        board().update(0);
    EXPECT_EQ(t_allocations, before);
}
