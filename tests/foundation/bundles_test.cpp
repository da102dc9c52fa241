/*
 * Packs small asset bundles into a temporary folder, registers them and checks how MyResources,
 * the map file and the data tables find their way to the contents. Failed lookups return null and
 * leave a log entry, which the tests read back word for word.
 */
#include <gmock/gmock.h>

#include "engine/core/template.h"
#include "foundation/helpers/h_objects.h"
#include "tests/support/logged_errors.h"
#include "tools/tables/table_writer.h"

namespace wm::test {
namespace {

using testing::ElementsAre;

// The constructor runs before each test, but registrations outlive it, so from the second test on
// every name is already known. The flag is put back afterwards so that other tests load from plain
// resources again.
class BundlesTest : public testing::Test {
protected:
    BundlesTest() {
        MyResources::mForceLoadFromResources = false;
        const AssetBundle::Contents assets = {{"content/Words/A.txt", "a"}, {"content/Words/B.txt", "b"}};
        AssetBundleMgr::AddAssetBundle("words", folder.Write("words", AssetBundle::Pack("words", assets)));
        // A name that is already registered keeps its first path.
        AssetBundleMgr::AddAssetBundle("words", "ignored");
        // Cut off after 20 bytes, this bundle can be registered but not loaded.
        AssetBundleMgr::AddAssetBundle("cut", folder.Write("cut", AssetBundle::Pack("cut", assets).substr(0, 20)));
    }
    ~BundlesTest() override { MyResources::mForceLoadFromResources = true; }

    /// The bundles stay registered for the process.
    static inline const TempFolder folder;
};

TEST_F(BundlesTest, MapFileLeadsToAssetsInAnyLetterCase) {
    // Windows line ends and blank lines are accepted. The line with three pieces is reported and
    // skipped, and the lines after it still count.
    AssetBundleMgr::LoadFileToAbMapTxt(
        folder.Write("map", "content/Words/A.txt[:]words\r\n\na[:]b[:]c\ncontent/Lost.txt[:]lost"));
    EXPECT_THAT(TakeErrors(), ElementsAre("映射表txt文件格式错误:a[:]b[:]c"));
    // The path is given without "content/" and without the extension, and letter case does not
    // matter.
    EXPECT_EQ(MyResources::Load("WORDS/a")->bytes, "a");
    // The path is known, but what lies there is no Template.
    EXPECT_EQ(MyResources::Load<Template>("Words/A"), nullptr);
    EXPECT_EQ(CountLogged("AssetBundleMgr.LoadAsset<T>:在AB包words中没有找到资源：content/Words/A.txt"), 1);
    EXPECT_EQ(MyResources::Load("Lost"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("AssetBundle not found: lost", testing::HasSubstr("words, ")));
    EXPECT_EQ(H::GetResource("B", "Words"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Didn't find resource at:Words/B"));
}

TEST_F(BundlesTest, EmptyMapIsRebuiltFromTheBundles) {
    // With nothing in the map, the bundles themselves are searched, and one that cannot be opened
    // does not stop the others.
    AssetBundleMgr::LoadFileToAbMapTxt(folder.Write("map", ""));
    EXPECT_THAT(TakeErrors(), ElementsAre("加载AssetBundle失败:cut"));
    const auto words = MyResources::LoadAll<TextAsset>("Words/");
    // Unloading with false keeps the assets already handed out alive. A second unload finds
    // nothing and is reported.
    AssetBundleMgr::UnloadAssetBundle("words", false);
    ASSERT_EQ(words.size(), 2U);
    EXPECT_EQ(words[1]->bytes, "b");
    AssetBundleMgr::UnloadAssetBundle("words", false);
    EXPECT_THAT(TakeErrors(), ElementsAre("AssetBundle not found: words"));
}

TEST_F(BundlesTest, TablesCanComeFromABundle) {
    StaticDataMgr written;
    written.ItemDataMap[4].ID = 4;
    StaticDataMgr::XmlAssetBundle =
        AssetBundle::LoadFromFile(folder.Write("xml", AssetBundle::Pack("xml", EncodeTables(written))));
    StaticDataMgr read;
    read.LoadData();
    EXPECT_TRUE(read.ItemDataMap.Contains(4));
    // LoadData lets go of the bundle when it has read it, so each load from a bundle needs it set
    // anew.
    EXPECT_FALSE(StaticDataMgr::XmlAssetBundle);
}

}  // namespace
}  // namespace wm::test
