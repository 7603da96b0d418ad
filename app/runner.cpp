#include "runner.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/data/scene_file.h"
#include "engine/input/input.h"
#include "engine/input/pointer_targets.h"
#include "engine/platform/application.h"
#include "engine/platform/screen_capture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "frame_driver.h"
#include "registration.h"

namespace app {

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDragFrames = 10;  // moves between the press and the release of a drag
volatile std::sig_atomic_t g_interrupted = 0;

struct Platform {
    const char* name;
    RuntimePlatform value;
};
constexpr Platform kPlatforms[] = {
    {"android", RuntimePlatform::Android},       {"ios", RuntimePlatform::IPhonePlayer},
    {"linux", RuntimePlatform::LinuxPlayer},     {"windows", RuntimePlatform::WindowsPlayer},
    {"osx", RuntimePlatform::OSXPlayer},         {"editor", RuntimePlatform::LinuxEditor},
};

bool ParseNumber(const std::string& text, long& out) {
    try {
        size_t used = 0;
        out = std::stol(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// Prints the hierarchy of every loaded scene.
void Dump(std::ostream& out) {
    std::function<void(GameObject*, int)> walk = [&](GameObject* go, int depth) {
        out << std::string(static_cast<size_t>(depth) * 2, ' ') << go->Name() << (go->ActiveSelf() ? "" : " (inactive)");
        for (size_t i = 1; i < go->Components().size(); ++i) out << (i == 1 ? " [" : ", ") << go->Components()[i]->TypeName();
        if (go->Components().size() > 1) out << "]";
        if (auto* rect = dynamic_cast<RectTransform*>(go->GetTransform())) {
            // Screen pixels, to a hundredth: float noise would only blur the picture.
            Rect r = RectTransformUtility::ScreenRect(rect);
            auto round = [](float v) { return std::round(v * 100) / 100 + 0.0f; };
            out << " rect(" << round(r.x) << ", " << round(r.y) << ", " << round(r.width) << ", " << round(r.height) << ")";
        }
        out << "\n";
        for (Transform* t : go->GetTransform()->Children()) walk(t->GetGameObject(), depth + 1);
    };
    for (Scene* scene : SceneManager::LoadedScenes()) {
        out << "scene " << scene->Name() << (scene == SceneManager::GetActiveScene() ? " (active)" : "") << "\n";
        for (GameObject* root : scene->RootObjects()) walk(root, 1);
    }
}

// The object at "Root/Child/…" in any loaded scene, active or not.
GameObject* FindAnyObject(const std::string& path) {
    std::string root_name = path.substr(0, path.find('/'));
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : scene->RootObjects()) {
            if (root->Name() != root_name) continue;
            if (root_name.size() == path.size()) return root;
            if (Transform* t = root->GetTransform()->Find(path.substr(root_name.size() + 1))) return t->GetGameObject();
        }
    return nullptr;
}

// `resource PATH FILE` lines: the resource is served from FILE (relative to the script) for this run.
void ApplyResourceLines(const std::vector<std::string>& lines, const std::string& script) {
    std::filesystem::path dir = std::filesystem::path(script).parent_path();
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string cmd, path, file;
        if (!(in >> cmd) || cmd != "resource" || !(in >> path >> file)) continue;
        std::filesystem::path full = std::filesystem::path(file).is_absolute() ? std::filesystem::path(file) : dir / file;
        Resources::Redirect(path, full.string());
    }
}

std::string PrefValue(const std::string& key) {
    if (!Prefs::HasKey(key)) return "<none>";
    std::string s = Prefs::GetString(key, "\x01");
    if (s != "\x01") return s;
    int i = Prefs::GetInt(key, std::numeric_limits<int>::min());
    if (i != std::numeric_limits<int>::min()) return std::to_string(i);
    std::ostringstream f;
    f << Prefs::GetFloat(key, 0);
    return f.str();
}

// One script: a line at a time, each frame-consuming command spread over frames.
class Script {
public:
    Script(std::vector<std::string> lines, CaptureSink& log, FrameDriver& driver)
        : lines_(std::move(lines)), log_(log), driver_(driver) {}

    // Runs commands until one needs frames to pass. False when the script is over.
    bool Tick(int& exit_code) {
        if (frames_left_ > 0) {
            --frames_left_;
            return Feed();
        }
        if (wait_until_ >= 0) {
            if (Time::RealtimeSinceStartup() + 1e-4f < wait_until_) return Feed();
            wait_until_ = -1;
        }
        while (pc_ < lines_.size()) {
            std::string line = lines_[pc_++];
            if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            std::istringstream in(line);
            std::string cmd;
            if (!(in >> cmd)) continue;
            std::string rest;
            std::getline(in, rest);
            rest = Trim(rest);
            if (!Execute(cmd, rest, exit_code)) return false;
            if (frames_left_ > 0 || wait_until_ >= 0 || !schedule_.empty()) return Feed();
        }
        return false;
    }

private:
    static std::string Trim(const std::string& s) {
        size_t a = s.find_first_not_of(" \t\r");
        size_t b = s.find_last_not_of(" \t\r");
        return a == std::string::npos ? "" : s.substr(a, b - a + 1);
    }

    // Queues the input due before the coming frame.
    bool Feed() {
        if (!schedule_.empty()) {
            for (const InputEvent& e : schedule_.front()) driver_.Deliver(e);
            schedule_.pop_front();
        }
        return true;
    }

    // Input for the frame `offset` frames after the coming one.
    void At(size_t offset, const InputEvent& e) {
        if (schedule_.size() <= offset) schedule_.resize(offset + 1);
        schedule_[offset].push_back(e);
    }

    static InputEvent Pointer(InputEventType type, Vector2 at) { return {type, 0, at, KeyCode::None}; }

    static bool ParsePoint(const std::string& arg, Vector2& out) {
        std::istringstream in(arg);
        std::string extra;
        if (!(in >> out.x >> out.y) || (in >> extra)) return false;
        return true;
    }

    // The screen point that presses an object: the centre of its collider or UI rectangle.
    bool Locate(const std::string& cmd, const std::string& path, Vector2& out, int& exit_code) {
        GameObject* go = GameObject::Find(path);
        if (!go) return Fail(cmd + " " + path + ": no active object at that path", exit_code);
        auto at = PointerTargets::ScreenPointOf(go);
        if (!at)
            return Fail(cmd + " " + path + ": nothing on it can be pressed (no collider or UI rectangle, or no camera)",
                        exit_code);
        out = *at;
        return true;
    }

    // A press in the coming frame and its release in the next.
    void Tap(Vector2 at) {
        At(0, Pointer(InputEventType::PointerMove, at));
        At(0, Pointer(InputEventType::PointerDown, at));
        At(1, Pointer(InputEventType::PointerUp, at));
        frames_left_ = 1;
    }

    bool Hands(const std::string& cmd, const std::string& arg, int& exit_code) {
        Vector2 a, b;
        if (cmd == "tap") {
            if (!Locate(cmd, arg, a, exit_code)) return false;
            Tap(a);
        } else if (cmd == "tap-at" || cmd == "press" || cmd == "release") {
            if (!ParsePoint(arg, a)) return Fail(cmd + " needs X Y in screen pixels", exit_code);
            if (cmd == "tap-at") {
                Tap(a);
            } else {
                At(0, Pointer(InputEventType::PointerMove, a));
                At(0, Pointer(cmd == "press" ? InputEventType::PointerDown : InputEventType::PointerUp, a));
            }
        } else if (cmd == "drag") {
            std::istringstream in(arg);
            std::string from, to, extra;
            // Paths with spaces are written in double quotes.
            if (!(in >> std::quoted(from) >> std::quoted(to)) || (in >> extra))
                return Fail("drag needs OBJECT-PATH TO-OBJECT-PATH", exit_code);
            if (!Locate(cmd, from, a, exit_code) || !Locate(cmd, to, b, exit_code)) return false;
            At(0, Pointer(InputEventType::PointerMove, a));
            At(0, Pointer(InputEventType::PointerDown, a));
            for (int i = 1; i <= kDragFrames; ++i) {
                Vector2 step = Vector2::Lerp(a, b, static_cast<float>(i) / kDragFrames);
                At(static_cast<size_t>(i), Pointer(InputEventType::PointerMove, step));
            }
            At(kDragFrames + 1, Pointer(InputEventType::PointerUp, b));
            frames_left_ = kDragFrames + 1;
        } else {  // key
            KeyCode key = KeyCodeFromName(arg);
            if (key == KeyCode::None)
                return Fail("key " + arg + ": unknown key (back, escape, space, a..z, 0..9…)", exit_code);
            At(0, {InputEventType::KeyDown, 0, {}, key});
            At(1, {InputEventType::KeyUp, 0, {}, key});
            frames_left_ = 1;
        }
        return true;
    }

    bool Fail(const std::string& what, int& exit_code) {
        std::fprintf(stderr, "script line %zu: %s\n", pc_, what.c_str());
        exit_code = 1;
        return false;
    }

    bool Execute(const std::string& cmd, const std::string& arg, int& exit_code) {
        if (cmd == "wait") {
            float seconds = std::strtof(arg.c_str(), nullptr);
            wait_until_ = Time::RealtimeSinceStartup() + seconds;
            return true;
        }
        if (cmd == "frames") {
            long n = 0;
            if (!ParseNumber(arg, n) || n < 0) return Fail("frames needs a count", exit_code);
            frames_left_ = n;
            return true;
        }
        if (cmd == "quit") {
            Application::Quit();
            return false;
        }
        if (cmd == "dump") {
            Dump(std::cout);
            return true;
        }
        if (cmd == "expect") return Expect(arg, exit_code);
        if (cmd == "resource") return true;  // applied before the game boots
        if (cmd == "tap" || cmd == "tap-at" || cmd == "press" || cmd == "release" || cmd == "drag" || cmd == "key")
            return Hands(cmd, arg, exit_code);
        return Fail("unknown command '" + cmd + "'", exit_code);
    }

    bool Expect(const std::string& arg, int& exit_code) {
        std::istringstream in(arg);
        std::string what;
        in >> what;
        std::string rest;
        std::getline(in, rest);
        rest = Trim(rest);
        if (what == "scene") {
            Scene* active = SceneManager::GetActiveScene();
            std::string found = active ? active->Name() : "<none>";
            if (found != rest) return Fail("expect scene " + rest + ": found " + found, exit_code);
            return true;
        }
        if (what == "pref") {
            auto space = rest.find(' ');
            std::string key = rest.substr(0, space);
            std::string value = space == std::string::npos ? "" : Trim(rest.substr(space + 1));
            std::string found = PrefValue(key);
            if (found != value) return Fail("expect pref " + key + " " + value + ": found " + found, exit_code);
            return true;
        }
        if (what == "log") {
            if (!log_.Contains(rest)) return Fail("expect log \"" + rest + "\": not logged", exit_code);
            return true;
        }
        if (what == "active") {
            GameObject* go = GameObject::Find(rest);
            if (!go) return Fail("expect active " + rest + ": no active object at that path", exit_code);
            return true;
        }
        if (what == "inactive") {
            GameObject* go = FindAnyObject(rest);
            if (go && go->ActiveInHierarchy()) return Fail("expect inactive " + rest + ": it is active", exit_code);
            return true;
        }
        return Fail("unknown expectation '" + what + "'", exit_code);
    }

    std::vector<std::string> lines_;
    CaptureSink& log_;
    FrameDriver& driver_;
    size_t pc_ = 0;
    long frames_left_ = 0;
    float wait_until_ = -1;
    std::deque<std::vector<InputEvent>> schedule_;  // input per coming frame
};

// The virtual clock: every frame is 1/60 s, paced to the wall clock only when asked.
class HeadlessDriver : public FrameDriver {
public:
    explicit HeadlessDriver(bool realtime) : realtime_(realtime) {}
    float FrameSeconds() override { return kFrame; }
    void EndFrame() override {
        if (!realtime_) return;
        if (next_ == std::chrono::steady_clock::time_point{}) next_ = std::chrono::steady_clock::now();
        next_ += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next_);
    }

private:
    bool realtime_;
    std::chrono::steady_clock::time_point next_{};
};

bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h))
        return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        long n = 0;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--script" && value(v)) {
            out.script = v;
        } else if (a == "--data-dir" && value(v)) {
            out.data_dir = v;
        } else if (a == "--platform" && value(v)) {
            out.platform = v;
        } else if (a == "--seed" && value(v) && ParseNumber(v, n)) {
            out.seed = static_cast<int>(n);
        } else if (a == "--frames" && value(v) && ParseNumber(v, n) && n >= 0) {
            out.frames = n;
        } else if (a == "--screenshot" && value(v) && !v.empty()) {
            out.screenshot = v;
        } else if (a == "--window" && value(v) && ParseSize(v, out.window_width, out.window_height)) {
        } else {
            std::fprintf(
                stderr,
                "usage: potionshop [--headless] [--script FILE] [--seed N] [--data-dir DIR] [--frames N] "
                "[--screenshot FILE] [--window WIDTHxHEIGHT] [--platform android|ios|linux|windows|osx|editor]\n");
            return false;
        }
    }
    return true;
}

