// Texts and image names by key, the shared resource lists, sheet loading and the loader.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "ResourceLoader.h"
#include "ResourceManager.h"
#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/base/String.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

// Builds on a launched application. The base SetUp has to run first, and since launch() is
// asserted inside SetUp, a failed launch fails the test without running its body.
class ResourceManagerTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(launch());
    }
    static ResourceManager* resources() { return ResourceManager::GetInstance(); }
};

TEST_F(ResourceManagerTest, KeysResolveAndMissingKeysGiveTheEmptyText) {
    EXPECT_EQ(resources()->getLocalImageString("First_bg"), "First_bg.png");
    EXPECT_EQ(resources()->getLocalizedString("User_Name_Guest"), "游客");
    EXPECT_EQ(resources()->getLocalImageString("no_such_key"), "");
    EXPECT_EQ(resources()->getLocalizedString("no_such_key"), "");
}

TEST_F(ResourceManagerTest, AnotherLocaleReadsOnlyItsOwnTable) {
    resources()->setLocale(kLocaleEnglish);  // the pack has no English table
    EXPECT_EQ(resources()->getLocalizedString("User_Name_Guest"), "");
    // The same key resolves again once the locale is set back, so the empty text above came from
    // the selected table and not from a lost entry.
    resources()->setLocale(kLocaleChinese);
    EXPECT_EQ(resources()->getLocalizedString("User_Name_Guest"), "游客");
}

TEST_F(ResourceManagerTest, ResourceListsAreSharedWithEveryCaller) {
    engine::Array* first = resources()->getResList("battle");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(resources()->getResList("battle"), first);
    // Read before the removal, because first is the manager's own array and its count drops along
    // with it.
    const size_t count = first->count();
    first->removeObjectAtIndex(0);
    EXPECT_EQ(resources()->getResList("battle")->count(), count - 1);
    EXPECT_EQ(resources()->getResList("no_such_list"), nullptr);
    EXPECT_FALSE(resources()->unloadResource("no_such_list"));
}

// The purger registered here counts cache purges. A null sheet list still purges, which takes the
// count from 1 to 2 although no sheet is named.
TEST_F(ResourceManagerTest, SheetsLoadAndUnloadAndUnloadingAlwaysPurges) {
    int purges = 0;
    engine::Director::getInstance()->addCachePurger([&purges] { ++purges; });
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(resources()->loadResource());
    EXPECT_NE(frames->spriteFrameByName("prop_6_0000.png"), nullptr);
    ASSERT_TRUE(resources()->unloadResource("battle"));
    EXPECT_EQ(frames->spriteFrameByName("prop_6_0000.png"), nullptr);
    EXPECT_EQ(purges, 1);
    resources()->unloadResourcesFromPList(nullptr);
    EXPECT_EQ(purges, 2);
}

TEST_F(ResourceManagerTest, LoaderLoadsTheSheetsTexturesAndReportsTheLoadsName) {
    struct Target : engine::Ref {
        std::string name;
        void done(engine::Ref* object) { name = dynamic_cast<engine::String*>(object)->getString(); }
    } target;
    // No frame runs between this call and the check of the name, so the target has been called by
    // the time the call returns.
    ASSERT_TRUE(resources()->loadResourcesAsyn("gameHall", nullptr, &target, callfuncO_selector(Target::done)));
    EXPECT_EQ(target.name, "gameHall");
    ResourceLoader* loader = ResourceLoader::sharedResourceLoader();
    EXPECT_FALSE(loader->isBusy());
    const std::string texture = ResourceLoader::getTextureFromPlist("carb_loading.plist");
    // Both lookups swap .plist for .png. The existing sheet comes back as the path that audioPath
    // builds, while a missing one keeps the relative path it was given.
    EXPECT_EQ(texture, audioPath("carb_loading.png"));
    EXPECT_NE(loader->textureOf(texture), nullptr);
    EXPECT_EQ(ResourceLoader::getTextureFromPlist("missing/sheet.plist"), "missing/sheet.png");
    loader->releaseTextures();
    EXPECT_EQ(loader->textureOf(texture), nullptr);
}

}  // namespace
