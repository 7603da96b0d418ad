#include "structure/include_rules.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string_view>
#include <tuple>

namespace structure {
namespace {

namespace fs = std::filesystem;

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool IsHeader(std::string_view path) {
    return EndsWith(path, ".h") || EndsWith(path, ".hpp") || EndsWith(path, ".inl");
}

bool IsSource(std::string_view path) { return IsHeader(path) || EndsWith(path, ".cpp") || EndsWith(path, ".cc"); }

std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::string FolderOfFile(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// --- Where a file stands ---

enum class Layer { Engine, Desktop, Framework, AudioL10n, Game, Services, App, Top };

struct LayerPrefix {
    std::string_view prefix;
    Layer layer;
};

// Longer prefixes first. What is in none of them (tests/support/, bench/, a new top folder) is on top.
constexpr LayerPrefix kCodeLayers[] = {
    {"engine/sdl/", Layer::Desktop},     {"engine/", Layer::Engine},
    {"framework/", Layer::Framework},    {"audio/", Layer::AudioL10n},
    {"localization/", Layer::AudioL10n}, {"game/", Layer::Game},
    {"services/", Layer::Services},      {"app/", Layer::App},
};
// A test folder stands where its program links. The engine's program links the desktop back end
// too, so its tests include it; what they offer other tests stands on the engine alone.
constexpr LayerPrefix kTestLayers[] = {
    {"tests/engine/sdl/", Layer::Desktop},
    {"tests/engine/", Layer::Engine},
    {"tests/framework/", Layer::Framework},
    {"tests/audio_l10n/", Layer::AudioL10n},
    {"tests/game/", Layer::Game},
    {"tests/services/", Layer::Services},
    {"tests/app/", Layer::App},
};

constexpr std::string_view kLinkOrder = "engine → framework → audio/localization → game → services → app";

bool IsTest(std::string_view path) { return StartsWith(path, "tests/") || StartsWith(path, "bench/"); }

// The layer of a file as others include it.
Layer TargetLayerOf(std::string_view path) {
    std::span<const LayerPrefix> table = IsTest(path) ? std::span<const LayerPrefix>(kTestLayers) : kCodeLayers;
    for (const LayerPrefix& p : table)
        if (StartsWith(path, p.prefix)) return p.layer;
    return Layer::Top;
}

// The layer of a file as it includes others.
Layer LayerOf(std::string_view path) {
    if (StartsWith(path, "tests/engine/")) return Layer::Desktop;
    return TargetLayerOf(path);
}

bool IsEngine(Layer l) { return l == Layer::Engine || l == Layer::Desktop; }

// Whether a file of `from` may include one of `to`: only along the link order. The desktop back
// end is a branch on the engine that only the programs, the tests and the benchmarks take.
bool Reaches(Layer from, Layer to) {
    if (from == to) return true;
    if (to == Layer::Desktop) return from == Layer::App || from == Layer::Top;
    if (from == Layer::Desktop) return to == Layer::Engine;
    return static_cast<int>(to) < static_cast<int>(from);
}

// The folder messages name: two levels under engine/, game/ and tests/, one elsewhere.
std::string Label(std::string_view path) {
    size_t end = path.find('/');
    if (end == std::string_view::npos) return std::string(path);
    std::string_view top = path.substr(0, end);
    if (top == "engine" || top == "game" || top == "tests") {
        size_t second = path.find('/', end + 1);
        if (second != std::string_view::npos) end = second;
    }
    return std::string(path.substr(0, end + 1));
}

// Core, data and platform use each other (reflection, the application's folders): one node.
constexpr std::string_view kOneLayer[] = {"engine/core/", "engine/data/", "engine/platform/"};
constexpr std::string_view kOneLayerName = "engine/{core,data,platform}/";

// The node of the folder graph a file belongs to; tests and benchmarks are not in the graph.
std::string FolderNode(std::string_view path) {
    if (IsTest(path)) return {};
    std::string label = Label(path);
    if (std::find(std::begin(kOneLayer), std::end(kOneLayer), label) != std::end(kOneLayer))
        return std::string(kOneLayerName);
    return label;
}

std::optional<std::string> LayerRule(std::string_view file, std::string_view target) {
    if (IsTest(target)) {
        if (!IsTest(file)) return "only tests/ and bench/ include test files (" + Label(target) + ")";
        if (TargetLayerOf(target) == Layer::Top) return std::nullopt;  // test support serves every program
    }
    Layer from = LayerOf(file), to = TargetLayerOf(target);
    if (Reaches(from, to)) return std::nullopt;
    if (IsEngine(from) && !IsEngine(to)) return "engine/ includes a folder above it (" + Label(target) + ")";
    if (to == Layer::Desktop)
        return "only app/, bench/, tests/support/ and the tests of engine/ and app/ include the desktop back end (" +
               Label(target) + ")";
    return "a lower folder includes a higher one in the link order " + std::string(kLinkOrder) + " (" + Label(file) +
           " includes " + Label(target) + ")";
}

// --- Libraries ---

struct LibraryRule {
    std::string_view library;
    std::string_view prefixes[2];                  // of the include as written; empty ones are unused
    std::string_view home;                         // the one folder that includes it
    std::span<const std::string_view> exceptions;  // folders (ending in '/') or files
};

constexpr std::string_view kSdlExceptions[] = {
    "engine/render/png_codec.cpp",  // decodes and encodes PNG through SDL2_image
    "tests/engine/sdl/",
    "tests/app/desktop_test.cpp",
    "tests/support/software_screen.h",
};

constexpr LibraryRule kLibraries[] = {
    {"SDL", {"SDL"}, "engine/sdl/", kSdlExceptions},
    {"Box2D", {"box2d/"}, "engine/physics/", {}},
    {"curl", {"curl/"}, "engine/platform/", {}},
    {"OpenSSL", {"openssl/"}, "engine/platform/", {}},
    {"Ogg Vorbis", {"vorbis/", "ogg/"}, "engine/audio/", {}},
};

bool Matches(std::string_view path, std::string_view folder_or_file) {
    return folder_or_file.back() == '/' ? StartsWith(path, folder_or_file) : path == folder_or_file;
}

std::optional<std::string> LibraryRuleFor(std::string_view file, std::string_view written) {
    for (const LibraryRule& rule : kLibraries) {
        bool hit = std::any_of(std::begin(rule.prefixes), std::end(rule.prefixes),
                               [&](std::string_view p) { return !p.empty() && StartsWith(written, p); });
        if (!hit || StartsWith(file, rule.home)) continue;
        if (std::any_of(rule.exceptions.begin(), rule.exceptions.end(),
                        [&](std::string_view e) { return Matches(file, e); }))
            continue;
        return std::string(rule.library) + " is included only in " + std::string(rule.home);
    }
    return std::nullopt;
}

// --- Reading includes ---

struct IncludeLine {
    int line = 0;
    bool angled = false;
    std::string path;
};

// The code of one line without its comments; `in_comment` carries a block comment across lines.
std::string StripComments(std::string_view raw, bool& in_comment) {
    std::string code;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (in_comment) {
            if (raw.compare(i, 2, "*/") == 0) in_comment = false, ++i;
            continue;
        }
        if (raw.compare(i, 2, "//") == 0) break;
        if (raw.compare(i, 2, "/*") == 0) {
            in_comment = true, ++i;
            continue;
        }
        char c = raw[i];
        // A literal may hold comment marks; a ' after a digit is a digit separator.
        bool quote = c == '"' || (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(raw[i - 1]))));
        code += c;
        if (!quote) continue;
        for (++i; i < raw.size(); ++i) {
            code += raw[i];
            if (raw[i] == '\\' && i + 1 < raw.size())
                code += raw[++i];
            else if (raw[i] == c)
                break;
        }
    }
    return code;
}

