/*
 * Reads a scenario text into a list of steps and plays them against the running game. Parsing
 * looks each line up in one table whose reader checks the arguments and then either adds a step or
 * changes the set-up, so malformed lines are refused before the game boots. Tick runs once a
 * frame, ahead of the engine step, and executes steps until one needs time to pass. Pending time
 * is kept in a frame count, a wait deadline, a condition to poll and the hands' schedule. A step
 * returns false to end the run, and the failure flag tells a failed check from a plain quit.
 */
#include "script.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <sstream>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/data/hierarchy_dump.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/platform/ads_sdk.h"
#include "engine/platform/application.h"
#include "engine/simulator_ui/ads_overlay.h"
#include "engine/ui/text.h"
#include "frame_driver.h"
#include "hands.h"
#include "log_tail.h"
#include "whole_number.h"

namespace app {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double kLongestWait = 3600;     // seconds: a longer wait is a typo, not a scenario
constexpr long kMostFrames = 3600L * 60;  // an hour of frames
// The scale is compared as a floating-point number, so an exact match is not asked for.
constexpr double kTimeScaleTolerance = 0.001;
constexpr int kDeepestInclude = 8;                                // deeper is a script that includes itself
constexpr double kLongestAd = 60;                                 // seconds an ad may stay up once `close-ad` runs
constexpr float kCoordinate = std::numeric_limits<float>::max();  // what a number line can hold

// The carriage return counts as a blank, so files with Windows line ends read the same. A text of
// blanks alone gives an empty string.
std::string Trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string_view::npos ? "" : std::string(s.substr(a, b - a + 1));
}

// The line without its comment; false when a quote is left open.
bool StripComment(std::string_view line, std::string& out) {
    // A '#' inside quotes is kept: `tap "Shelf #2" # first` becomes `tap "Shelf #2"`.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Steps over the escaped character, so that \" does not end the quoted stretch. Outside
        // quotes a backslash has no special meaning.
        if (quoted && c == '\\' && i + 1 < line.size()) {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted) {
            line = line.substr(0, i);
            break;
        }
    }
    out = Trim(line);
    return !quoted;
}

// The arguments of one line, read from the front; each reader names what it wanted when it fails.
class Args {
public:
    // The text is viewed, not copied, so it must outlive this object.
    explicit Args(std::string_view text) : rest_(text) {}

    // One argument: a run of non-spaces, or a quoted text.
    bool Word(std::string& out, std::string_view what) {
        Skip();
        if (rest_.empty()) return Refuse("needs " + std::string(what));
        if (rest_.front() != '"') {
            size_t end = rest_.find_first_of(" \t");
            out = std::string(rest_.substr(0, end));
            rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end);
            return true;
        }
        out.clear();
        for (size_t i = 1; i < rest_.size(); ++i) {
            char c = rest_[i];
            if (c == '\\' && i + 1 < rest_.size()) {
                // A backslash gives the next character as it is: "a\"b" reads as a"b.
                out += rest_[++i];
            } else if (c == '"') {
                rest_.remove_prefix(i + 1);
                // Without this check `"Shop"Door` would fall apart into two arguments with no sign
                // of the slip.
                if (!rest_.empty() && rest_.front() != ' ' && rest_.front() != '\t')
                    return Refuse("a space must follow the closing quote of " + std::string(what));
                return true;
            } else {
                out += c;
            }
        }
        return Refuse("the quote of " + std::string(what) + " is not closed");
    }

    // The rest of the line; one quoted argument is unquoted.
    bool Rest(std::string& out, std::string_view what) {
        Skip();
        if (rest_.empty()) return Refuse("needs " + std::string(what));
        if (rest_.front() == '"') {
            // Tried on a separate reader, so that a failed attempt leaves this one's position and
            // error alone. `"two words"` loses its quotes, whereas `"one" and two` has text after
            // the closing quote and is kept whole, quotes included.
            Args quoted(rest_);
            std::string text;
            if (quoted.Word(text, what) && quoted.End()) {
                out = text;
                rest_ = {};
                return true;
            }
        }
        out = Trim(rest_);
        rest_ = {};
        return true;
    }

    // Reads one word as a number within the bounds. kCoordinate as a bound stands for no limit,
    // and the refusal then leaves that bound out: 0 to 3600 reads "from 0 to 3600", and a lower
    // bound alone reads "from 0".
    bool Number(double& out, std::string_view what, double min, double max) {
        std::string word;
        if (!Word(word, what)) return false;
        auto n = WholeNumber(word, min, max);
        if (!n) {
            std::ostringstream why;
            why << what << " must be a number";
            if (max < kCoordinate)
                why << " from " << min << " to " << max;
            else if (min > -kCoordinate)
                why << " from " << min;
            why << ", not '" << word << "'";
            return Refuse(why.str());
        }
        out = *n;
        return true;
    }

    // The bound must fit a long, since the value is narrowed to one after the check.
    bool Count(long& out, std::string_view what, long max) {
        std::string word;
        if (!Word(word, what)) return false;
        auto n = WholeInteger(word, 0, max);
        if (!n)
            return Refuse(std::string(what) + " must be a whole number from 0 to " + std::to_string(max) + ", not '" +
                          word + "'");
        out = static_cast<long>(*n);
        return true;
    }

    // Both numbers are bounded by the largest float, so the conversions stay in range. `out` is
    // set only when both have been read.
    bool Point(Vector2& out, std::string_view x, std::string_view y) {
        double a = 0, b = 0;
        if (!Number(a, x, -kCoordinate, kCoordinate) || !Number(b, y, -kCoordinate, kCoordinate)) return false;
        out = Vector2(static_cast<float>(a), static_cast<float>(b));
        return true;
    }

    // Nothing is left on the line.
    bool End() {
        Skip();
        return rest_.empty() || Refuse("unexpected '" + std::string(rest_) + "'");
    }

    // The first reason is kept, because later ones tend to follow from it. The result is false, so
    // a reader can refuse and return in one expression.
    bool Refuse(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }
    const std::string& Error() const { return error_; }

