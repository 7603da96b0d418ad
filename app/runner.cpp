/*
 * Carries a run from its options to its exit code: it reads the script, prepares the data folder
 * and preferences, boots the game, steps frames until something ends the run, then captures, quits
 * and saves. Each frame passes through the script, the driver's input, the engine step and the
 * driver's output, in that order. The set-up order matters, because preferences, served resources
 * and the start scene must be in place before the first scene loads. Small scope objects take log
 * sinks and redirected resources away again on every return path.
 */
#include "runner.h"

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "engine/core/debug.h"
#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/data/scene_file.h"
#include "engine/platform/application.h"
#include "engine/platform/screen_capture.h"
#include "frame_driver.h"
#include "framework/scenes/scene_loader_base.h"
#include "log_tail.h"
#include "registration.h"
#include "script.h"

namespace app {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Set by the signal handler and polled by the frame loop; this type is one a handler may write to.
volatile std::sig_atomic_t g_interrupted = 0;

// Keeps a sink registered for the length of a scope. The sink must be declared before this object,
// so that it is destroyed after it has been removed.
class ScopedSink {
public:
    explicit ScopedSink(LogSink* sink) : sink_(sink) { Debug::AddSink(sink_); }
    ~ScopedSink() { Debug::RemoveSink(sink_); }
    ScopedSink(const ScopedSink&) = delete;
    ScopedSink& operator=(const ScopedSink&) = delete;

private:
    LogSink* sink_;
};

// The script's resources are served for this run only.
class ServedResources {
public:
    explicit ServedResources(const std::vector<ScriptSetup::Resource>& resources) : resources_(resources) {
        for (const auto& r : resources_) Resources::Redirect(r.path, r.file);
    }
    ~ServedResources() {
        // An empty file name takes the redirection of that path back.
        for (const auto& r : resources_) Resources::Redirect(r.path, "");
    }
    ServedResources(const ServedResources&) = delete;
    ServedResources& operator=(const ServedResources&) = delete;

private:
    // Only a reference is held, so the script that owns the list must outlive this object; Run
    // declares the script first.
    const std::vector<ScriptSetup::Resource>& resources_;
};

int Refuse(const std::string& why) {
    std::fprintf(stderr, "potionshop: %s\n", why.c_str());
    return 2;
}

// 0, or the exit code with the message given.
int LoadScript(const std::string& file, Script& script) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return Refuse("the script " + file + " is a folder");
    std::string text;
    if (!fs::is_regular_file(file, ec) || !Resources::ReadFile(file, text))
        return Refuse("cannot read the script " + file);
    std::string error;
    // A malformed script gives 1, while one that cannot be read gives 2. The parser's message
    // already names the line, so it is printed as it is.
    if (!script.Parse(text, fs::path(file).parent_path().string(), error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}

// The store is copied over the data folder's, so the run never writes into the file it names.
bool StartFromStore(const std::string& file) {
    std::error_code ec;
    fs::copy_file(file, Prefs::StorePath(), fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "potionshop: cannot copy the preference store %s: %s\n", file.c_str(),
                     ec.message().c_str());
        return false;
    }
    // Setting the same folder again makes the preferences read the copied file in place of what
    // they had loaded before.
    Prefs::SetStorageFolder(Prefs::StorageFolder());  // reload
    return true;
}

// Written beside the target and moved over it: a capture that fails leaves no half-written file
// and no older picture passing for this one.
bool SaveScreenshot(const std::string& path) {
    fs::path partial = path + ".partial";
    std::error_code ec;
    // A partial file left by an earlier run would otherwise pass the check below when this capture
    // writes nothing.
    fs::remove(partial, ec);
    ScreenCapture::CaptureScreenshot(partial.string());
    // The capture call's outcome is judged by its file: it must exist, hold at least one byte and
    // have a readable size.
    if (fs::is_regular_file(partial, ec) && fs::file_size(partial, ec) > 0 && !ec) {
        fs::rename(partial, path, ec);
        if (!ec) return true;
    }
    fs::remove(partial, ec);
    std::fprintf(stderr, "potionshop: cannot write the screenshot %s\n", path.c_str());
    return false;
}

// A picture of every scene that stays active for a second: its fade is over by then.
class SceneShots {
public:
    explicit SceneShots(const std::string& folder) : folder_(folder) {}

