/*
 * Checks the include rules by handing small in-memory source trees to CheckIncludes and comparing
 * the violations that come back. Nearly every test goes through CheckWith, which adds a few files
 * to the fixed base tree, so a test spells out only the files whose includes it is about. Rules
 * turns the result into text for comparison and for failure messages. The last test alone touches
 * the disk: it writes a temporary folder, loads it with ReadSourceTree and passes that tree to the
 * same checker. No state is shared between tests, since each call builds its own tree.
 */
#include "structure/include_rules.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

using structure::CheckIncludes;
using structure::SourceTree;
using structure::Violation;

// One header in each folder the rules tell apart, none including anything.
SourceTree BaseTree() {
    return {
        {"engine/core/object.h", "#pragma once\n"},
        {"engine/core/lifecycle.h", "#pragma once\n// Internal to engine: the lifecycle bookkeeping.\n"},
        {"engine/data/reflect.h", "#pragma once\n"},
        {"engine/platform/application.h", "#pragma once\n"},
        {"engine/render/sprite.h", "#pragma once\n"},
        {"engine/anim/animator.h", "#pragma once\n"},
        {"engine/tween/tween_core.h", "#pragma once\n\n// Internal: what every tween shares.\n"},
        {"engine/sdl/desktop_window.h", "#pragma once\n"},
        {"framework/services/host.h", "#pragma once\n"},
        {"audio/audio_handler.h", "#pragma once\n"},
        {"localization/languages.h", "#pragma once\n"},
        {"game/data/items.h", "#pragma once\n"},
        {"game/shop/stall.h", "#pragma once\n"},
        {"services/ads/ads.h", "#pragma once\n"},
        {"app/runner.h", "#pragma once\n"},
        {"tests/support/engine_fixture.h", "#pragma once\n"},
        {"tests/engine/ui/ui_fixture.h", "#pragma once\n"},
        {"tests/engine/sdl/screen_fixture.h", "#pragma once\n"},
        {"tests/framework/framework_fixture.h", "#pragma once\n"},
        {"tests/game/game_fixture.h", "#pragma once\n"},
    };
}

// Takes `extra` by value because merge moves nodes out of its argument; a caller can therefore
// keep its own tree, extend it and check it again.
std::vector<Violation> CheckWith(SourceTree extra) {
    SourceTree tree = BaseTree();
    // On a path present in both trees, merge keeps the base entry and leaves the extra one behind.
    // A test that adds a file under a base path would be checking the base text instead of its
    // own, so added files need paths that BaseTree lacks.
    tree.merge(extra);
    return CheckIncludes(tree);
}

// One described violation per line, in the order found, and an empty string when there are none.
// Comparing with "" therefore prints the offending includes on failure, where a bare count would
// not.
std::string Rules(const std::vector<Violation>& found) {
    std::string text;
    for (const Violation& v : found) text += structure::Describe(v) + "\n";
    return text;
}

// --- one include at a time ---