private:
    void Skip() {
        while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t')) rest_.remove_prefix(1);
    }

    std::string_view rest_;
    std::string error_;
};

// Gives a preference as text whatever type it was stored as, by asking for each type with an
// unlikely default and moving on when that default comes back. A stored whole number 5 gives "5"
// and a float 0.5 gives "0.5". Floats print with the stream's usual six significant digits, so
// 0.1234567 must be expected as "0.123457".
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

// Why a name cannot be a file of the data folder (it must be relative and not climb out of it);
// null when it can.
const char* NotInDataFolder(const std::string& name) {
    // Any ".." part is refused, even in "a/../b", which would stay inside the folder. An empty
    // name and an absolute path are refused too.
    fs::path p(name);
    bool inside = !p.empty() && p.is_relative();
    for (const fs::path& part : p)
        if (part == "..") inside = false;
    return inside ? nullptr : "must be a relative name inside the data folder";
}

}  // namespace

// The table of lines. Each reader takes the line's arguments whole and adds the step that runs
// it (or, for the lines that set the run up, changes the setup).
struct ScriptLines {
    using Read = bool (*)(Args& in, Script& script, const fs::path& folder);
    // One row of the script language. The parser matches `name`, prints `arguments` when it
    // refuses a line, and calls `read`; the help text is built from the same row.
    struct Line {
        std::string_view name;  // one word, or "expect WHAT"
        std::string_view arguments;
        std::string_view help;
        Read read;
    };

    // The step takes along the position ParseLines recorded just before calling the reader, so a
    // failure at run time can still name its source line.
    static void Add(Script& script, Script::Step step) {
        script.lines_.push_back({script.line_number_, script.where_, std::move(step)});
    }

    // A file the line names, beside the script; it must be there.
    static bool Beside(Args& in, const fs::path& folder, const std::string& file, std::string& out) {
        // The full path is worked out before `out` is written, which lets callers pass the same
        // string as `file` and `out`.
        fs::path full = fs::path(file).is_absolute() ? fs::path(file) : folder / file;
        std::error_code ec;
        if (!fs::is_regular_file(full, ec)) return in.Refuse("no file " + full.string());
        out = full.string();
        return true;
    }

    // The move comes first, so the pointer is already at the spot when it goes down or up. No
    // frame count is set: the queued events keep the hands busy, and that alone makes Tick let one
    // frame pass.
    static bool PointerLine(Args& in, Script& script, InputEventType type) {
        Vector2 at;
        if (!in.Point(at, "X", "Y") || !in.End()) return false;
        Add(script, [type, at](Script& s) {
            s.hands_.At(0, PointerEvent(InputEventType::PointerMove, at));
            s.hands_.At(0, PointerEvent(type, at));
            return true;
        });
        return true;
    }

