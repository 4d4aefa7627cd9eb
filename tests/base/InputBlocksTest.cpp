// Standard input in blocks of whole lines, and work on blocks handed on in
// their order: what a command streams its values through.
#include "InputBlocks.h"

#include "OrderedWork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace esp::tools;

namespace {

// A stream that gives its text a few characters a read, as a pipe from a
// slow writer does: what has not arrived yet cannot be taken.
class Trickle : public std::streambuf {
public:
    Trickle(std::string text, std::size_t perRead) : text_(std::move(text)), perRead_(perRead) {}

protected:
    int_type underflow() override
    {
        if (next_ >= text_.size())
            return traits_type::eof();
        const std::size_t count = std::min(perRead_, text_.size() - next_);
        chunk_ = text_.substr(next_, count);
        next_ += count;
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type(chunk_.front());
    }
    // Only what this read brought: the next one would wait.
    std::streamsize showmanyc() override { return next_ >= text_.size() ? -1 : 0; }

private:
    std::string text_, chunk_;
    std::size_t perRead_, next_ = 0;
};

std::vector<LineBlock> AllBlocks(std::istream& in)
{
    InputBlocks blocks(in);
    std::vector<LineBlock> all;
    while (std::optional<LineBlock> block = blocks.next())
        all.push_back(*block);
    return all;
}

}  // namespace

TEST(InputBlocks, WholeLinesAsTheyArriveNumberedFromOne)
{
    Trickle trickle("1\n22\n333\n4444", 3);
    std::istream in(&trickle);
    const std::vector<LineBlock> blocks = AllBlocks(in);
    std::string text;
    std::vector<long> firstLines;
    for (const LineBlock& block : blocks) {
        EXPECT_EQ(block.text.back(), '\n');
        EXPECT_FALSE(block.lastLineCut);
        text += block.text;
        firstLines.push_back(block.firstLine);
    }
    // Every line whole in one block, the last one given its line end.
    EXPECT_EQ(text, "1\n22\n333\n4444\n");
    EXPECT_EQ(firstLines, (std::vector<long>{1, 2, 3, 4}));

    std::istringstream all("a\nb\n");
    InputBlocks whole(all);
    EXPECT_FALSE(whole.wouldWait());  // all of it has arrived
    EXPECT_EQ(whole.next()->text, "a\nb\n");
    EXPECT_FALSE(whole.next().has_value());
    EXPECT_FALSE(whole.wouldWait());
}

TEST(InputBlocks, ALineWithoutEndIsCutAndTheReadingEnds)
{
    std::istringstream in("1\n" + std::string(InputBlocks::MaxBlockBytes * 3, '9') + "\n2\n");
    const std::vector<LineBlock> blocks = AllBlocks(in);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].text, "1\n");
    EXPECT_TRUE(blocks[1].lastLineCut);
    EXPECT_EQ(blocks[1].firstLine, 2);
    EXPECT_EQ(blocks[1].text.size(), InputBlocks::MaxLineBytes + 1);
}

TEST(RunInOrder, ResultsInTheOrderOfTheBlocksWhateverTheirTime)
{
    struct Numbers {
        int next = 0, last = 0;
        std::optional<int> nextBlock() { return next < last ? std::optional<int>(next++) : std::nullopt; }
    };
    struct Source {
        Numbers& numbers;
        std::optional<int> next() { return numbers.nextBlock(); }
        bool wouldWait() const { return false; }
    };
    Numbers numbers{0, 60};
    Source source{numbers};
    std::vector<int> taken;
    RunInOrder(
        source,
        [](const int& block) {
            // The later blocks are quicker: done out of order.
            std::this_thread::sleep_for(std::chrono::microseconds(60 - block) * 50);
            return block * block;
        },
        [&](const int& result) {
            taken.push_back(result);
            return taken.size() < 50;
        },
        4);
    ASSERT_EQ(taken.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(taken[static_cast<std::size_t>(i)], i * i);
    EXPECT_LE(numbers.next, 54);  // no more than the blocks in flight were read past the stop
}
