/*
 * Runs the night forest game on top of HiddenObjectScene. Awake sets how the field's enemies look
 * and sleep, Start hands the opening to the base, and from there a chain of callbacks leads from
 * the first spoken line through the walk to the search. Update then drives the ambience and the
 * pumpkins until _timeIsOver is set. EndThisGame stops this game's own movement and sounds before
 * the base closes the scene.
 */
#include "game/minigames/pumpkin_forest/pumpkin_mine_field_controller.h"

#include "audio/audio_controller.h"
#include "audio/audio_controller_base.h"
#include "audio/language_audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/tweens.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"

namespace game {

namespace {
constexpr const char* kFirstLine = "kx-59";
constexpr const char* kSearchLine = "kx-60";
constexpr const char* kLastLine = "kx-61";
// The laughs of the three skins.
constexpr const char* kLaughs[] = {"tikva 1", "tikva 2", "tikva 3"};
constexpr float kSearchAfterWalk = 1.5f;
constexpr float kPauseBetweenLines = 1;
}  // namespace

void PumpkinMineFieldController::Awake() {
    WireFieldGame();
    if (EndLessEnemyFieldController* field = _fieldController.Get()) {
        field->SetAreEnemiesBig(false);
        field->SetNecessarySwitchEnemiesToInactiveAnimation(true);
        field->SetInactiveAnimationName(kInactiveAnimation);
    }
}

// ---- the briefing ----

void PumpkinMineFieldController::Start() {
    BeginBriefing([this] { OpenBriefing(); });
}

void PumpkinMineFieldController::OpenBriefing() {
    QLM::AudioController::PlaySound("noch", QLM::StreamGroup::AMBIENT, 0.1f, true);
    QLM::AudioController::PlaySound("forest_music", QLM::StreamGroup::MUSIC, 0.2f, true);
    QLM::AudioController::PlaySound("sleeping_pumpkins", QLM::StreamGroup::FX, 0.1f, true);
    // What Say returns serves as a time in seconds, as the delays in SearchLines show; here it
    // goes to the camera move, and the walk waits for that move to complete.
    Keep(MoveCameraToHeroine(Say(kFirstLine)).OnComplete([this] {
        StartWalk();
        Keep(engine::Tweens::DelayedCall(kSearchAfterWalk, [this] { SearchLines(); }));
    }));
}

void PumpkinMineFieldController::SearchLines() {
    StartSearch();
    SetMouth(true);
    const engine::AudioClip* clip = QLM::LanguageAudio::GetSoundByName(kSearchLine);
    // The mouth shuts after the clip's own length, so it stays closed during the pause before the
    // last line. A missing clip gives a delay of 0.
    engine::Tweens::DelayedCall(clip ? clip->Length() : 0, [this] { SetMouth(false); }).SetLink(this);
    Keep(engine::Tweens::DelayedCall(Say(kSearchLine) + kPauseBetweenLines, [this] {
        SetMouth(true);
        Keep(engine::Tweens::DelayedCall(Say(kLastLine), [this] { SetMouth(false); }));
    }));
}

// ---- every frame ----

void PumpkinMineFieldController::Update() {
    if (_timeIsOver) return;
    if (UpdateScaryAmbience()) UpdateEnemies();
}

// ---- the end ----

void PumpkinMineFieldController::EndThisGame() {
    StopHeroine();
    CalmAwakeEnemies();
    StopDial();
    if (EndLessEnemyFieldController* field = _fieldController.Get()) field->StopMovingWorld();
    // The laughs loop and are stopped by name, so all three are stopped without asking which skin
    // is awake.
    for (const char* laugh : kLaughs) QLM::AudioControllerBase::StopSound(laugh);
    SwitchOffColliders();
    HiddenObjectScene::EndThisGame();
}

}  // namespace game
