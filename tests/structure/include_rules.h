#pragma once
// The include rules of the source tree, read from the includes of every file (a CTest check runs
// them over the whole tree). An include breaks a rule when:
// - layers: a folder includes one it does not link on. The link order is engine/ → framework/ →
//   audio/ and localization/ → game/ → services/ → app/; engine/sdl/ (the desktop back end) sits on
//   engine/ and only app/, bench/, tests/support/ and the engine's and app's tests include it. A
//   test folder counts as the library its program links on (tests/engine/ on the engine and its
//   desktop back end, tests/framework/ on the framework, …); tests/support/ serves every test
//   program; code outside tests/ and bench/ never includes them.
// - libraries: SDL is included only in engine/sdl/ (and by the PNG codec and the desktop tests),
//   Box2D only in engine/physics/, curl and OpenSSL only in engine/platform/, Ogg Vorbis only in
//   engine/audio/.
// - cycles: two folders include each other, directly or through others. The subfolders of engine/
//   and game/ are folders of their own, except engine/core/, engine/data/ and engine/platform/,
//   which are one layer on purpose: core's types reflect their fields through data's visitor and
//   data reads the application's folders from platform, which stands on core.
// - internal headers: a header whose first comment line (right after `#pragma once`) opens with
//   `// Internal:` belongs to its own folder; `// Internal to FOLDER:` (FOLDER holding the header)
//   widens that to FOLDER and everything under it. Only files of that folder and its tests
//   (tests/FOLDER/) include it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace structure {

// Files by their path relative to the source root ('/'-separated), with their text.
using SourceTree = std::map<std::string, std::string>;

struct Violation {
    std::string file;
    int line = 0;
    std::string include;  // as written, with its quotes or brackets
    std::string rule;     // the rule broken, with the folders or library that break it
};

// The C++ sources and headers under `root`, leaving out hidden folders, build/ and `skip`.
SourceTree ReadSourceTree(const std::filesystem::path& root, const std::filesystem::path& skip = {});

// Every include of the tree that breaks a rule, in file and line order.
std::vector<Violation> CheckIncludes(const SourceTree& tree);

// "file:line: #include <x>: rule"
std::string Describe(const Violation& v);

}  // namespace structure