    // A line of one argument, the rest of the line, which its step checks.
    using CheckText = bool (*)(Script& s, const std::string& text);
    // The check is a plain function pointer, so the lambdas given to it capture nothing; the text
    // is stored in the step and passed in when it runs.
    static bool TextLine(Args& in, Script& script, std::string_view what, CheckText check) {
        std::string text;
        if (!in.Rest(text, what)) return false;
        Add(script, [check, text](Script& s) { return check(s, text); });
        return true;
    }
    // A line of a word and the rest of the line.
    using CheckPair = bool (*)(Script& s, const std::string& word, const std::string& text);
    // `refuse_word`, when given, says why the word cannot be taken (null when it can).
    static bool PairLine(Args& in, Script& script, std::string_view word_what, std::string_view text_what,
                         CheckPair check, const char* (*refuse_word)(const std::string& word) = nullptr) {
        std::string word, text;
        if (!in.Word(word, word_what) || !in.Rest(text, text_what)) return false;
        // The word is judged while parsing, so a bad one stops the script before the game boots.
        if (const char* why = refuse_word ? refuse_word(word) : nullptr)
            return in.Refuse(std::string(word_what) + " " + why);
        Add(script, [check, word, text](Script& s) { return check(s, word, text); });
        return true;
    }

    static const std::vector<Line>& Table();
};

