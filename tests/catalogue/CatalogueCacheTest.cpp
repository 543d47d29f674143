/*
 * Checks that CommonInfo loads the master product tree lazily and only once per run. Asking for
 * MasterTree loads it, and a node stored afterwards is not picked up by a later LoadMasterTree:
 * the tree's text stays the same and its revision stays 0.
 */
#include "core/catalogue/CatalogueCache.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"

namespace {

using CatalogueCacheTest = DbTest;

TEST_F(CatalogueCacheTest, TheMasterTreeIsLoadedOnceForTheRun) {
    CatalogueFixture catalogue;
    catalogue.Build();
    CommonInfo& info = CommonInfo::Instance();
    // Before the load only the root; whoever asks the master through
    // CommonInfo loads it.
    EXPECT_EQ(info.Catalogue().MasterTree()->NodeCount(), 0);
    EXPECT_FALSE(info.Catalogue().MasterLoaded());
    const QString loaded = CatalogueFixture::TreeText(info.MasterTree());
    EXPECT_EQ(info.MasterTree().NodeCount(), 6);

    // A new category P03 stored straight in the database, after the first load.
    CatalogueFixture::StoreNode(QStringLiteral("P03"), QStringLiteral("P"), QStringLiteral("新"),
                                true, 3);
    info.LoadMasterTree();
    EXPECT_EQ(CatalogueFixture::TreeText(info.MasterTree()), loaded);
    EXPECT_EQ(info.MasterTree().TreeRevision(), 0);
}

} // namespace
