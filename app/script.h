#pragma once
// The runner's script language. A script is read and checked whole before the game boots: every
// line takes its arguments whole, and a malformed one is refused with its line number, so a typo
// on the last line does not surface after minutes of play. The lines are one table (script.cpp:
// name, arguments, help, reader), from which the reader, `--help` and the README's list come.
//
// Arguments are separated by spaces; one in double quotes may hold spaces (\" and \\ inside).
// The last argument of a path or text line is the rest of the line, so it needs no quotes; a
// rest that is one quoted argument is unquoted. `#` outside quotes starts a comment.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "engine/input/input.h"
#include "hands.h"
#include "usage.h"

namespace app {

class FrameDriver;
class LogTail;

// What a script sets up before the game boots.
struct ScriptSetup {
    struct Resource {
        std::string path;  // the resource path ("ProjectSettings", "scenes/Shop")
        std::string file;  // the file serving it
    };
    std::vector<Resource> resources;
    std::string prefs;  // the store the run starts from a copy of; empty: the data folder's own
};

class Script {
public:
    // Reads a script's text; `folder` is where the files its lines name are looked up. False with
    // "script line N: …" in `error` for the first malformed line (of an included script:
    // "script line N: include: FILE line M: …").
    bool Parse(const std::string& text, const std::string& folder, std::string& error);
    const ScriptSetup& Setup() const { return setup_; }

    // Runs lines until one needs frames to pass, then hands the coming frame's input to the
    // driver. False when the script is over: it ran out, quit, or a line failed (then `exit_code`
    // is 1 and the line's number and what was found are on stderr).
    bool Tick(FrameDriver& driver, const LogTail& log, int& exit_code);

    // The lines in table order, for `--help`.
    static std::vector<UsageRow> Usage();

private:
    friend struct ScriptLines;                  // the table of lines, in script.cpp
    using Step = std::function<bool(Script&)>;  // false: stop (quit, or a failure through Fail)
    struct Line {
        size_t number;
        std::string where;  // for a line of an included script: "FILE line N"
        Step run;
    };

    // ---- for the lines ----
    bool Fail(const std::string& what);
    void Tap(engine::Vector2 at);
    void Drag(engine::Vector2 from, engine::Vector2 to);
    // Where the object can be pressed; with `or_position`, an object that cannot be pressed gives
    // where it is on the screen.
    bool Locate(const std::string& path, bool or_position, engine::Vector2& out);
    // Hands the coming frame its input and counts it off.
    bool NextFrame();
    // Lets frames pass until `done` answers true (it may schedule input), or fails with `why`
    // once `seconds` of game time went by.
    void Until(std::function<bool(Script&)> done, double seconds, std::string why);

    // Reads the lines of `text` into the script; `where` names an included file ("FILE"), empty
    // for the script itself.
    bool ParseLines(const std::string& text, const std::string& folder, const std::string& where, std::string& error);

    ScriptSetup setup_;
    std::vector<Line> lines_;
    size_t pc_ = 0;
    size_t line_number_ = 0;  // of the line being read or run (for an included line, its include's)
    std::string where_;       // of the included line being read or run; empty for the script's own
    int includes_ = 0;        // open includes while reading
    bool failed_ = false;
    long frames_left_ = 0;  // frames to run before the next line
    double wait_until_ = -1;
    std::function<bool(Script&)> until_;  // with its deadline and what a miss means
    double until_deadline_ = 0;
    std::string until_why_;
    Hands hands_;                    // input of the coming frames
    FrameDriver* driver_ = nullptr;  // while ticking
    const LogTail* log_ = nullptr;
};

}  // namespace app