const std::vector<ScriptLines::Line>& ScriptLines::Table() {
    // Built once, on first use, and shared by the parser and the usage text.
    static const std::vector<Line> table = {
        // ---- time ----
        {"wait", "SECONDS", "let SECONDS of game time pass (0 to 3600)",
         [](Args& in, Script& script, const fs::path&) {
             double seconds = 0;
             if (!in.Number(seconds, "SECONDS", 0, kLongestWait) || !in.End()) return false;
             Add(script, [seconds](Script& s) {
                 // The deadline is taken when the step runs, not when the line is read; Tick
                 // compares it with the same clock.
                 s.wait_until_ = Time::RealtimeSinceStartup() + seconds;
                 return true;
             });
             return true;
         }},
        {"frames", "N", "let N frames pass (0 to 216000, an hour)",
         [](Args& in, Script& script, const fs::path&) {
             long n = 0;
             if (!in.Count(n, "N", kMostFrames) || !in.End()) return false;
             Add(script, [n](Script& s) {
                 // Each NextFrame takes one off the count, so 3 lets three frames pass before the
                 // following line runs. With 0 the following line runs in the same frame.
                 s.frames_left_ = n;
                 return true;
             });
             return true;
         }},
        {"quit", "", "end the run (the game quits as a player's would)",
         [](Args& in, Script& script, const fs::path&) {
             if (!in.End()) return false;
             Add(script, [](Script&) {
                 Application::Quit();
                 // False without a recorded failure ends the script and leaves the exit code as it
                 // was.
                 return false;
             });
             return true;
         }},
        // ---- set-up, before the game boots ----
        {"resource", "PATH FILE", "serve the resource PATH (ProjectSettings, scenes/NAME, scenes/build…) from FILE",
         [](Args& in, Script& script, const fs::path& folder) {
             std::string path, file;
             if (!in.Word(path, "PATH") || !in.Word(file, "FILE") || !in.End() || !Beside(in, folder, file, file))
                 return false;
             // This goes into the set-up and not the list of steps, so the resource is served from
             // boot wherever the line stands in the script.
             script.setup_.resources.push_back({path, file});
             return true;
         }},
        {"prefs", "FILE", "start from a copy of the preference store FILE (before any line that runs)",
         [](Args& in, Script& script, const fs::path& folder) {
             std::string file;
             if (!in.Word(file, "FILE") || !in.End()) return false;
             // Steps of included files land in the same list, so a `prefs` line in an included
             // file is held to the same order and to the same single store.
             if (!script.lines_.empty()) return in.Refuse("must come before the first line that runs");
             if (!script.setup_.prefs.empty()) return in.Refuse("the store is given twice");
             return Beside(in, folder, file, script.setup_.prefs);
         }},
        {"include", "FILE",
         "play the lines of the script FILE here, its set-up lines too (a road on from where another ends)",
         [](Args& in, Script& script, const fs::path& folder) {
             std::string file, text, error;
             if (!in.Word(file, "FILE") || !in.End() || !Beside(in, folder, file, file)) return false;
             // Counts how deep the current include is nested, not how many there are: it drops
             // again after each file, so a script may include many files one after another. Eight
             // levels are allowed and the ninth is refused.
             if (script.includes_ >= kDeepestInclude)
                 return in.Refuse("includes nest too deep (a script including itself?)");
             if (!Resources::ReadFile(file, text)) return in.Refuse("cannot read " + file);
             ++script.includes_;
             // The included file's own folder is passed on, so the files it names are looked up
             // beside it and not beside the script that includes it.
             bool read = script.ParseLines(text, fs::path(file).parent_path().string(),
                                           fs::path(file).filename().string(), error);
             --script.includes_;
             // The inner message becomes this line's reason, so the text leads from the outer
             // script down to the faulty line.
             return read || in.Refuse(error);
         }},
        // ---- the player's hands ----
        {"tap", "OBJECT-PATH", "press the centre of the object's collider or UI rectangle; release next frame",
         [](Args& in, Script& script, const fs::path&) {
             return TextLine(in, script, "OBJECT-PATH", [](Script& s, const std::string& path) {
                 Vector2 at;
                 // The object is looked up when the step runs, since it may not exist until
                 // earlier lines have played. Locate has already reported the failure when it
                 // returns false.
                 if (!s.Locate(path, false, at)) return false;
                 s.Tap(at);
                 return true;
             });
         }},
        {"tap-at", "X Y", "the same at screen pixels from the lower-left corner",
         [](Args& in, Script& script, const fs::path&) {
             Vector2 at;
             if (!in.Point(at, "X", "Y") || !in.End()) return false;
             Add(script, [at](Script& s) {
                 s.Tap(at);
                 return true;
             });
             return true;
         }},
        {"press", "X Y", "put the finger down at screen pixels (one frame)",
         [](Args& in, Script& script, const fs::path&) {
             return PointerLine(in, script, InputEventType::PointerDown);
         }},
        {"release", "X Y", "lift the finger at screen pixels (one frame)",
         [](Args& in, Script& script, const fs::path&) { return PointerLine(in, script, InputEventType::PointerUp); }},
        {"drag", "OBJECT-PATH TO-OBJECT-PATH",
         "press the first, 10 frames of moves, release on the second (or where it is)",
         [](Args& in, Script& script, const fs::path&) {
             std::string from, to;
             if (!in.Word(from, "OBJECT-PATH") || !in.Word(to, "TO-OBJECT-PATH") || !in.End()) return false;
             Add(script, [from, to](Script& s) {
                 Vector2 a, b;
                 // The target may be an object that cannot be pressed, and its position on the
                 // screen is then used. The object picked up must be pressable.
                 if (!s.Locate(from, false, a) || !s.Locate(to, true, b)) return false;
                 s.Drag(a, b);
                 return true;
             });
             return true;
         }},
        {"drag-at", "X1 Y1 X2 Y2", "the same between screen pixels",
         [](Args& in, Script& script, const fs::path&) {
             Vector2 a, b;
             if (!in.Point(a, "X1", "Y1") || !in.Point(b, "X2", "Y2") || !in.End()) return false;
             Add(script, [a, b](Script& s) {
                 s.Drag(a, b);
                 return true;
             });
             return true;
         }},
        {"key", "NAME", "press a key, release next frame (back = Escape; a..z, 0..9, space, return…)",
         [](Args& in, Script& script, const fs::path&) {
             std::string name;
             if (!in.Word(name, "NAME") || !in.End()) return false;
             // Names are resolved while parsing, so the step holds the key code itself.
             KeyCode key = KeyCodeFromName(name);
             if (key == KeyCode::None)
                 return in.Refuse("unknown key '" + name + "' (back, escape, space, a..z, 0..9…)");
             Add(script, [key](Script& s) {
                 s.hands_.At(0, {InputEventType::KeyDown, 0, {}, key});
                 s.hands_.At(1, {InputEventType::KeyUp, 0, {}, key});
                 // Two frames cover the press and the release, so the next line runs after the key
                 // is up again.
                 s.frames_left_ = 2;
                 return true;
             });
             return true;
         }},
        {"close-ad", "",
         "the fullscreen ad closes by itself; where a person closes ads (the window), a tap on its Close then",
         [](Args& in, Script& script, const fs::path&) {
             if (!in.End()) return false;
             Add(script, [](Script& s) {
                 // Fails at once when there is nothing to close, instead of passing as if an ad
                 // had been closed.
                 if (AdsSdk::FullscreenKind() == AdKind::None) return s.Fail("close-ad: no fullscreen ad is up");
                 // The tap lands two frames after it is made, when the ad would close itself.
                 bool tapped = !AdsSdk::PlayerClosesAds();
                 // The condition is polled by Tick and keeps its own `tapped` flag between polls.
                 // Where ads close by themselves the flag starts out true, so no tap is made and
                 // the step only waits.
                 s.Until(
                     [tapped](Script& s) mutable {
                         if (AdsSdk::FullscreenKind() == AdKind::None) return true;
                         // Holds the tap back until at most two frames, 2/60 s, remain on the ad.
                         if (tapped || AdsSdk::FullscreenSecondsLeft() > 2 * kVirtualFrameSeconds) return false;
                         Vector2 at;
                         // A failed lookup is recorded by Locate. Tick sees that flag and ends the
                         // run, although false here otherwise means "not yet".
                         if (!s.Locate(AdsOverlay::kClosePath, false, at)) return false;
                         s.Tap(at);
                         tapped = true;
                         return false;
                     },
                     kLongestAd, "close-ad: the ad is still up");
                 return true;
             });
             return true;
         }},
        // ---- checks ----
        {"expect scene", "NAME", "the active scene is NAME",
         [](Args& in, Script& script, const fs::path&) {
             return TextLine(in, script, "NAME", [](Script& s, const std::string& name) {
                 Scene* active = SceneManager::GetActiveScene();
                 std::string found = active ? active->Name() : "<none>";
                 return found == name || s.Fail("expect scene " + name + ": found " + found);
             });
         }},
        {"expect pref", "KEY VALUE", "the preference KEY holds VALUE (quote a KEY with spaces)",
         [](Args& in, Script& script, const fs::path&) {
             return PairLine(
                 in, script, "KEY", "VALUE", [](Script& s, const std::string& key, const std::string& value) {
                     std::string found = PrefValue(key);
                     return found == value || s.Fail("expect pref " + key + " " + value + ": found " + found);
                 });
         }},
        {"expect pref-has", "KEY TEXT", "the preference KEY holds a value containing TEXT",
         [](Args& in, Script& script, const fs::path&) {
             return PairLine(in, script, "KEY", "TEXT", [](Script& s, const std::string& key, const std::string& text) {
                 if (!Prefs::HasKey(key)) return s.Fail("expect pref-has " + key + ": no such key");
                 std::string found = PrefValue(key);
                 return found.find(text) != std::string::npos ||
                        s.Fail("expect pref-has " + key + " \"" + text + "\": found " + found);
             });
         }},
        {"expect log", "TEXT", "a line logged so far contains TEXT",
         [](Args& in, Script& script, const fs::path&) {
             return TextLine(in, script, "TEXT", [](Script& s, const std::string& text) {
                 // The log pointer is set by Tick before any step runs. Lines that have dropped
                 // out of the bounded tail are no longer found.
                 return s.log_->Contains(text) || s.Fail("expect log \"" + text + "\": not logged");
             });
         }},
        {"expect active", "OBJECT-PATH", "an active object is at the path",
         [](Args& in, Script& script, const fs::path&) {
             return TextLine(in, script, "OBJECT-PATH", [](Script& s, const std::string& path) {
                 return GameObject::Find(path) || s.Fail("expect active " + path + ": no active object at that path");
             });
         }},
        {"expect inactive", "OBJECT-PATH", "no active object is at the path",
         [](Args& in, Script& script, const fs::path&) {
             return TextLine(in, script, "OBJECT-PATH", [](Script& s, const std::string& path) {
                 // The search covers inactive objects too. A path with no object passes as well,
                 // because the check asks only that nothing active is there.
                 GameObject* go = HierarchyDump::FindAny(path);
                 return !(go && go->ActiveInHierarchy()) || s.Fail("expect inactive " + path + ": it is active");
             });
         }},
        {"expect text", "OBJECT-PATH TEXT", "the object's UI text contains TEXT (active or not)",
         [](Args& in, Script& script, const fs::path&) {
             return PairLine(in, script, "OBJECT-PATH", "TEXT",
                             [](Script& s, const std::string& path, const std::string& text) {
                                 std::string what = "expect text " + path + " \"" + text + "\": ";
                                 GameObject* go = HierarchyDump::FindAny(path);
                                 // The three ways to fail have messages of their own: no object,
                                 // no Text component, or a different text, which is quoted.
                                 if (!go) return s.Fail(what + "no object at that path");
                                 auto* label = go->GetComponent<Text>();
                                 if (!label) return s.Fail(what + "no Text on it");
                                 return label->GetText().find(text) != std::string::npos ||
                                        s.Fail(what + "found \"" + label->GetText() + "\"");
                             });
         }},
        {"expect file", "NAME TEXT", "the file NAME of the data folder contains TEXT",
         [](Args& in, Script& script, const fs::path&) {
             return PairLine(
                 in, script, "NAME", "TEXT",
                 [](Script& s, const std::string& name, const std::string& text) {
                     std::string what = "expect file " + name + " \"" + text + "\": ";
                     std::string content;
                     // The data folder is asked for when the step runs, so it is the one this run
                     // was given.
                     if (!Resources::ReadFile((fs::path(Application::PersistentDataPath()) / name).string(), content))
                         return s.Fail(what + "no such file");
                     return content.find(text) != std::string::npos || s.Fail(what + "not in it");
                 },
                 NotInDataFolder);
         }},
        {"expect time-scale", "VALUE", "the engine's time scale is VALUE (within 0.001)",
         [](Args& in, Script& script, const fs::path&) {
             double value = 0;
             if (!in.Number(value, "VALUE", 0, kCoordinate) || !in.End()) return false;
             Add(script, [value](Script& s) {
                 double found = Time::TimeScale();
                 return std::abs(found - value) <= kTimeScaleTolerance ||
                        s.Fail("expect time-scale " + std::to_string(value) + ": found " + std::to_string(found));
             });
             return true;
         }},
        // ---- looking ----
        {"dump", "", "print the hierarchy of every loaded scene",
         [](Args& in, Script& script, const fs::path&) {
             if (!in.End()) return false;
             Add(script, [](Script&) {
                 // Goes to standard output, while failures go to standard error, so the two can be
                 // redirected apart.
                 HierarchyDump::Write(std::cout);
                 return true;
             });
             return true;
         }},
    };
    return table;
}