TEST(IncludeRulesTest, EachIncludeIsJudgedByTheRuleItBreaks) {
    // Each case adds one file holding `text` to a new base tree, so cases cannot affect each
    // other. `file` matters as much as the include, since its folder, and for the SDL exceptions
    // its exact name, decides the verdict.
    struct Case {
        const char* file;
        const char* text;
        const char* rule;  // a part of the rule broken; empty when the include is allowed
    };
    const Case cases[] = {
        // layers
        {"engine/render/sprite.cpp", "#include \"framework/services/host.h\"",
         "engine/ includes a folder above it (framework/)"},
        {"engine/sdl/window.cpp", "#include \"app/runner.h\"", "engine/ includes a folder above it (app/)"},
        {"engine/render/draw.cpp", "#include \"engine/sdl/desktop_window.h\"", "desktop back end (engine/sdl/)"},
        {"framework/x.cpp", "#include \"engine/sdl/desktop_window.h\"", "desktop back end"},
        {"app/main.cpp", "#include \"engine/sdl/desktop_window.h\"", ""},
        {"engine/sdl/window.cpp", "#include \"engine/render/sprite.h\"", ""},
        {"game/data/items.cpp", "#include \"services/ads/ads.h\"", "(game/data/ includes services/)"},
        {"framework/x.cpp", "#include <audio/audio_handler.h>", "(framework/ includes audio/)"},
        {"localization/x.cpp", "#include \"game/data/items.h\"", "(localization/ includes game/data/)"},
        {"audio/x.cpp", "#include \"localization/languages.h\"", ""},
        {"services/x.cpp", "#include \"game/data/items.h\"", ""},
        {"framework/x.cpp", "#include \"tests/support/engine_fixture.h\"", "only tests/ and bench/ include test files"},
        // tests stand where their program links
        {"tests/framework/host_test.cpp", "#include \"../game/game_fixture.h\"",
         "(tests/framework/ includes tests/game/)"},
        {"tests/framework/host_test.cpp", "#include \"game/data/items.h\"", "(tests/framework/ includes game/data/)"},
        {"tests/framework/host_test.cpp", "#include \"engine/sdl/desktop_window.h\"", "desktop back end"},
        {"tests/framework/host_test.cpp", "#include \"tests/engine/sdl/screen_fixture.h\"", "desktop back end"},
        {"tests/game/items_test.cpp", "#include \"tests/framework/framework_fixture.h\"", ""},
        {"tests/framework/host_test.cpp", "#include \"tests/engine/ui/ui_fixture.h\"", ""},
        {"tests/framework/host_test.cpp", "#include \"framework_fixture.h\"", ""},
        {"tests/engine/core/object_test.cpp", "#include \"engine/sdl/desktop_window.h\"", ""},
        {"tests/engine/core/object_test.cpp", "#include \"support/engine_fixture.h\"", ""},
        {"tests/app/runner_test.cpp", "#include \"runner.h\"", ""},
        {"bench/draw.cpp", "#include \"tests/support/engine_fixture.h\"", ""},
        // libraries
        {"engine/render/sprite.cpp", "#include <SDL.h>", "SDL is included only in engine/sdl/"},
        {"framework/x.cpp", "#include <SDL2/SDL_events.h>", "SDL is included only in engine/sdl/"},
        {"engine/sdl/window.cpp", "#include <SDL2/SDL.h>", ""},
        {"engine/render/png_codec.cpp", "#include <SDL_image.h>", ""},
        {"engine/render/png_codec.h", "#include <SDL_image.h>", "SDL"},
        {"tests/engine/sdl/painter_test.cpp", "#include <SDL2/SDL.h>", ""},
        {"tests/app/desktop_test.cpp", "#include <SDL2/SDL_events.h>", ""},
        {"tests/app/runner_test.cpp", "#include <SDL2/SDL_events.h>", "SDL"},
        {"tests/support/software_screen.h", "#include <SDL2/SDL.h>", ""},
        {"tests/support/virtual_display.h", "#include <SDL2/SDL.h>", "SDL"},
        {"framework/x.cpp", "#include <box2d/box2d.h>", "Box2D is included only in engine/physics/"},
        {"engine/physics/world.h", "#include <box2d/box2d.h>", ""},
        {"engine/data/http.cpp", "#include <curl/curl.h>", "curl is included only in engine/platform/"},
        {"engine/platform/http.cpp", "#include <curl/curl.h>", ""},
        {"game/data/x.cpp", "#include <openssl/evp.h>", "OpenSSL is included only in engine/platform/"},
        {"engine/render/x.cpp", "#include <vorbis/vorbisfile.h>", "Ogg Vorbis is included only in engine/audio/"},
        {"engine/audio/ogg_reader.cpp", "#include <vorbis/vorbisfile.h>", ""},
        {"engine/core/x.cpp", "#include <nlohmann/json.hpp>", ""},
        // internal headers
        {"engine/tween/tween.cpp", "#include \"engine/tween/tween_core.h\"", ""},
        {"tests/engine/tween/tween_test.cpp", "#include \"engine/tween/tween_core.h\"", ""},
        {"engine/ui/x.cpp", "#include \"engine/tween/tween_core.h\"",
         "engine/tween/tween_core.h is internal to engine/tween/"},
        {"framework/x.cpp", "#include \"engine/tween/tween_core.h\"", "is internal to engine/tween/"},
        {"engine/anim/animator.cpp", "#include \"engine/core/lifecycle.h\"", ""},
        {"tests/engine/core/lifecycle_test.cpp", "#include \"engine/core/lifecycle.h\"", ""},
        {"framework/x.cpp", "#include \"engine/core/lifecycle.h\"", "engine/core/lifecycle.h is internal to engine/"},
        // what is not an include
        {"engine/core/x.cpp", "// #include <SDL.h>", ""},
        {"engine/core/x.cpp", "/* a note\n#include <SDL.h>\n*/", ""},
        {"engine/core/x.cpp", "const char* k = \"/*\";\n#include <SDL.h>", "SDL"},
        {"engine/core/x.cpp", "int n = 1'000; /* a\n#include <SDL.h>\n*/", ""},
        {"engine/core/x.cpp", "#define HEADER <SDL.h>\n#include HEADER", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        std::vector<Violation> found = CheckWith({{c.file, c.text}});
        // An allowed include needs its own branch: searching for an empty `rule` below would
        // succeed in any text and prove nothing.
        if (*c.rule == '\0') {
            EXPECT_EQ(Rules(found), "");
            continue;
        }
        // Exactly one violation, so an include that breaks a rule is not reported under a second
        // one as well. ASSERT rather than EXPECT because found[0] is read next; a failure here
        // leaves the test, and the remaining cases do not run.
        ASSERT_EQ(found.size(), 1u) << Rules(found);
        EXPECT_EQ(found[0].file, c.file);
        EXPECT_NE(found[0].rule.find(c.rule), std::string::npos) << found[0].rule;
    }
}

TEST(IncludeRulesTest, AViolationNamesTheFileTheLineTheIncludeAndTheRule) {
    std::vector<Violation> found =
        CheckWith({{"engine/render/sprite.cpp", "#include <vector>\n\n#include \"framework/services/host.h\"\n"}});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(structure::Describe(found[0]),
              "engine/render/sprite.cpp:3: #include \"framework/services/host.h\": engine/ includes a folder above "
              "it (framework/)");
}

TEST(IncludeRulesTest, AnInternalMarkerMustNameAFolderHoldingTheHeader) {
    // Three ways to miss: a folder elsewhere in the tree, words that are not a folder path, and a
    // sibling of engine/physics/. For this header only engine or engine/physics would hold it.
    const char* markers[] = {
        "// Internal to framework: the world behind the colliders.",
        "// Internal to the engine.",
        "// Internal to engine/render: a folder beside it.",
    };
    for (const char* marker : markers) {
        SCOPED_TRACE(marker);
        // No file includes world.h here, so the violation is about the marker itself and is
        // reported in the header, on the marker's line, rather than at an includer.
        std::vector<Violation> found = CheckWith({{"engine/physics/world.h", std::string("#pragma once\n") + marker}});
        ASSERT_EQ(found.size(), 1u) << Rules(found);
        EXPECT_EQ(found[0].line, 2);
        EXPECT_NE(found[0].rule.find("Internal to FOLDER"), std::string::npos);
    }
    // Below the first comment line, and in other words, "internal" is no marker.
    EXPECT_EQ(
        Rules(CheckWith({{"engine/physics/a.h", "#pragma once\n// A world.\n// Internal: not this one.\n"},
                         {"engine/physics/b.h", "#pragma once\n// Internally a Box2D world.\n"},
                         {"framework/x.cpp", "#include \"engine/physics/a.h\"\n#include \"engine/physics/b.h\"\n"}})),
        "");
}

// --- folder cycles ---

TEST(IncludeRulesTest, ACycleBetweenFoldersIsReportedAtEachIncludeOnIt) {
    // The two includes close a loop, and each gets a violation with the same text. The results
    // follow the map's path order, so engine/anim/ comes first although it is added second. The
    // cycle's text starts at the folder that sorts first, whichever include is being reported.
    std::vector<Violation> found = CheckWith({
        {"engine/render/sprite.cpp", "#include \"engine/anim/animator.h\"\n"},
        {"engine/anim/animator.cpp", "#include <vector>\n#include \"engine/render/sprite.h\"\n"},
    });
    ASSERT_EQ(found.size(), 2u) << Rules(found);
    EXPECT_EQ(found[0].file, "engine/anim/animator.cpp");
    EXPECT_EQ(found[0].line, 2);
    EXPECT_EQ(found[1].file, "engine/render/sprite.cpp");
    for (const Violation& v : found)
        EXPECT_EQ(v.rule, "include cycle between folders: engine/anim/ → engine/render/ → engine/anim/");
}

TEST(IncludeRulesTest, CoreDataAndPlatformAreOneLayerButNoWayLeadsBackIntoThem) {
    // These three includes form a loop, core to data to platform and back to core, which would be
    // a cycle if the three were separate folders.
    SourceTree one_layer = {
        {"engine/core/transform.cpp", "#include \"engine/data/reflect.h\"\n"},
        {"engine/data/prefs.cpp", "#include \"engine/platform/application.h\"\n"},
        {"engine/platform/application.cpp", "#include \"engine/core/object.h\"\n"},
    };
    EXPECT_EQ(Rules(CheckWith(one_layer)), "");

    // Now data reaches render and render reaches core. With the three folders counted as one, that
    // is a loop of two steps, and only the two new includes lie on it; the three from before stay
    // unreported. The merged folder appears in the text under its braced name, which sorts after
    // engine/render/.
    one_layer["engine/data/scene_file.cpp"] = "#include \"engine/render/sprite.h\"\n";
    one_layer["engine/render/sprite.cpp"] = "#include \"engine/core/object.h\"\n";
    std::vector<Violation> found = CheckWith(one_layer);
    ASSERT_EQ(found.size(), 2u) << Rules(found);
    EXPECT_EQ(found[0].file, "engine/data/scene_file.cpp");
    EXPECT_EQ(found[0].rule,
              "include cycle between folders: engine/render/ → engine/{core,data,platform}/ → engine/render/");
}

TEST(IncludeRulesTest, TheSubfoldersOfGameAreFoldersOfTheirOwnAndEachShortestCycleIsReported) {
    // Two loops share the step from data to laboratory. brew.cpp closes the short one, back to
    // data, and cauldron.h leads through shop into the long one. The include in items.cpp lies on
    // both and is reported twice, so four includes give five violations.
    std::vector<Violation> found = CheckWith({
        {"game/shop/stall.cpp", "#include \"game/data/items.h\"\n"},
        {"game/data/items.cpp", "#include \"game/laboratory/cauldron.h\"\n"},
        {"game/laboratory/cauldron.h", "#pragma once\n#include \"game/shop/stall.h\"\n"},
        {"game/laboratory/brew.cpp", "#include \"game/data/items.h\"\n"},
    });
    const std::string kShort = "include cycle between folders: game/data/ → game/laboratory/ → game/data/";
    const std::string kLong = "include cycle between folders: game/data/ → game/laboratory/ → game/shop/ → game/data/";
    // Comparing the whole list of pairs checks the order too: by file, and for items.cpp the short
    // cycle before the long one.
    std::vector<std::pair<std::string, std::string>> reported;
    for (const Violation& v : found) reported.emplace_back(v.file, v.rule);
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, std::string>>{
                            {"game/data/items.cpp", kShort},
                            {"game/data/items.cpp", kLong},
                            {"game/laboratory/brew.cpp", kShort},
                            {"game/laboratory/cauldron.h", kLong},
                            {"game/shop/stall.cpp", kLong},
                        }));
}