    void AfterFrame() {
        if (folder_.empty()) return;
        Scene* active = SceneManager::GetActiveScene();
        std::string name = active ? active->Name() : "";
        // A change of name restarts the count, so a scene that is left within a second gets no
        // picture.
        if (name != scene_) {
            scene_ = name;
            frames_ = 0;
            return;
        }
        // The count runs on past 60, which gives one picture for each stay in a scene. Testing for
        // equality is what prevents a picture on every later frame.
        if (++frames_ != kShotFrames || name.empty()) return;
        // Numbers follow the pictures taken, not the scenes entered; they are padded to two
        // digits, so 3 becomes "03" and 12 stays "12".
        std::string number = std::to_string(++taken_);
        if (number.size() < 2) number.insert(0, "0");
        ScreenCapture::CaptureScreenshot((fs::path(folder_) / (number + "-" + name + ".png")).string());
    }

private:
    static constexpr int kShotFrames = 60;
    std::string folder_;
    std::string scene_;
    int frames_ = 0;
    int taken_ = 0;
};

}  // namespace

std::string HelpText() {
    return "usage: potionshop [OPTION]...\n" + FormatUsage(OptionsUsage()) +
           "\nscript lines (# starts a comment; quote an argument that holds spaces; a FILE is beside the script):\n" +
           FormatUsage(Script::Usage()) + "\n`expect log` looks through the last " + std::to_string(kLogLines) +
           " lines logged.\n"
           "Exit codes: 0 the run went as the script says; 1 a script line is malformed or failed, or the\n"
           "preference store or the screenshot cannot be written; 2 a bad command line, a script that\n"
           "cannot be read, or a data folder that cannot be made.\n";
}

// The script is parsed before anything else is touched, so a malformed one ends the run with no
// folder, preference or engine state changed. Without a script the set-up is empty, and the steps
// that use it do nothing.
int Run(const Options& options, FrameDriver& driver) {
    Script script;
    bool scripted = !options.script.empty();
    if (scripted)
        if (int code = LoadScript(options.script, script)) return code;

    StderrSink err;
    LogTail log(options.log_lines);
    ScopedSink err_sink(&err);
    ScopedSink log_sink(&log);

    if (!options.data_dir.empty()) Application::SetDataDir(options.data_dir);
    if (options.platform) Application::SetPlatform(*options.platform);
    std::string data = Application::PersistentDataPath();
    std::error_code ec;
    if (!fs::is_directory(data, ec)) return Refuse("cannot make the data folder " + data);
    Random::InitState(options.seed);
    Prefs::SetStorageFolder(data);
    // The storage folder must be set by now, because the store is copied to the path that follows
    // from it.
    if (!script.Setup().prefs.empty() && !StartFromStore(script.Setup().prefs)) return 1;
    ServedResources served(script.Setup().resources);
    QLM::SceneLoaderBase::SetStartScene(options.first_scene);

    RegisterAll();
    // The driver may read the game's settings here, which needs the modules registered.
    driver.Install();
    SceneFile::InstallSceneSource();
    if (!SceneFile::LoadBuildList())
        Debug::LogError("No build list (the resource scenes/build) in " + Application::DataPath());
    Loop::Boot();

    std::signal(SIGINT, [](int) { g_interrupted = 1; });
    int exit_code = 0;
    bool captured = false;
    auto capture = [&] {
        // The flag is set before the attempt, so a failed capture is reported once and not tried
        // again after the loop.
        if (options.screenshot.empty() || captured) return;
        captured = true;
        if (!SaveScreenshot(options.screenshot) && exit_code == 0) exit_code = 1;
    };
    SceneShots shots(options.scene_shots);
    for (long frame = 0; !g_interrupted && !Application::IsQuitRequested(); ++frame) {
        // With a limit of 0 no frame is stepped at all; with 100, frames 0 to 99 run and the
        // capture falls in frame 99.
        if (options.frames >= 0 && frame >= options.frames) break;
        // The script goes first so that the events it delivers are in place for this frame's step.
        // When it ends the run, that frame is not stepped.
        if (scripted && !script.Tick(driver, log, exit_code)) break;
        if (!driver.BeginFrame()) break;
        Loop::Step(driver.FrameSeconds());
        shots.AfterFrame();
        // The last frame is captured before it is shown, as a person would see it.
        if (options.frames >= 0 && frame + 1 >= options.frames) capture();
        driver.EndFrame();
    }
    // Covers the runs whose last frame was not known beforehand: the script ended, the game quit
    // or the window closed.
    capture();
    driver.Shutdown();
    Loop::Quit();
    // The start scene outlives this call, so it is cleared for a later run in the same process.
    QLM::SceneLoaderBase::SetStartScene("");
    // An unchanged count after Save is how a failed write shows. Saving after Loop::Quit also
    // keeps what the game stores while quitting.
    int saves = Prefs::SaveCount();
    Prefs::Save();
    if (Prefs::SaveCount() == saves) {
        std::fprintf(stderr, "potionshop: cannot save the preference store %s\n", Prefs::StorePath().c_str());
        if (exit_code == 0) exit_code = 1;
    }
    return exit_code;
}

}  // namespace app