// The empty `where` marks the main script; included files pass their file name instead.
bool Script::Parse(const std::string& text, const std::string& folder, std::string& error) {
    return ParseLines(text, folder, "", error);
}

bool Script::ParseLines(const std::string& text, const std::string& folder, const std::string& where,
                        std::string& error) {
    // On entry to an included file this still holds the main script's line number of the include.
    // It has to be saved here, because the loop below overwrites the member.
    const size_t include_line = line_number_;
    std::istringstream lines(text);
    size_t number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++number;
        auto refuse = [&](const std::string& why) {
            // Numbers count every line of the text, blank and comment lines included, so they
            // match what an editor shows.
            error = (where.empty() ? "script line " : where + " line ") + std::to_string(number) + ": " + why;
            return false;
        };
        std::string line;
        if (!StripComment(raw, line)) return refuse("a quote is not closed");
        if (line.empty()) continue;
        Args in(line);
        std::string name, what;
        in.Word(name, "a line");
        // A check is named by two words in the table, so the second word is joined on before the
        // lookup: `expect scene Map` looks for "expect scene" and leaves "Map" to the reader.
        if (name == "expect") {
            if (!in.Word(what, "what to expect")) return refuse("expect: " + in.Error());
            name += " " + what;
        }
        const ScriptLines::Line* found = nullptr;
        for (const ScriptLines::Line& l : ScriptLines::Table())
            if (l.name == name) found = &l;
        if (!found) return refuse("unknown line '" + name + "' (potionshop --help lists them)");
        line_number_ = where.empty() ? number : include_line;
        where_ = where.empty() ? "" : where + " line " + std::to_string(number);
        if (!found->read(in, *this, folder)) {
            std::string usage =
                std::string(found->name) + (found->arguments.empty() ? "" : " ") + std::string(found->arguments);
            return refuse(std::string(found->name) + ": " + in.Error() + " (" + usage + ")");
        }
    }
    return true;
}