std::optional<IncludeLine> ParseInclude(std::string_view code) {
    std::string_view s = Trim(code);
    if (!StartsWith(s, "#")) return std::nullopt;
    s = Trim(s.substr(1));
    if (!StartsWith(s, "include")) return std::nullopt;
    s = Trim(s.substr(7));
    if (s.empty() || (s[0] != '"' && s[0] != '<')) return std::nullopt;  // a macro, or not an include
    char close = s[0] == '"' ? '"' : '>';
    size_t end = s.find(close, 1);
    if (end == std::string_view::npos) return std::nullopt;
    return IncludeLine{0, s[0] == '<', std::string(s.substr(1, end - 1))};
}

std::vector<IncludeLine> ReadIncludes(const std::string& text) {
    std::vector<IncludeLine> found;
    std::istringstream in(text);
    std::string raw;
    bool in_comment = false;
    for (int number = 1; std::getline(in, raw); ++number) {
        if (auto inc = ParseInclude(StripComments(raw, in_comment))) {
            inc->line = number;
            found.push_back(*inc);
        }
    }
    return found;
}

// "a/./b/../c" → "a/c"; empty when it climbs above the root.
std::string Normalize(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (parts.empty()) return {};
            parts.pop_back();
        } else {
            parts.push_back(part);
        }
    }
    std::string out;
    for (std::string_view p : parts) out += (out.empty() ? "" : "/") + std::string(p);
    return out;
}

