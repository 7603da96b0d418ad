#pragma once
// The engine's log. Messages go to pluggable sinks; the exact texts are part of the behaviour, so
// tests install a capture sink and read them back.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
    std::string context;  // stack trace or where the message came from
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// Keeps every entry; tests read it.
class CaptureSink : public LogSink {
public:
    void Write(const LogEntry& entry) override { entries.push_back(entry); }
    bool Contains(const std::string& text) const;
    bool Contains(LogType type, const std::string& text) const;
    int Count(LogType type) const;
    void Clear() { entries.clear(); }
    std::vector<LogEntry> entries;
};

// Writes to stderr with a one-letter kind prefix.
class StderrSink : public LogSink {
public:
    void Write(const LogEntry& entry) override;
};

class Debug {
public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    // Logs the exception's message with its type name; the context is its stack trace.
    static void LogException(const std::exception& e);
    static void Write(LogType type, const std::string& message, const std::string& context = {});

    // Sinks are not owned; callers keep them alive while added.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    static void ClearSinks();

    // Called for every message, after the sinks (a developer overlay listens here).
    using MessageHook = std::function<void(const LogEntry&)>;
    static int AddMessageHook(MessageHook hook);
    static void RemoveMessageHook(int id);
};

// Installs a capture sink for the lifetime of the object.
class ScopedLogCapture : public CaptureSink {
public:
    ScopedLogCapture() { Debug::AddSink(this); }
    ~ScopedLogCapture() override { Debug::RemoveSink(this); }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
};

}  // namespace engine
