// The frame budget of the whole game: each scene run headless by the game's own runner, played by
// a shipped scenario script up to its busiest moment, and the frames of that moment timed. The
// baseline is an empty frame of the engine in the same run. Each figure is the mean frame time of
// the window (manual time), with its share of a 60 Hz frame ("budget") and the window's worst
// frame ("worst_budget"). The cold start is the time from the runner's start to the end of the
// first frame of MainMenu; headless frames are not paced, so the menu's fade costs only its frames.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "ratio_reporter.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "frame_driver.h"
#include "registration.h"
#include "runner.h"

using namespace engine;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kBudgetSeconds = 1.0 / 60;

// Where a scene is at its busiest: the frame after `after_log` is logged (from the start when
// empty), plus `offset` frames; `window` frames are timed from there.
struct Moment {
    const char* script;  // in tests/scenarios
    const char* after_log;
    int offset;
    int window;
};

class Timing {
public:
    void Add(double seconds) {
        total_ += seconds;
        worst_ = std::max(worst_, seconds);
        ++count_;
    }
    void Report(benchmark::State& state) const {
        double mean = count_ ? total_ / count_ : 0;
        state.SetIterationTime(mean);
        state.counters["budget"] = mean / kBudgetSeconds;
        state.counters["worst_budget"] = worst_ / kBudgetSeconds;
    }

private:
    double total_ = 0, worst_ = 0;
    long count_ = 0;
};

// Watches the log for the moment's line.
class LogWatch : public LogSink {
public:
    explicit LogWatch(std::string text) : text_(std::move(text)), seen_(text_.empty()) {}
    void Write(const LogEntry& entry) override {
        if (!seen_ && entry.message.find(text_) != std::string::npos) seen_ = true;
    }
    bool Seen() const { return seen_; }

private:
    std::string text_;
    bool seen_;
};

// Times the frames of the moment's window, then asks the game to quit.
class MomentDriver : public app::FrameDriver {
public:
    MomentDriver(const Moment& moment, Timing& timing) : moment_(moment), timing_(timing), watch_(moment.after_log) {
        Debug::AddSink(&watch_);
    }
    ~MomentDriver() override { Debug::RemoveSink(&watch_); }
    float FrameSeconds() override { return app::kVirtualFrameSeconds; }
    bool BeginFrame() override {
        start_ = Clock::now();
        return true;
    }
    void EndFrame() override {
        if (!watch_.Seen()) return;
        if (skipped_ < moment_.offset) {
            ++skipped_;
            return;
        }
        timing_.Add(std::chrono::duration<double>(Clock::now() - start_).count());
        if (++timed_ >= moment_.window) Application::Quit();
    }
    int Timed() const { return timed_; }

private:
    const Moment& moment_;
    Timing& timing_;
    LogWatch watch_;
    Clock::time_point start_;
    int skipped_ = 0, timed_ = 0;
};

