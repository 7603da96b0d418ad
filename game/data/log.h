#pragma once
// The diagnostics sink of the mini-games and the game's utility library: it writes nothing, so
// those messages never appear.
namespace game {

class Log {
public:
    template <class T>
    static void Msg(const T&) {}
    template <class T>
    static void Warning(const T&) {}
    template <class T>
    static void Error(const T&) {}
};

}  // namespace game
