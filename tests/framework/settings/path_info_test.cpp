/*
 * Turns PathInfo records into bundle paths, resource paths and plain addresses, and checks the
 * text that comes out. The path tests first write a ProjectSettings.json into an asset folder of
 * their own, because the global root and the languages kept locally come from the settings. The
 * record tests at the end need no settings and check uniqueness, equality, hashing and the
 * platform folder names.
 */
#include "framework/settings/path_info.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "framework/framework_fixture.h"
#include "framework/settings/qlm_settings.h"

namespace QLM {
namespace {

using engine::RuntimePlatform;
using testing::FrameworkTest;

class PathInfoTest : public FrameworkTest {
protected:
    // Call this before the first path is asked for, because the settings are read once and then
    // kept.
    void UseSettings(const std::string& json) {
        auto assets = UseOwnAssets();
        testing::WriteFile(assets / "ProjectSettings.json", json);
    }
};

TEST_F(PathInfoTest, PathsUnderTheGlobalRootAndTheLocalRoot) {
    UseSettings(R"({"global_bundle_storage_path": "root/", "localized_local_storage": ["Russian"]})");
    PathInfo main("main", "x/");

    // The prefix "main" stands for the global root: "root/" + "AndroidBundles/" + "3/" + "english"
    // + the suffix "x/".
    EXPECT_EQ(main.Path(Language::English, "L", "AndroidBundles", "3", false, true), "root/AndroidBundles/3/englishx/");
    // A language kept locally has no root: the local root, and no version folder.
    EXPECT_EQ(main.Path(Language::Russian, "L", "AndroidBundles", "3", false, true), "L/AndroidBundles/russianx/");
    // With the last argument false the local list is not applied, so Russian gets the global root
    // and the version folder back.
    EXPECT_EQ(main.Path(Language::Russian, "L", "AndroidBundles", "3", false, false), "root/AndroidBundles/3/russianx/");
    EXPECT_EQ(PathInfo("", "x/").Path(Language::English, "L", "AndroidBundles", "3", false, true), "L/AndroidBundles/englishx/");
    // Language::None adds no name, and the empty root and folder add no stray slash, so the suffix
    // alone remains.
    EXPECT_EQ(PathInfo("", "x/").Path(Language::None, "", "", "3", false, true), "x/");

    EXPECT_EQ(PathInfo(std::string("t.json"), false).ToString(), "root/t.json");
    EXPECT_EQ(PathInfo("https://cdn.example/", "t").ToString(), "https://cdn.example/t");
    EXPECT_TRUE(PathInfo("https://cdn.example/", "t").IsHttps(Language::English, true));
    EXPECT_FALSE(PathInfo("https://cdn.example/", "t").IsLocal(Language::English, true));
    EXPECT_TRUE(main.IsLocal(Language::Russian, true));
}

TEST_F(PathInfoTest, ResourcePaths) {
    UseSettings(R"({"localized_local_storage": ["Russian"]})");
    EXPECT_EQ(QLMSettings::Settings().localized_text_path.PathResource(Language::English, true, false),
              "LanguageText/Textenglish");

    // Rows with two slashes lose everything up to and including the first one. A lone leading
    // slash or no slash leaves the prefix whole, and an empty prefix gives no value at all.
    struct Case {
        const char* prefix;
        const char* root;  // null: none
    } forced[] = {{"a/b/c", "b/c"}, {"web/texts/", "texts/"}, {"Text", "Text"}, {"/Text", "/Text"}, {"/a/b", "a/b"}, {"", nullptr}};
    for (const auto& c : forced) {
        auto root = PathInfo(c.prefix, "").GetRootForResource(Language::English, false, true);
        if (c.root)
            EXPECT_EQ(root.value_or("<none>"), c.root) << c.prefix;
        else
            EXPECT_FALSE(root) << c.prefix;
    }
    // A local-storage language is cut the same way; others keep the whole root.
    EXPECT_EQ(PathInfo("web/texts/", "T").PathResource(Language::Russian, true, false), "texts/russianT");
    EXPECT_EQ(PathInfo("web/texts/", "T").PathResource(Language::English, true, false), "web/texts/englishT");
}

TEST(PathInfoRecordTest, UniquenessEqualityAndPlatformFolders) {
    EXPECT_TRUE(PathInfo(std::string("p"), true).IsUnique());
    EXPECT_FALSE(PathInfo(std::string("p"), false).IsUnique());
    PathInfo p("a", "b");
    // Clearing uniqueness overwrites the prefix "a" with "main", which ties the path to the global
    // root.
    p.SetUnique(false);
    EXPECT_EQ(p.prefix, "main");
    EXPECT_EQ(PathInfo("a", "b"), PathInfo("a", "b"));
    EXPECT_NE(PathInfo("a", "b"), PathInfo("a", "c"));
    // Equal records have to hash alike for hashed lookups to work. Unequal ones may collide, so
    // nothing is asserted about them.
    EXPECT_EQ(PathInfo("a", "b").GetHashCode(), PathInfo("a", "b").GetHashCode());

    struct Case {
        RuntimePlatform platform;
        const char* folder;
    } cases[] = {{RuntimePlatform::Android, "AndroidBundles"},
                 {RuntimePlatform::OSXEditor, "StandaloneOSXBundles"},
                 {RuntimePlatform::OSXPlayer, "StandaloneOSXBundles"},
                 {RuntimePlatform::WindowsEditor, "StandaloneWindowsBundles"},
                 {RuntimePlatform::IPhonePlayer, "iOSBundles"},
                 {RuntimePlatform::LinuxPlayer, "LinuxPlayerBundles"}};
    for (const auto& c : cases) EXPECT_EQ(PathInfo::GetPlatformFolderName(c.platform), c.folder);
}

}  // namespace
}  // namespace QLM