// The tree file an include names, or empty for a library's header. A quoted include is looked
// for beside the file first, then like an angled one in the include folders of the file's target:
// the source root; tests/ for the test programs; app/ for the programs and their tests.
std::string Resolve(const SourceTree& tree, const std::string& file, const IncludeLine& inc) {
    std::vector<std::string> bases;
    if (!inc.angled) bases.push_back(FolderOfFile(file));
    bases.push_back("");
    if (StartsWith(file, "tests/")) bases.push_back("tests");
    if (StartsWith(file, "app/") || StartsWith(file, "tests/app/")) bases.push_back("app");
    for (const std::string& base : bases) {
        std::string path = Normalize(base.empty() ? inc.path : base + "/" + inc.path);
        if (!path.empty() && tree.count(path)) return path;
    }
    return {};
}

// --- Internal headers ---

struct Marker {
    int line = 0;
    std::string scope;  // the folder that may include the header; empty when the marker is malformed
};

// The marker on the first comment line after `#pragma once`, if the header has one.
std::optional<Marker> InternalMarker(const std::string& path, const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string_view s = Trim(raw);
        if (s.empty() || s == "#pragma once") continue;
        if (!StartsWith(s, "//")) return std::nullopt;
        s = Trim(s.substr(2));
        if (!StartsWith(s, "Internal") || s.size() == 8 || (s[8] != ':' && s[8] != ' ')) return std::nullopt;
        s = s.substr(8);
        if (StartsWith(s, ":")) return Marker{number, FolderOfFile(path)};
        if (!StartsWith(s, " to ")) return Marker{number, {}};
        s = s.substr(4);
        size_t colon = s.find(':');
        std::string scope = colon == std::string_view::npos ? std::string() : std::string(Trim(s.substr(0, colon)));
        while (!scope.empty() && scope.back() == '/') scope.pop_back();
        return Marker{number, scope.find(' ') == std::string::npos ? scope : std::string()};
    }
    return std::nullopt;
}

bool Inside(std::string_view file, const std::string& scope) {
    return StartsWith(file, scope + "/") || StartsWith(file, "tests/" + scope + "/");
}

// --- Folder cycles ---

using FolderGraph = std::map<std::string, std::map<std::string, Violation>>;  // from → to → first include

// Reports the cycles among folders that reach each other, at each include on them.
void AddCycles(const FolderGraph& graph, std::vector<Violation>& out) {
    std::set<std::string> nodes;
    for (const auto& [from, tos] : graph) {
        nodes.insert(from);
        for (const auto& [to, v] : tos) nodes.insert(to);
    }
    // Tarjan's strongly connected components.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> on_stack;
    std::vector<std::set<std::string>> groups;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& n) {
        index[n] = low[n] = next++;
        stack.push_back(n);
        on_stack.insert(n);
        if (auto it = graph.find(n); it != graph.end()) {
            for (const auto& [m, v] : it->second) {
                if (!index.count(m)) {
                    visit(m);
                    low[n] = std::min(low[n], low[m]);
                } else if (on_stack.count(m)) {
                    low[n] = std::min(low[n], index[m]);
                }
            }
        }
        if (low[n] != index[n]) return;
        std::set<std::string> group;
        std::string m;
        do {
            m = stack.back();
            stack.pop_back();
            on_stack.erase(m);
            group.insert(m);
        } while (m != n);
        if (group.size() > 1) groups.push_back(group);
    };
    for (const std::string& n : nodes)
        if (!index.count(n)) visit(n);

    // The shortest cycle through each folder of a group, each cycle once, starting at its first folder.
    std::set<std::vector<std::string>> cycles;
    for (const std::set<std::string>& group : groups) {
        for (const std::string& start : group) {
            std::map<std::string, std::string> parent;
            std::vector<std::string> queue{start};
            std::string last;
            for (size_t i = 0; i < queue.size() && last.empty(); ++i) {
                for (const auto& [m, v] : graph.at(queue[i])) {
                    if (!group.count(m)) continue;
                    if (m == start) {
                        last = queue[i];
                        break;
                    }
                    if (parent.try_emplace(m, queue[i]).second) queue.push_back(m);
                }
            }
            std::vector<std::string> cycle{start};
            for (std::string n = last; n != start; n = parent.at(n)) cycle.insert(cycle.begin() + 1, n);
            std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
            cycles.insert(cycle);
        }
    }
    for (std::vector<std::string> cycle : cycles) {
        cycle.push_back(cycle.front());
        std::string rule = "include cycle between folders:";
        for (size_t i = 0; i < cycle.size(); ++i) rule += (i ? " → " : " ") + cycle[i];
        for (size_t i = 0; i + 1 < cycle.size(); ++i) {
            Violation v = graph.at(cycle[i]).at(cycle[i + 1]);
            v.rule = rule;
            out.push_back(v);
        }
    }
}

}  // namespace

