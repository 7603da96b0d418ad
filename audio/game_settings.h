#pragma once
// The older facade over the sound switches that the in-game HUD's sound button uses: the effects
// group's mute stands for the whole sound, and switching it mutes or unmutes every group, saved.
namespace QLM {

class GameSettings {
public:
    // The FX group is not muted.
    static bool IsSoundsEnabled();
    // Every group muted (false) or unmuted (true), each group's mute saved.
    static void EnableSounds(bool value);
};

}  // namespace QLM
