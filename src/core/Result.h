#pragma once
// What an operation that can be refused gives back: a value, or the one message
// the user should read instead, with the kind of failure it is so that a
// caller can map it (an exit status, an exception type). A success may carry a
// warning for the user as well (a table that loaded but has no ratio to air,
// say). Every call site reads alike:
//
//     const Result<UnrestrictedTable> loaded = LoadUnrestrictedTable(file);
//     if (!loaded.ok())
//         return warn(loaded.error());
//
// Asking a failure for its value is a programming error: it throws
// std::logic_error in every build, never reads what is not there.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace esp {

// What kind of refusal a failure is.
enum class FailureKind {
    BadInput,         // a value or a name the user gave cannot be used
    UnknownMaterial,  // the library holds no material of the name asked for
    OutOfRange,       // an energy or a range outside the table
    FileUnusable,     // a file is missing, or holds what cannot be used
    FileUnreadable,   // a file or folder is there but cannot be read: its permissions, a failing disk
};

template <typename T>
class [[nodiscard]] Result {
public:
    static Result success(T value, std::string warning = {})
    {
        Result result;
        result.value_ = std::move(value);
        result.message_ = std::move(warning);
        return result;
    }

    static Result failure(std::string message, FailureKind kind = FailureKind::BadInput)
    {
        Result result;
        result.message_ = std::move(message);
        result.kind_ = kind;
        return result;
    }

    bool ok() const { return value_.has_value(); }

    const T& value() const
    {
        if (!ok())
            throw std::logic_error("the value of a failure was asked for: " + message_);
        return *value_;
    }

    // The message of a failure, or the warning of a success (usually empty).
    const std::string& error() const { return message_; }
    const std::string& warning() const { return message_; }
    FailureKind kind() const { return kind_; }

private:
    Result() = default;

    std::optional<T> value_;
    std::string message_;
    FailureKind kind_ = FailureKind::BadInput;
};

// The same for operations that give nothing back but success.
template <>
class [[nodiscard]] Result<void> {
public:
    static Result success(std::string warning = {}) { return Result(true, std::move(warning), {}); }
    static Result failure(std::string message, FailureKind kind = FailureKind::BadInput)
    {
        return Result(false, std::move(message), kind);
    }

    bool ok() const { return ok_; }
    const std::string& error() const { return message_; }
    const std::string& warning() const { return message_; }
    FailureKind kind() const { return kind_; }

private:
    Result(bool ok, std::string message, FailureKind kind) : ok_(ok), message_(std::move(message)), kind_(kind) {}

    bool ok_;
    std::string message_;
    FailureKind kind_;
};

// A failure of one type passed on as a failure of another, of the same kind.
template <typename To, typename From>
Result<To> PassFailure(const Result<From>& failed)
{
    return Result<To>::failure(failed.error(), failed.kind());
}

}  // namespace esp
