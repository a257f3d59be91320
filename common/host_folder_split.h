#pragma once

#include <cstddef>
#include <thread>

namespace zr {

// Runs work(begin, end) over [0, count) in two halves at once, the second half on a thread of
// its own, when count is large enough to pay for the thread; otherwise in one piece here.
// For the entries of one host folder, whose system calls wait on the kernel rather than on
// each other.
template <typename Work> void on_both_cores(std::size_t count, Work work) {
    constexpr std::size_t worth_a_thread = 4096;
    if (count < worth_a_thread || std::thread::hardware_concurrency() < 2) {
        work(std::size_t(0), count);
        return;
    }
    const std::size_t half = count / 2;
    std::thread other([&] { work(half, count); });
    work(std::size_t(0), half);
    other.join();
}

} // namespace zr