std::vector<UsageRow> Script::Usage() {
    std::vector<UsageRow> rows;
    for (const ScriptLines::Line& l : ScriptLines::Table())
        rows.push_back(
            {std::string(l.name) + (l.arguments.empty() ? "" : " " + std::string(l.arguments)), std::string(l.help)});
    return rows;
}

// Decides what happens before the coming frame: true lets it run, false ends the run. Pending
// waits are settled first, in the order frame count, deadline, condition; new steps run only when
// none of them holds the script back. The exit code is written only on failure, so the caller's
// value stands when the script ends or quits.
bool Script::Tick(FrameDriver& driver, const LogTail& log, int& exit_code) {
    // Kept in members because the steps, the conditions and NextFrame reach the driver and the log
    // through the script. Both are set anew on each call.
    driver_ = &driver;
    log_ = &log;
    if (frames_left_ > 0) return NextFrame();
    if (wait_until_ >= 0) {
        // The small margin absorbs rounding in the summed frame times. Without it a clock at
        // 0.99999 against a deadline of 1 would cost one frame more.
        if (Time::RealtimeSinceStartup() + 1e-4 < wait_until_) return NextFrame();
        wait_until_ = -1;
    }
    if (until_) {
        bool done = until_(*this);
        // The condition is asked before the deadline is checked, so one that comes true on the
        // last poll still passes.
        if (!done && !failed_ && Time::RealtimeSinceStartup() >= until_deadline_) Fail(until_why_);
        if (failed_) {
            exit_code = 1;
            return false;
        }
        if (!done) return NextFrame();
        // Cleared only after the call has returned, since the function object must not be
        // destroyed while it is running.
        until_ = nullptr;
    }
    while (pc_ < lines_.size()) {
        // The index moves on before the step runs, so a step is not repeated on the next Tick. The
        // reference stays good only while `lines_` does not grow, so a step must not add lines.
        const Line& line = lines_[pc_++];
        // The position is put back to that of the running step, because after parsing the members
        // still hold the last line read.
        line_number_ = line.number;
        where_ = line.where;
        if (!line.run(*this)) {
            if (failed_) exit_code = 1;
            return false;
        }
        // Lines that take no time run together in one frame, so several checks in a row look at
        // the same state. A tap, a wait or a press breaks the run here, and the checks after it
        // see the game once that time has passed.
        if (frames_left_ > 0 || wait_until_ >= 0 || until_ || hands_.Busy()) return NextFrame();
    }
    // Reached when no steps are left. A wait on the last line still plays out, because Tick
    // returned above and comes here only after the wait is over.
    return false;
}