SourceTree ReadSourceTree(const fs::path& root, const fs::path& skip) {
    std::error_code ec;
    fs::path skip_canonical = skip.empty() ? fs::path() : fs::weakly_canonical(skip, ec);
    auto skipped = [&](const fs::path& dir) {
        std::string name = dir.filename().string();
        if (name.empty() || name[0] == '.') return true;
        return !skip_canonical.empty() && fs::weakly_canonical(dir, ec) == skip_canonical;
    };
    SourceTree tree;
    for (const fs::directory_entry& top : fs::directory_iterator(root)) {
        if (!top.is_directory() || skipped(top.path()) || top.path().filename() == "build") continue;
        for (auto it = fs::recursive_directory_iterator(top.path()); it != fs::recursive_directory_iterator(); ++it) {
            if (it->is_directory()) {
                if (skipped(it->path())) it.disable_recursion_pending();
                continue;
            }
            std::string rel = fs::relative(it->path(), root).generic_string();
            if (!it->is_regular_file() || !IsSource(rel)) continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            tree[rel] = text.str();
        }
    }
    return tree;
}

std::vector<Violation> CheckIncludes(const SourceTree& tree) {
    std::vector<Violation> out;
    std::map<std::string, std::string> internal;  // header → the folder that may include it
    for (const auto& [path, text] : tree) {
        if (!IsHeader(path)) continue;
        std::optional<Marker> marker = InternalMarker(path, text);
        if (!marker) continue;
        if (marker->scope.empty() || !StartsWith(path, marker->scope + "/"))
            out.push_back(
                {path, marker->line, "",
                 "an internal header is marked `// Internal:` or `// Internal to FOLDER:`, FOLDER holding it"});
        else
            internal[path] = marker->scope;
    }

    FolderGraph graph;
    for (const auto& [path, text] : tree) {
        for (const IncludeLine& inc : ReadIncludes(text)) {
            Violation v{path, inc.line, inc.angled ? "<" + inc.path + ">" : "\"" + inc.path + "\"", ""};
            auto report = [&](std::string rule) {
                v.rule = std::move(rule);
                out.push_back(v);
            };
            std::string target = Resolve(tree, path, inc);
            if (target.empty()) {
                if (auto rule = LibraryRuleFor(path, inc.path)) report(*rule);
                continue;
            }
            if (auto it = internal.find(target); it != internal.end() && !Inside(path, it->second))
                report(target + " is internal to " + it->second + "/");
            // An include against the layers is reported as such; the cycles it closes would only repeat it.
            if (auto rule = LayerRule(path, target)) {
                report(*rule);
                continue;
            }
            std::string from = FolderNode(path), to = FolderNode(target);
            if (!from.empty() && !to.empty() && from != to)
                graph[from].try_emplace(to, Violation{path, inc.line, v.include, ""});
        }
    }
    AddCycles(graph, out);
    std::sort(out.begin(), out.end(), [](const Violation& a, const Violation& b) {
        return std::tie(a.file, a.line, a.rule) < std::tie(b.file, b.line, b.rule);
    });
    return out;
}

std::string Describe(const Violation& v) {
    std::string text = v.file + ":" + std::to_string(v.line) + ": ";
    if (!v.include.empty()) text += "#include " + v.include + ": ";
    return text + v.rule;
}

}  // namespace structure
