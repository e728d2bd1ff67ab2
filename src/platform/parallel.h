#pragma once
// Two halves of one pass at once. Reading a large topic file is a few passes over tens of
// megabytes; every machine the reader runs on has two cores or more.

#include <cstddef>
#include <future>
#include <system_error>

// Texts smaller than this are done on one thread: starting another costs more.
constexpr std::size_t ParallelFromBytes = 1024 * 1024;

// Runs Second on another thread and First on this one, and returns when both are done,
// rethrowing what either threw. Without a thread to spare both run here, one after the other.
template <typename First, typename Second>
void RunBoth(First&& first, Second&& second)
{
    std::future<void> other;
    try {
        other = std::async(std::launch::async, second);
    } catch (const std::system_error&) {
        first();
        second();
        return;
    }
    try {
        first();
    } catch (...) {
        other.wait();
        throw;
    }
    other.get();
}
