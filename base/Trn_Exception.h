#pragma once

#include <string>

namespace Trn {

// Base of the internal errors. Problems in the user's source are never
// exceptions: they are Diagnostic records.
class Exception
{
public:
    explicit Exception(const char* message) : message_(message ? message : "") {}
    explicit Exception(const std::string& message) : message_(message) {}
    virtual ~Exception() = default;

    std::string message() const { return message_; }

private:
    std::string message_;
};

class InvalidValueType : public Exception
{
public:
    InvalidValueType() : Exception("Invalid value() function called for Token object.") {}
};

class AlreadyExistsException : public virtual Exception
{
public:
    AlreadyExistsException()
        : Exception("Attempt to add an object to a collection that already exists in that collection.")
    {
    }
};

class InvalidParameterException : public virtual Exception
{
public:
    InvalidParameterException() : Exception("InvalidParameterExecption") {}
};

} // namespace Trn
