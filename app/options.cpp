/*
 * Turns the command line into Options by way of one table, where each row holds an option's name,
 * its texts and the function that stores its value. ParseOptions walks the arguments, finds the
 * row, takes a value if the row names an argument, and lets the row's function accept or refuse
 * it. OptionsUsage reads the same rows, so a new row is parsed and listed in the help at once.
 */
#include "options.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "whole_number.h"

namespace app {

using engine::RuntimePlatform;

namespace {

struct Platform {
    std::string_view name;
    RuntimePlatform value;
};
constexpr Platform kPlatforms[] = {
    {"android", RuntimePlatform::Android},   {"ios", RuntimePlatform::IPhonePlayer},
    {"linux", RuntimePlatform::LinuxPlayer}, {"windows", RuntimePlatform::WindowsPlayer},
    {"osx", RuntimePlatform::OSXPlayer},     {"editor", RuntimePlatform::LinuxEditor},
};

constexpr long long kMaxWindowSide = 16384;

// Stores the option's value; false when it does not read.
using Apply = bool (*)(Options& out, const std::string& value);

// `argument` does double duty: a non-empty text makes the parser take the next word as the value,
// and it also names that value in the usage and in refusals.
struct Option {
    std::string_view name;
    std::string_view argument;  // empty for a switch
    std::string_view wants;     // what the argument must be, for the refusal
    std::string_view help;
    Apply apply;
};

// Splits at the first 'x', so "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" for
// the height, which is no whole number. Both sides are checked before either is stored, so a
// refused size leaves the outputs as they were.
bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto w = WholeInteger(std::string_view(text).substr(0, x), 1, kMaxWindowSide);
    auto h = WholeInteger(std::string_view(text).substr(x + 1), 1, kMaxWindowSide);
    if (!w || !h) return false;
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

// A switch's function returns the value of its own assignment, which is true, so a switch is not
// refused. The text options store first and then refuse an empty value.
constexpr Option kOptions[] = {
    {"--headless", "", "", "the headless back end: no window, the virtual clock (1/60 s a frame)",
     [](Options& o, const std::string&) { return o.headless = true; }},
    {"--window", "WIDTHxHEIGHT", "a size such as 1280x720, 1..16384 a side",
     "the window's size in pixels; the game's reference size otherwise",
     [](Options& o, const std::string& v) { return ParseSize(v, o.window_width, o.window_height); }},
    {"--script", "FILE", "a file name", "drive the run by a script (the lines below)",
     [](Options& o, const std::string& v) { return !(o.script = v).empty(); }},
    {"--seed", "N", "a whole number of 32 bits", "the seed of the game's random numbers (32 bits)",
     [](Options& o, const std::string& v) {
         auto n = WholeInteger(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
         if (n) o.seed = static_cast<int>(*n);
         return n.has_value();
     }},
    {"--data-dir", "DIR", "a folder name", "the player's data folder (preferences), made when missing",
     [](Options& o, const std::string& v) { return !(o.data_dir = v).empty(); }},
    {"--frames", "N", "a whole number from 0", "stop after N frames",
     [](Options& o, const std::string& v) {
         // The lower bound of 0 keeps -1, the default that means no limit, out of reach of the
         // command line.
         auto n = WholeInteger(v, 0, std::numeric_limits<long>::max());
         if (n) o.frames = static_cast<long>(*n);
         return n.has_value();
     }},
    {"--screenshot", "FILE", "a file name", "save the last frame as a PNG (with --frames or a script; either mode)",
     [](Options& o, const std::string& v) { return !(o.screenshot = v).empty(); }},
    {"--platform", "NAME", "android, ios, linux, windows, osx or editor",
     "the platform the game runs as (android, ios, linux, windows, osx, editor)",
     [](Options& o, const std::string& v) {
         // Clearing first makes an unknown name fail even when an earlier --platform had already
         // set one.
         o.platform.reset();
         for (const Platform& p : kPlatforms)
             if (v == p.name) o.platform = p.value;
         return o.platform.has_value();
     }},
    {"--first-scene", "NAME", "a scene name", "\"InitScene\" leaves for NAME instead of the settings' first scene",
     [](Options& o, const std::string& v) { return !(o.first_scene = v).empty(); }},
    {"--help", "", "", "print this text and leave", [](Options& o, const std::string&) { return o.help = true; }},
};

}  // namespace

// Options are applied from left to right, so a repeated one keeps its last value. On a refusal
// `out` still holds what the earlier options stored.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        const Option* option = nullptr;
        for (const Option& o : kOptions)
            if (name == o.name) option = &o;
        if (!option) {
            error = "unknown option '" + name + "'";
            return false;
        }
        std::string value;
        if (!option->argument.empty()) {
            if (i + 1 >= argc) {
                error = name + " needs " + std::string(option->argument);
                return false;
            }
            // The next word is taken as it stands, even when it looks like an option: "--script
            // --headless" names a file called "--headless".
            value = argv[++i];
        }
        if (!option->apply(out, value)) {
            error =
                name + " '" + value + "': " + std::string(option->argument) + " must be " + std::string(option->wants);
            return false;
        }
    }
    return true;
}

std::vector<UsageRow> OptionsUsage() {
    std::vector<UsageRow> rows;
    for (const Option& o : kOptions)
        rows.push_back(
            {std::string(o.name) + (o.argument.empty() ? "" : " " + std::string(o.argument)), std::string(o.help)});
    return rows;
}

}  // namespace app
