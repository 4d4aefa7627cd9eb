#pragma once
// What a file operation tells its caller: success, or the one message the user
// should read. A load that fails changes nothing in the shared records.

#include <string>

namespace esp {

struct LoadOutcome {
    bool ok = true;
    std::string message;  // failure: why; success: an optional warning, usually empty

    static LoadOutcome success() { return {}; }
    static LoadOutcome failure(std::string text) { return {false, std::move(text)}; }
};

class DataFileError;

// "STP\Iron.stp cannot be read: line 12 ..." for the message box.
std::string DescribeReadFailure(const std::string& displayPath, const DataFileError& error);

}  // namespace esp