int RunHeadless(const Options& options) {
    HeadlessDriver driver(options.realtime);
    return Run(options, driver);
}

int Run(const Options& options, FrameDriver& driver) {
    StderrSink err;
    CaptureSink log;
    Debug::AddSink(&err);
    Debug::AddSink(&log);

    if (!options.data_dir.empty()) Application::SetDataDir(options.data_dir);
    if (!options.platform.empty()) {
        bool known = false;
        for (const auto& p : kPlatforms)
            if (options.platform == p.name) {
                Application::SetPlatform(p.value);
                known = true;
            }
        if (!known) {
            std::fprintf(stderr, "unknown platform '%s'\n", options.platform.c_str());
            return 2;
        }
    }
    Random::InitState(options.seed);
    Prefs::SetStorageFolder(Application::PersistentDataPath());

    std::vector<std::string> lines;
    if (!options.script.empty()) {
        std::ifstream in(options.script);
        if (!in) {
            std::fprintf(stderr, "cannot read script %s\n", options.script.c_str());
            return 2;
        }
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    ApplyResourceLines(lines, options.script);
    Script script(std::move(lines), log, driver);

    RegisterAll();
    driver.Install();
    SceneFile::InstallSceneSource();
    if (!SceneFile::LoadBuildList()) Debug::LogError("No build list at " + Application::DataPath() + "/scenes/build.json");
    Loop::Boot();

    std::signal(SIGINT, [](int) { g_interrupted = 1; });
    int exit_code = 0;
    bool scripted = !options.script.empty();
    bool captured = false;
    auto capture = [&] {
        if (options.screenshot.empty() || captured) return;
        captured = true;
        ScreenCapture::CaptureScreenshot(options.screenshot);
    };
    for (long frame = 0; !g_interrupted && !Application::IsQuitRequested(); ++frame) {
        if (options.frames >= 0 && frame >= options.frames) break;
        if (scripted && !script.Tick(exit_code)) break;
        if (!driver.BeginFrame()) break;
        Loop::Step(driver.FrameSeconds());
        // The last frame is captured before it is shown, as a person would see it.
        if (options.frames >= 0 && frame + 1 >= options.frames) capture();
        driver.EndFrame();
    }
    capture();
    driver.Shutdown();
    Loop::Quit();
    Prefs::Save();
    Debug::RemoveSink(&log);
    Debug::RemoveSink(&err);
    return exit_code;
}

}  // namespace app
