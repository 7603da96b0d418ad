#include "game/minigames/pumpkin_forest/pumpkin_mine_field_controller.h"

#include "audio/audio_controller.h"
#include "audio/audio_controller_base.h"
#include "audio/language_audio.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/finder/base_finder_controller.h"
#include "game/minigames/finder/plompy_controller.h"

namespace game {

namespace {
constexpr const char* kWalkTrigger = "walk";
constexpr const char* kFirstLine = "kx-59";
constexpr const char* kSearchLine = "kx-60";
constexpr const char* kLastLine = "kx-61";
// The laughs of the three skins.
constexpr const char* kLaughs[] = {"tikva 1", "tikva 2", "tikva 3"};
const engine::Vector3 kShownDial{533, -90, 0};
constexpr float kDialSlideSeconds = 1;
constexpr float kBriefingDelay = 0.5f;
constexpr float kSearchAfterWalk = 1.5f;
constexpr float kPauseBetweenLines = 1;

QLM::PlayingSound Voice(const char* line) {
    return QLM::AudioController::PlaySound(line, QLM::StreamGroup::VOICE, 1.0f, false);
}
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
    BaseFinderController* finder = _findController.Get();
    EndLessEnemyFieldController* field = _fieldController.Get();
    if (finder) finder->InitFindController();
    if (field) field->InitEndlessEnemyField();
    if (engine::Camera* camera = engine::Camera::Main(); camera && field)
        camera->GetTransform()->SetPosition(field->GetBriefingCameraTarget());
    SetMouth(true);
    Keep(engine::Tweens::DelayedCall(kBriefingDelay, [this] { OpenBriefing(); }));
}

void PumpkinMineFieldController::OpenBriefing() {
    QLM::AudioController::PlaySound("noch", QLM::StreamGroup::AMBIENT, 0.1f, true);
    QLM::AudioController::PlaySound("forest_music", QLM::StreamGroup::MUSIC, 0.2f, true);
    QLM::AudioController::PlaySound("sleeping_pumpkins", QLM::StreamGroup::FX, 0.1f, true);
    const float line = Voice(kFirstLine);
    Keep(MoveCameraToHeroine(line).OnComplete([this] { StartWalk(); }));
}

void PumpkinMineFieldController::StartWalk() {
    SetMouth(false);
    if (PlompyController* plompy = _plompyCharacter.Get())
        if (auto* animator = plompy->GetComponent<engine::Animator>()) animator->SetTrigger(kWalkTrigger);
    if (EndLessEnemyFieldController* field = _fieldController.Get()) field->StartMovingWorld();
    Keep(engine::Tweens::DelayedCall(kSearchAfterWalk, [this] { StartSearch(); }));
}

void PumpkinMineFieldController::StartSearch() {
    if (BaseFinderController* finder = _findController.Get()) Keep(finder->ShowSearchedTypes());
    if (EndLessEnemyFieldController* field = _fieldController.Get()) field->StartCountMovingTime();
    if (TimeController* dial = TimeController::Instance()) {
        dial->ShowTimer(kShownDial, kDialSlideSeconds);
        dial->StartCount(_searchDuration);
    }
    SetMouth(true);
    const engine::AudioClip* clip = QLM::LanguageAudio::GetSoundByName(kSearchLine);
    engine::Tweens::DelayedCall(clip ? clip->Length() : 0, [this] { SetMouth(false); }).SetLink(this);
    const float line = Voice(kSearchLine);
    Keep(engine::Tweens::DelayedCall(line + kPauseBetweenLines, [this] {
        SetMouth(true);
        const float last = Voice(kLastLine);
        Keep(engine::Tweens::DelayedCall(last, [this] { SetMouth(false); }));
    }));
}

// ---- every frame ----

void PumpkinMineFieldController::Update() {
    if (_timeIsOver) return;
    if (!UpdateScaryAmbience()) return;
    if (_winThisGame) return;
    const PlompyController* plompy = _plompyCharacter.Get();
    if (!plompy || !plompy->IsPlompyEnteredEnemyField() || plompy->IsPlompyDeafened()) return;
    EnemyTouchController();
    EnemyAwakeController();
}

// ---- the end ----

void PumpkinMineFieldController::EndThisGame() {
    StopHeroine();
    CalmAwakeEnemies();
    StopDial();
    if (EndLessEnemyFieldController* field = _fieldController.Get()) field->StopMovingWorld();
    for (const char* laugh : kLaughs) QLM::AudioControllerBase::StopSound(laugh);
    SwitchOffColliders();
    HiddenObjectScene::EndThisGame();
}

}  // namespace game