// A fresh data folder for each run, as a child's first start.
class DataFolder {
public:
    DataFolder() {
        path_ = fs::temp_directory_path() / ("potionshop-bench-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~DataFolder() { fs::remove_all(path_); }
    std::string Path() const { return path_.string(); }

private:
    fs::path path_;
};

app::Options RunOptions(const DataFolder& data, const std::string& script) {
    app::Options options;
    options.headless = true;
    options.seed = 1;
    options.data_dir = data.Path();
    options.script = script;
    options.log_lines = 2000;
    return options;
}

void Prepare() { ::setenv("POTIONSHOP_ASSETS", POTIONSHOP_SOURCE_DIR "/assets", 0); }

class QuietLog {
public:
    // The runner logs to stderr; a benchmark's console keeps its table.
    QuietLog() { std::fflush(stderr), saved_ = ::dup(2), ::freopen("/dev/null", "w", stderr); }
    ~QuietLog() { std::fflush(stderr), ::dup2(saved_, 2), ::close(saved_); }

private:
    int saved_;
};

void RunMoment(benchmark::State& state, Moment moment) {
    Prepare();
    for (auto _ : state) {
        Timing timing;
        {
            DataFolder data;
            app::ResetAll();
            MomentDriver driver(moment, timing);
            QuietLog quiet;
            app::Run(RunOptions(data, POTIONSHOP_SOURCE_DIR "/tests/scenarios/" + std::string(moment.script)), driver);
            app::ResetAll();
            if (driver.Timed() < moment.window) {
                state.SkipWithError("the script ended before its busiest moment");
                break;
            }
        }
        timing.Report(state);
    }
}

// The baseline: an empty frame of the engine, timed as the scenes' frames are.
void BM_Baseline_EmptyFrame(benchmark::State& state) {
    for (auto _ : state) {
        app::ResetAll();
        SceneManager::CreateScene("Bench");
        Loop::Step(app::kVirtualFrameSeconds);
        Timing timing;
        for (int i = 0; i < 600; ++i) {
            auto start = Clock::now();
            Loop::Step(app::kVirtualFrameSeconds);
            timing.Add(std::chrono::duration<double>(Clock::now() - start).count());
        }
        timing.Report(state);
        app::ResetAll();
    }
}

// From the runner's start to the first frame the main menu draws.
class MenuDriver : public app::FrameDriver {
public:
    float FrameSeconds() override { return app::kVirtualFrameSeconds; }
    void EndFrame() override {
        Scene* scene = SceneManager::GetActiveScene();
        if (!reached_ && scene && scene->Name() == "MainMenu") {
            reached_ = Clock::now();
            Application::Quit();
        }
    }
    std::optional<Clock::time_point> reached_;
};

void BM_ColdStartToMainMenu(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        DataFolder data;
        app::ResetAll();
        MenuDriver driver;
        app::Options options = RunOptions(data, "");
        options.frames = 600;
        auto start = Clock::now();
        {
            QuietLog quiet;
            app::Run(options, driver);
        }
        app::ResetAll();
        if (!driver.reached_) {
            state.SkipWithError("the main menu never came");
            break;
        }
        double seconds = std::chrono::duration<double>(*driver.reached_ - start).count();
        state.SetIterationTime(seconds);
        state.counters["budget"] = seconds / kBudgetSeconds;
    }
}

// Each repetition is one whole run of the game; its time is the one the run measured.
void WholeRuns(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

#define SCENE_BENCHMARK(name, ...)                                                      \
    void BM_##name(benchmark::State& state) { RunMoment(state, Moment{__VA_ARGS__}); } \
    BENCHMARK(BM_##name)->Apply(WholeRuns)

}  // namespace

BENCHMARK(BM_Baseline_EmptyFrame)->Apply(WholeRuns);
// The transformation of the served customer and the coins it drops (from 8 s to 12 s).
SCENE_BENCHMARK(NewShop_TransformationWithCoins, "shop-return.scn", "", 480, 240);
// The dragons breathing under the vat.
SCENE_BENCHMARK(PotionLaboratory_DragonsBreathe, "laboratory_potion.scn", "[dragon_breath", 0, 120);
SCENE_BENCHMARK(OlderLaboratory, "older_laboratory.scn", "", 300, 300);
// Five seconds into the attack: pumpkins on all three lanes, sparks and bursts.
SCENE_BENCHMARK(PumpkinAttack_Attack, "pumpkin_attack_win.scn", "[attack_music] Play", 300, 600);
// The field scrolling with its creatures and searched objects.
SCENE_BENCHMARK(PumpkinMineField_Scrolling, "field_frame_win.scn", "", 600, 600);
// The suction spot held in the ghosts' flight lines.
SCENE_BENCHMARK(GhostsCollection_Hunt, "ghosts_collection_win.scn", "[kx-67] Play", 270, 600);
// A zombie's mud on the screen while the field scrolls.
SCENE_BENCHMARK(OverwhelmZombie_Mud, "overwhelm_zombie_win.scn", "[punch_mud] Play", 0, 300);
BENCHMARK(BM_ColdStartToMainMenu)->Apply(WholeRuns);

POTIONSHOP_BENCH_MAIN()
