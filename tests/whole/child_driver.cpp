// The child's driver: the game run headless as the game runs, played by the child (child.h).
//
//   child_driver --orders N [--saves FILE] [GAME OPTIONS]
//       plays until N orders are served. With --saves, every distinct set of status, cursor and
//       customer a save wrote goes into FILE, a JSON array a line (the kill test's reference).
//   child_driver --soak N
//       plays 2 N orders from a fresh data folder of its own and compares what the process holds
//       after order N and after order 2 N: the resident memory within 10 % (not under the
//       sanitizers, whose quarantine grows on its own), and, when N is a whole number of 46-order
//       cycles (both samples then fall on the same customer), the same game objects in the
//       scenes, loaded scenes and live tweens. Nothing may be logged as an error.
//
// Every served order prints a line: order, resident kilobytes, game objects in the scenes, live
// engine objects (cached assets too), scenes, tweens and errors logged so far. Exit 0 when the orders were served (and
// the soak held), 1 otherwise.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "child.h"
#include "engine/core/debug.h"
#include "engine/data/prefs.h"
#include "game/data/potion_manager.h"
#include "headless_driver.h"
#include "options.h"
#include "runner.h"
#include "store.h"

namespace fs = std::filesystem;

namespace {

#if defined(POTIONSHOP_SANITIZE)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
constexpr double kMemoryDrift = 0.10;

class ErrorCount : public engine::LogSink {
public:
    void Write(const engine::LogEntry& entry) override {
        count += entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception;
    }
    int count = 0;
};

class ChildDriver : public app::HeadlessDriver {
public:
    ChildDriver(int orders, std::string saves) : HeadlessDriver(false), child_(orders), saves_file_(std::move(saves)) {}

    void Install() override {
        if (saves_file_.empty()) return;
        engine::Prefs::SetSaveObserver(
            [this](const std::string& path) { saves_.insert(whole::OrderOf(whole::ReadStore(path))); });
    }
    bool BeginFrame() override { return child_.Frame(*this); }
    void Shutdown() override {
        engine::Prefs::SetSaveObserver(nullptr);
        if (saves_file_.empty()) return;
        std::ofstream out(saves_file_);
        for (const whole::Order& order : saves_) out << nlohmann::json(order).dump() << "\n";
    }

    whole::Child& Child() { return child_; }

private:
    whole::Child child_;
    std::string saves_file_;
    std::set<whole::Order> saves_;
};

int Usage() {
    std::fprintf(stderr, "usage: child_driver --orders N [--saves FILE] [GAME OPTIONS] | --soak N\n");
    return 2;
}

bool Same(const whole::Sample& a, const whole::Sample& b) {
    return a.objects == b.objects && a.scenes == b.scenes && a.tweens == b.tweens;
}

}  // namespace

int main(int argc, char** argv) {
    int orders = 0, soak = 0;
    std::string saves;
    std::vector<char*> game_args = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool valued = arg == "--orders" || arg == "--soak" || arg == "--saves";
        if (valued && i + 1 >= argc) return Usage();
        if (arg == "--orders")
            orders = std::atoi(argv[++i]);
        else if (arg == "--soak")
            soak = std::atoi(argv[++i]);
        else if (arg == "--saves")
            saves = argv[++i];
        else
            game_args.push_back(argv[i]);
    }
    if ((orders > 0) == (soak > 0)) return Usage();

    app::Options options;
    std::string error;
    if (!app::ParseOptions(static_cast<int>(game_args.size()), game_args.data(), options, error)) {
        std::fprintf(stderr, "child_driver: %s\n", error.c_str());
        return 2;
    }
    options.headless = true;
    fs::path own_folder;
    if (soak > 0) {
        orders = 2 * soak;
        own_folder = fs::temp_directory_path() / ("potionshop-soak-" + std::to_string(::getpid()));
        fs::remove_all(own_folder);
        fs::create_directories(own_folder);
        options.data_dir = own_folder.string();
        options.seed = 1;
    }

    ErrorCount errors;
    engine::Debug::AddSink(&errors);
    ChildDriver driver(orders, saves);
    std::vector<whole::Sample> samples;
    driver.Child().on_sample = [&](const whole::Sample& s) {
        samples.push_back(s);
        std::printf("order %d rss_kb %ld objects %d engine_objects %d scenes %d tweens %d errors %d\n", s.order,
                    s.rss_kb, s.objects, s.engine_objects, s.scenes, s.tweens, errors.count);
        std::fflush(stdout);
    };
    int code = app::Run(options, driver);
    engine::Debug::RemoveSink(&errors);
    if (!own_folder.empty()) fs::remove_all(own_folder);

    if (!driver.Child().Stuck().empty()) {
        std::fprintf(stderr, "child_driver: stuck after %d orders: %s\n", driver.Child().Served(),
                     driver.Child().Stuck().c_str());
        return 1;
    }
    std::printf("served %d orders; mini-games won %d, lost %d\n", driver.Child().Served(), driver.Child().GamesWon(),
                driver.Child().GamesLost());
    if (code != 0) return code;
    if (driver.Child().Served() < orders) {
        std::fprintf(stderr, "child_driver: the game ended after %d of %d orders\n", driver.Child().Served(), orders);
        return 1;
    }
    if (soak == 0) return 0;

    bool held = true;
    auto fail = [&held](const std::string& why) {
        std::fprintf(stderr, "soak: %s\n", why.c_str());
        held = false;
    };
    auto after = [&samples](int order) {
        for (const whole::Sample& s : samples)
            if (s.order == order) return &s;
        return static_cast<const whole::Sample*>(nullptr);
    };
    if (!after(soak) || !after(orders)) {
        fail("no sample after order " + std::to_string(soak) + " or " + std::to_string(orders));
        return 1;
    }
    const whole::Sample& first = *after(soak);
    const whole::Sample& second = *after(orders);
    double drift = first.rss_kb ? static_cast<double>(second.rss_kb - first.rss_kb) / first.rss_kb : 0;
    std::printf(
        "soak: after order %d and %d: rss %ld -> %ld kB (%+.1f %%), objects %d -> %d, scenes %d -> %d, "
        "tweens %d -> %d, errors %d\n",
        first.order, second.order, first.rss_kb, second.rss_kb, drift * 100, first.objects, second.objects,
        first.scenes, second.scenes, first.tweens, second.tweens, errors.count);
    bool same_place = soak % game::PotionManager::kOrderCount == 0;
    if (same_place && !Same(first, second)) fail("the game objects, scenes or tweens differ between the cycles");
    if (!kSanitized && (drift > kMemoryDrift || drift < -kMemoryDrift)) fail("resident memory drifted over 10 %");
    if (errors.count > 0) fail(std::to_string(errors.count) + " errors logged");
    return held ? 0 : 1;
}
