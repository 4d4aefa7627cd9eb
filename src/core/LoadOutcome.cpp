#include "LoadOutcome.h"

#include "DataFileReader.h"

namespace esp {

std::string DescribeReadFailure(const std::string& displayPath, const DataFileError& error)
{
    std::string text = "The file " + displayPath + " cannot be used: ";
    if (error.line() > 0)
        text += "line " + std::to_string(error.line()) + ": ";
    text += error.what();
    return text + ".";
}

}  // namespace esp
