#pragma once
// A settings toggle bound to one switch: the master sound, vibration, or the mute of one group.
// "On" means muted for the sound switches and vibration off for Vibro. Group mutes set here last
// until the application ends (they are not saved); the master sound and vibration are saved.
#include "engine/data/enum_info.h"
#include "framework/ui/toggle_button.h"

namespace QLM {

class AudioToggle : public ToggleButton {
public:
    enum class Toggles { MusicDeprecated = 0, Sounds = 1, Vibro = 2, FX = 3, Music = 4, Voice = 5 };

    void Reflect(engine::FieldVisitor& f) override;
    // MusicDeprecated hides the toggle; Vibro hides it off Android; else the toggle set-up.
    void Awake() override;
    void OnEnable() override { SetValues(); }
    // Shows the switch's state without acting on the change it reports.
    void SetValues();
    void OnValueChanged(bool param) override;

    Toggles ToggleType = Toggles::Sounds;
    bool active = false;  // change events are ignored while false
};

}  // namespace QLM

template <>
struct engine::EnumInfo<QLM::AudioToggle::Toggles> {
    using T = QLM::AudioToggle::Toggles;
    static constexpr EnumEntry<T> entries[] = {
        {T::MusicDeprecated, "MusicDeprecated"},
        {T::Sounds, "Sounds"},
        {T::Vibro, "Vibro"},
        {T::FX, "FX"},
        {T::Music, "Music"},
        {T::Voice, "Voice"},
    };
};
