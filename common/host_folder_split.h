#pragma once

#include <cstddef>
#include <pthread.h>
#include <thread>

namespace zr {

// Runs work(begin, end) over [0, count) in two halves at once, the second half on a thread of
// its own, when count is large enough to pay for the thread; otherwise, or when no thread can
// be had, in one piece here. For the entries of one host folder, whose system calls wait on
// the kernel rather than on each other.
template <typename Work> void on_both_cores(std::size_t count, Work work) {
    constexpr std::size_t worth_a_thread = 4096;
    if (count < worth_a_thread || std::thread::hardware_concurrency() < 2) {
        work(std::size_t(0), count);
        return;
    }
    struct Half {
        Work* work;
        std::size_t begin;
        std::size_t end;
    } other{&work, count / 2, count};
    const auto run = [](void* half) -> void* {
        const auto* h = static_cast<Half*>(half);
        (*h->work)(h->begin, h->end);
        return nullptr;
    };
    pthread_t thread{};
    if (pthread_create(&thread, nullptr, run, &other) != 0) {
        work(std::size_t(0), count);
        return;
    }
    work(std::size_t(0), other.begin);
    pthread_join(thread, nullptr);
}

} // namespace zr
