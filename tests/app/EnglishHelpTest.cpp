// The manual in English: titles shown translated, while a listing still
// finds its topic by the source title.

#include "app/HelpTopics.h"
#include "app/THelpFrm.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(EnglishHelp, TitlesAreShownInEnglishAndSearchedInBothLanguages) {
    const HelpTopic& loss = HelpTopics::All().at(18);
    EXPECT_EQ(loss.Title, QStringLiteral("库存损耗"));
    EXPECT_EQ(loss.DisplayTitle(), QStringLiteral("Stock Loss"));
    EXPECT_TRUE(HelpTopics::Search(QStringLiteral("stock loss")).contains(18));
    EXPECT_TRUE(HelpTopics::Search(QStringLiteral("库存损耗")).contains(18));

    THelpFrm help;
    help.ShowTopic(18);
    EXPECT_EQ(help.TitleLabel()->text(), QStringLiteral("Stock Loss"));
    EXPECT_EQ(help.TextLabel()->text(), HelpTopics::Text(18));
}

} // namespace