// Reports with the position of the running step and returns false, so that a check can be written
// as `ok || s.Fail(...)`. The flag it sets makes Tick turn that false into exit code 1.
bool Script::Fail(const std::string& what) {
    if (where_.empty())
        std::fprintf(stderr, "script line %zu: %s\n", line_number_, what.c_str());
    else
        std::fprintf(stderr, "script line %zu (%s): %s\n", line_number_, where_.c_str(), what.c_str());
    failed_ = true;
    return false;
}

// Hands over the events of one frame and counts that frame. A tap sets the count to 2 and fills
// two lists, so the count and the schedule run out together.
bool Script::NextFrame() {
    if (frames_left_ > 0) --frames_left_;
    hands_.Deliver(*driver_);
    return true;
}

// Sets up a condition for Tick to poll from the next frame on. The time limit starts now, and
// `why` is the failure message if it runs out.
void Script::Until(std::function<bool(Script&)> done, double seconds, std::string why) {
    until_ = std::move(done);
    until_deadline_ = Time::RealtimeSinceStartup() + seconds;
    until_why_ = std::move(why);
}

// The gesture's length becomes the frame count, so the next line waits until the release has been
// delivered.
void Script::Tap(Vector2 at) { frames_left_ = hands_.Tap(at); }

void Script::Drag(Vector2 from, Vector2 to) { frames_left_ = hands_.Drag(from, to); }

// Finds the screen point for a gesture on an active object. On failure the message has been given
// and `out` is left alone, so callers need only return false.
bool Script::Locate(const std::string& path, bool or_position, Vector2& out) {
    GameObject* go = GameObject::Find(path);
    if (!go) return Fail("no active object at '" + path + "'");
    if (auto at = PressPointOf(go, or_position)) {
        out = *at;
        return true;
    }
    return Fail("nothing on '" + path + "' can be pressed (no collider or UI rectangle, or no camera)");
}

}  // namespace app