TEST(IncludeRulesTest, AnIncludeAgainstTheLayersIsReportedOnceNotAgainAsACycle) {
    // Together the two includes form a loop between engine/ and framework/, but the second goes
    // the allowed way. Only the upward include is reported, under the layer rule, and host.cpp
    // gets nothing.
    std::vector<Violation> found = CheckWith({
        {"engine/render/sprite.cpp", "#include \"framework/services/host.h\"\n"},
        {"framework/services/host.cpp", "#include \"engine/render/sprite.h\"\n"},
    });
    ASSERT_EQ(found.size(), 1u) << Rules(found);
    EXPECT_EQ(found[0].rule, "engine/ includes a folder above it (framework/)");
}

// --- reading the tree ---

TEST(IncludeRulesTest, TheTreeIsReadWithoutHiddenAndBuildFolders) {
    // Every file meant to be left out holds an include that would break a rule, so reading one by
    // mistake would show up as an extra violation as well as in the count.
    testsupport::TempFolder root("include_rules_tree");
    root.Write("engine/core/object.h", "#pragma once\n");
    root.Write("engine/core/object.cpp", "#include \"framework/host.h\"\n");
    root.Write("engine/core/notes.txt", "#include \"framework/host.h\"\n");
    root.Write("framework/host.h", "#pragma once\n");
    root.Write("build/default/engine/x.cpp", "#include <SDL.h>\n");
    root.Write("out/gen/x.cpp", "#include <SDL.h>\n");
    root.Write(".git/x.cpp", "#include <SDL.h>\n");
    root.Write("engine/.cache/x.cpp", "#include <SDL.h>\n");

    // `skip` is given as a full path under the root, not as a name relative to it. The three files
    // left are object.h, object.cpp and host.h: notes.txt is no C++ source, and hidden folders are
    // dropped at any depth, as engine/.cache/ shows.
    structure::SourceTree tree = structure::ReadSourceTree(root.Root(), root / "out");
    EXPECT_EQ(tree.size(), 3u);
    // The violation names engine/core/object.cpp without the temporary folder in front, which
    // shows that the tree's keys are relative to the root; the layer rules depend on that to
    // recognise the folders.
    std::vector<Violation> found = CheckIncludes(tree);
    ASSERT_EQ(found.size(), 1u) << Rules(found);
    EXPECT_EQ(
        structure::Describe(found[0]),
        "engine/core/object.cpp:1: #include \"framework/host.h\": engine/ includes a folder above it (framework/)");
}

}  // namespace
