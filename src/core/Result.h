#pragma once
// What an operation that can be refused gives back: a value, or the one message
// the user should read instead. A success may carry a warning for the user as
// well (a table that loaded but has no ratio to air, say). Every call site
// reads alike:
//
//     const Result<LoadNumber> loaded = records.loadUnrestricted(...);
//     if (!loaded.ok())
//         return warn(loaded.error());

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace esp {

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

    static Result failure(std::string message)
    {
        Result result;
        result.message_ = std::move(message);
        return result;
    }

    bool ok() const { return value_.has_value(); }

    const T& value() const
    {
        assert(ok());
        return *value_;
    }

    // The message of a failure.
    const std::string& error() const
    {
        assert(!ok());
        return message_;
    }

    // The warning of a success; usually empty.
    const std::string& warning() const
    {
        assert(ok());
        return message_;
    }

private:
    Result() = default;

    std::optional<T> value_;
    std::string message_;
};

// The same for operations that give nothing back but success.
template <>
class [[nodiscard]] Result<void> {
public:
    static Result success(std::string warning = {}) { return Result(true, std::move(warning)); }
    static Result failure(std::string message) { return Result(false, std::move(message)); }

    bool ok() const { return ok_; }

    const std::string& error() const
    {
        assert(!ok_);
        return message_;
    }

    const std::string& warning() const
    {
        assert(ok_);
        return message_;
    }

private:
    Result(bool ok, std::string message) : ok_(ok), message_(std::move(message)) {}

    bool ok_;
    std::string message_;
};

// A failure of one type passed on as a failure of another.
template <typename To, typename From>
Result<To> PassFailure(const Result<From>& failed)
{
    return Result<To>::failure(failed.error());
}

}  // namespace esp
