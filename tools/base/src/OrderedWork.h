// Work on blocks of input spread over the processor's cores, the results
// handed on in the order of their blocks: each block is worked on by a thread
// of its own while the next ones are read and the earlier ones written.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <deque>
#include <future>
#include <optional>
#include <thread>
#include <utility>

namespace esp::tools {

// How many blocks are worked on at once: one for each core, and one more
// that is read while the others are worked on.
inline std::size_t BlocksInFlight() { return std::max(1u, std::thread::hardware_concurrency()) + 1; }

// Works through the blocks of `source` and hands each result to `take`, in
// the order of the blocks, until the source ends or `take` returns false.
//  - source.next(): the next block, empty at the end; source.wouldWait():
//    whether next() would wait for input that has not arrived;
//  - work(block): the block's result, on a thread of its own;
//  - take(result): hands the result on; false stops the run (the blocks
//    already started are finished, their results dropped).
// At most `inFlight` blocks are read ahead, so that memory stays bounded
// however long the input. While the source has nothing new, results go out
// as soon as they are done, so that input that comes slowly (a person typing)
// is answered line by line.
template <typename Source, typename Work, typename Take>
void RunInOrder(Source& source, Work work, Take take, std::size_t inFlight = BlocksInFlight())
{
    using Block = typename decltype(source.next())::value_type;
    using Output = decltype(work(std::declval<const Block&>()));
    std::deque<std::future<Output>> started;
    const auto takeOldest = [&] {
        Output output = started.front().get();
        started.pop_front();
        return take(output);
    };
    for (;;) {
        // Nothing new to read: hand on what is done while waiting for it.
        while (!started.empty() && source.wouldWait()) {
            if (started.front().wait_for(std::chrono::microseconds(200)) == std::future_status::ready && !takeOldest())
                return;
        }
        std::optional<Block> block = source.next();
        if (!block)
            break;
        started.push_back(std::async(std::launch::async, [&work, b = std::move(*block)] { return work(b); }));
        if (started.size() >= inFlight && !takeOldest())
            return;
    }
    while (!started.empty())
        if (!takeOldest())
            return;
}

}  // namespace esp::tools
