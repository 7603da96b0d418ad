#pragma once
// Engine exception types. Every exception the engine raises derives from Exception, which carries
// a short type name and a stack/context text, so that framework code can log them in one form.
#include <exception>
#include <string>
#include <typeinfo>

namespace engine {

class Exception : public std::exception {
public:
    explicit Exception(std::string message, std::string stack_trace = {})
        : message_(std::move(message)), stack_trace_(std::move(stack_trace)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }
    virtual const std::string& StackTrace() const { return stack_trace_; }
    virtual std::string Source() const { return {}; }

protected:
    std::string message_;
    std::string stack_trace_;
};

// Dereferencing a Ref to an object that is gone, or an absent reference.
class NullReferenceException : public Exception {
public:
    using Exception::Exception;
};

class ArgumentException : public Exception {
public:
    ArgumentException(std::string message, std::string param = {})
        : Exception(param.empty() ? message : message + " (Parameter '" + param + "')"), param_(std::move(param)) {}
    const std::string& ParamName() const { return param_; }

private:
    std::string param_;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string param)
        : ArgumentException("Value cannot be null.", std::move(param)) {}
};

class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

class NotSupportedException : public Exception {
public:
    using Exception::Exception;
};

// Namespace-free, template-free C++ name of a type, e.g. "runtime_error".
std::string ShortTypeName(const std::type_info& type);
// Short (namespace-free) type name of any exception, e.g. "NullReferenceException".
std::string ExceptionTypeName(const std::exception& e);
// Message of any exception.
std::string ExceptionMessage(const std::exception& e);
// Stack/context text of an engine exception, empty for others.
std::string ExceptionStackTrace(const std::exception& e);

}  // namespace engine
