// The game killed hard: the child (child.h) plays the road of an order headless (orders 1 to 3:
// the back room, the laboratory, the rate-me dialogue, a missing ingredient won in a mini-game),
// and the process is killed with SIGKILL at seeded random moments. The game started again on the
// same data folder must find a consistent store: it parses, the money is at least what was saved,
// the order's status, cursor and customer are a set one of the road's saves wrote (the reference
// run records every save), and "main_db" holds every item. The runs go in parallel, each on a
// folder of its own.
//
// usage: kill_test POTIONSHOP CHILD_DRIVER
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "store.h"

namespace fs = std::filesystem;
using namespace whole;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kKills = 50;
constexpr int kParallel = 8;
constexpr unsigned kSeed = 32;
constexpr int kItems = 55;  // main_db's items, 1 to 55

constexpr const char* kOrders = "3";  // the road of an order: the third needs a mini-game

std::string g_game, g_child;

// Starts the game headless on `data`, its log into `log`; the child's pid.
pid_t Start(const std::string& bin, const fs::path& data, const fs::path& log, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {bin, "--headless", "--seed", "1", "--data-dir", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_t pid = ::fork();
    if (pid == 0) {
        // Only plain system calls between fork and exec: the parent has threads.
        int err = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int null = ::open("/dev/null", O_WRONLY);
        if (err < 0 || null < 0) ::_exit(3);
        ::dup2(err, 2);
        ::dup2(null, 1);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(3);
    }
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The money the log shows: every "ADD n" line, and those sure to be saved (a later line follows:
// the save comes right after the line, in the same frame).
struct Ledger {
    long long all = 0, saved = 0;
};
Ledger MoneyLogged(const std::string& log) {
    static const std::regex add(R"(ADD (-?\d+) MONEY)");
    Ledger ledger;
    std::istringstream lines(log);
    std::string line;
    long long pending = 0;
    bool have_pending = false;
    while (std::getline(lines, line)) {
        if (have_pending) ledger.saved += pending, have_pending = false;
        std::smatch m;
        if (std::regex_search(line, m, add)) {
            pending = std::stoll(m[1]);
            have_pending = true;
            ledger.all += pending;
        }
    }
    return ledger;
}

// Runs fn(i) for i in [0, count), kParallel at a time.
template <typename Fn>
void Parallel(size_t count, Fn fn) {
    for (size_t first = 0; first < count; first += kParallel) {
        std::vector<std::thread> batch;
        for (size_t i = first; i < std::min(count, first + kParallel); ++i) batch.emplace_back([&fn, i] { fn(i); });
        for (auto& th : batch) th.join();
    }
}

struct Trial {
    int index;
    double moment;  // seconds after the start
    fs::path data;
    std::string failure;
};

// What the uninterrupted road leaves: its length and the money it started from.
struct Reference {
    double seconds = 0;
    long long start_money = 0;
    std::set<Order> orders;
};

void Check(Trial& t, const Reference& ref) {
    auto fail = [&](const std::string& why) {
        if (t.failure.empty()) t.failure = why;
    };
    std::string log = ReadFile(t.data / "run.log");
    Ledger money = MoneyLogged(log);
    fs::path store_file = t.data / "prefs.json";

    // The store on disk is whole, whatever moment the kill came at.
    nlohmann::json store;
    bool stored = fs::exists(store_file);
    if (stored) {
        store = ReadStore(store_file);
        if (store.is_discarded()) return fail("the store left by the kill does not parse");
    }
    bool had_db = !Value(store, "main_db").is_null();
    if (!ref.orders.count(OrderOf(store)))
        return fail("status, cursor and customer " + nlohmann::json(OrderOf(store)).dump() +
                    " never were saved together");

    // The game starts again on it and finds nothing to repair.
    pid_t pid = Start(g_game, t.data, t.data / "restart.log", {"--frames", "30"});
    int code = Wait(pid);
    std::string restart = ReadFile(t.data / "restart.log");
    if (code != 0) return fail("the restart exited " + std::to_string(code));
    for (const char* kind : {"[E]", "[X]"})
        if (size_t at = restart.find(kind); at != std::string::npos)
            return fail("the restart logged " + restart.substr(at, restart.find('\n', at) - at));
    store = ReadStore(store_file);
    if (store.is_discarded()) return fail("the store after the restart does not parse");

    nlohmann::json balance = Value(store, "money");
    long long have = balance.is_number() ? balance.get<long long>() : ref.start_money;
    if (money.saved > 0 && have < ref.start_money + money.saved)
        return fail("money " + std::to_string(have) + " below the saved balance " +
                    std::to_string(ref.start_money + money.saved));
    if (stored && have > ref.start_money + money.all)
        return fail("money " + std::to_string(have) + " above every balance logged");

    nlohmann::json db = Value(store, "main_db");
    if (db.is_null()) return had_db ? fail("main_db lost in the restart") : void();
    if (!db.is_string()) return fail("main_db is not a text");
    nlohmann::json record = nlohmann::json::parse(db.get<std::string>(), nullptr, false);
    if (record.is_discarded() || !record.contains("Items")) return fail("main_db does not parse");
    std::vector<bool> seen(kItems + 1, false);
    for (auto& item : record["Items"])
        if (item.contains("name") && item["name"].is_number_integer()) {
            int name = item["name"].get<int>();
            if (name >= 1 && name <= kItems) seen[name] = true;
        }
    for (int i = 1; i <= kItems; ++i)
        if (!seen[i]) return fail("main_db lacks item " + std::to_string(i));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kill_test POTIONSHOP CHILD_DRIVER\n");
        return 2;
    }
    g_game = argv[1];
    g_child = argv[2];
    fs::path root = fs::temp_directory_path() / ("potionshop-kills-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);

    // The road played whole once: how long it lasts, and the money it starts from.
    Reference ref;
    {
        fs::path data = root / "whole";
        fs::create_directories(data);
        auto start = Clock::now();
        int code = Wait(Start(g_child, data, data / "run.log", {"--orders", kOrders, "--saves", (data / "saves").string()}));
        ref.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (code != 0) {
            std::fprintf(stderr, "the road itself fails (exit %d):\n%s", code, ReadFile(data / "run.log").c_str());
            return 1;
        }
        nlohmann::json store = ReadStore(data / "prefs.json");
        nlohmann::json money = Value(store, "money");
        ref.start_money = (money.is_number() ? money.get<long long>() : 0) - MoneyLogged(ReadFile(data / "run.log")).all;
    }

    std::istringstream saves(ReadFile(root / "whole" / "saves"));
    for (std::string line; std::getline(saves, line);)
        ref.orders.insert(nlohmann::json::parse(line).get<Order>());
    ref.orders.insert(OrderOf(nlohmann::json()));  // killed before the first save

    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> when(0.0, ref.seconds);
    std::vector<Trial> trials;
    for (int i = 0; i < kKills; ++i) trials.push_back({i, when(random), root / std::to_string(i), ""});

    auto start = Clock::now();
    Parallel(trials.size(), [&](size_t i) {
        Trial& t = trials[i];
        fs::create_directories(t.data);
        pid_t pid = Start(g_child, t.data, t.data / "run.log", {"--orders", kOrders});
        std::this_thread::sleep_for(std::chrono::duration<double>(t.moment));
        ::kill(pid, SIGKILL);
        Wait(pid);
        Check(t, ref);
    });
    double total = std::chrono::duration<double>(Clock::now() - start).count();

    int failed = 0;
    for (auto& t : trials)
        if (!t.failure.empty()) {
            ++failed;
            std::fprintf(stderr, "kill %d at %.3f s: %s (folder %s)\n", t.index, t.moment, t.failure.c_str(),
                         t.data.c_str());
        }
    std::printf("%d kills over a %.2f s road (%zu saved orders), %d consistent, %.1f s in all\n", kKills,
                ref.seconds, ref.orders.size(), kKills - failed, total);
    if (failed == 0) fs::remove_all(root);
    return failed == 0 ? 0 : 1;
}
