#pragma once
// Resumable routines. A routine is an Enumerator: each MoveNext runs one step and Current says what
// it waits for before the next. C++20 coroutines (`Routine`) and hand-written sequences (with a
// Reset) both run on the same runner.
//
//   Routine Blink(Behaviour* self) { co_await Seconds(0.5f); ...; co_await NextFrame(); }
//
// g++ 12 destroys a capturing lambda that is a temporary inside a co_await operand twice: write
// `auto ready = Until([p] { ... }); co_await ready;`, never `co_await Until([p] { ... })`.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Enumerator;
class AsyncOperation;

// What a routine waits for after a step.
struct Yield {
    enum class Kind { NextFrame, Seconds, RealSeconds, Frames, EndOfFrame, Until, Nested };
    Kind kind = Kind::NextFrame;
    float amount = 0;                       // seconds or frames
    std::function<bool()> ready;            // Until: done when it returns true
    std::shared_ptr<Enumerator> nested;     // Nested: runs as part of this routine
};

inline Yield NextFrame() { return {}; }
inline Yield Seconds(float s) { return {Yield::Kind::Seconds, s, {}, {}}; }
inline Yield RealSeconds(float s) { return {Yield::Kind::RealSeconds, s, {}, {}}; }
inline Yield Frames(int n) { return {Yield::Kind::Frames, static_cast<float>(n), {}, {}}; }
inline Yield EndOfFrame() { return {Yield::Kind::EndOfFrame, 0, {}, {}}; }
inline Yield Until(std::function<bool()> pred) { return {Yield::Kind::Until, 0, std::move(pred), {}}; }
inline Yield While(std::function<bool()> pred) {
    return Until([p = std::move(pred)] { return !p(); });
}
inline Yield Nested(std::shared_ptr<Enumerator> e) { return {Yield::Kind::Nested, 0, {}, std::move(e)}; }
Yield WaitFor(std::shared_ptr<AsyncOperation> op);

// A resumable sequence. MoveNext advances one step (false when it has ended); Current is what the
// last step yielded. Reset restarts it when the sequence supports that.
class Enumerator {
public:
    virtual ~Enumerator() = default;
    virtual bool MoveNext() = 0;
    virtual Yield Current() const { return {}; }
    // Raises NotSupportedException unless the sequence can restart.
    virtual void Reset();
};

// A C++20 coroutine as an Enumerator. `co_await`/`co_yield` a Yield, another Routine (nested),
// a shared Enumerator, or an AsyncOperation*.
class Routine : public Enumerator {
public:
    struct promise_type {
        Yield current;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always yield_value(Yield y) {
            current = std::move(y);
            return {};
        }
        struct YieldAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        YieldAwaiter await_transform(Yield y) {
            current = std::move(y);
            return {};
        }
        YieldAwaiter await_transform(Routine&& nested);
        YieldAwaiter await_transform(std::shared_ptr<Enumerator> nested) {
            current = engine::Nested(std::move(nested));
            return {};
        }
        YieldAwaiter await_transform(std::shared_ptr<AsyncOperation> op) {
            current = WaitFor(std::move(op));
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine() override;

    bool MoveNext() override;
    Yield Current() const override;
    bool Done() const { return !handle_ || handle_.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

inline Routine::promise_type::YieldAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    current = engine::Nested(std::make_shared<Routine>(std::move(nested)));
    return {};
}

// Handle of a started routine; stays valid (and reads as not running) after the routine ends.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(int id) : id_(id) {}
    bool IsRunning() const;
    int Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const Coroutine&) const = default;
    // A wait for this routine's end, for another routine to yield.
    Yield WaitForEnd() const;

private:
    int id_ = 0;
};

}  // namespace engine
