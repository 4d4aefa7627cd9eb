#include "InputBlocks.h"

#include "ToolError.h"

#include <algorithm>
#include <ios>
#include <istream>

namespace esp::tools {

void InputBlocks::takeArrived(std::string& text)
{
    std::streambuf& buffer = *in_.rdbuf();
    // At least the character that sgetc() has made arrive, then all that is
    // there without waiting.
    std::streamsize arrived = std::max<std::streamsize>(1, buffer.in_avail());
    while (arrived > 0 && text.size() < MaxBlockBytes) {
        const std::size_t room = MaxBlockBytes - text.size();
        const auto count =
            static_cast<std::size_t>(std::min<std::streamsize>(arrived, static_cast<std::streamsize>(room)));
        const std::size_t start = text.size();
        text.resize(start + count);
        const auto taken =
            static_cast<std::size_t>(buffer.sgetn(text.data() + start, static_cast<std::streamsize>(count)));
        text.resize(start + taken);
        if (taken < count)
            break;
        arrived = buffer.in_avail();
    }
}

std::optional<LineBlock> InputBlocks::next()
{
    if (ended_)
        return std::nullopt;
    std::string text = std::move(carry_);
    carry_.clear();
    LineBlock block;
    try {
        for (;;) {
            if (in_.rdbuf()->sgetc() == std::char_traits<char>::eof()) {
                ended_ = true;
                break;
            }
            takeArrived(text);
            if (const std::size_t lastEnd = text.rfind('\n'); lastEnd != std::string::npos) {
                carry_ = text.substr(lastEnd + 1);
                text.resize(lastEnd + 1);
                break;
            }
            // Only the start of one line so far: too long to be a number, or
            // wait for its end.
            if (text.size() > MaxLineBytes) {
                text.resize(MaxLineBytes);
                block.lastLineCut = ended_ = true;
                break;
            }
        }
    } catch (const std::ios_base::failure&) {
        throw FileFailure("standard input cannot be read");
    }
    if (text.empty())
        return std::nullopt;
    if (text.back() != '\n')
        text += '\n';
    block.text = std::move(text);
    block.firstLine = nextLine_;
    nextLine_ += std::count(block.text.begin(), block.text.end(), '\n');
    return block;
}

bool InputBlocks::wouldWait() const
{
    if (ended_)
        return false;
    // 0: nothing has arrived, or the stream cannot tell; -1: the input has ended.
    return in_.rdbuf()->in_avail() == 0;
}

}  // namespace esp::tools
