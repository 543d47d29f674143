/*
 * Tests the four texts StyleStrings builds from a product's style groups and the value chosen in
 * each group. Groups here have ids 3 and 5, and a value id of "-1" means no restriction: it
 * becomes "%" in the style string and in the pattern, and "不限" in the picture name.
 */
#include "dao/StyleStrings.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace StyleStrings;

TEST(StyleStringsTest, EachChoiceGivesItsFourTexts) {
    const StyleList groups = {{QString(), QStringLiteral("颜色"), 3},
                              {QString(), QStringLiteral("尺码"), 5}};
    // For example, ids {"12","-1"} give "3:12" and a "%" joined by "%", so the pattern is
    // "3:12%%"; with both unrestricted it is three "%".
    const struct {
        QStringList ids;
        QStringList names;
        const char* styleString;
        const char* pattern;
        const char* name;
        const char* picture;
    } cases[] = {
        {{"12", "20"}, {"红", "XL"}, "3:12,5:20", "3:12%5:20", "红 XL", "颜色[红]尺码[XL]"},
        {{"12", "-1"}, {"红", "不限"}, "3:12,5:%", "3:12%%", "红 %", "颜色[红]尺码[不限]"},
        {{"-1", "20"}, {"不限", "XL"}, "3:%,5:20", "%%5:20", "% XL", "颜色[不限]尺码[XL]"},
        {{"-1", "-1"}, {"不限", "不限"}, "3:%,5:%", "%%%", "% %", "颜色[不限]尺码[不限]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PdtStyleString(groups, c.ids), QString::fromUtf8(c.styleString)) << c.styleString;
        EXPECT_EQ(GetStylePattern(groups, c.ids), QString::fromUtf8(c.pattern)) << c.styleString;
        EXPECT_EQ(PdtStyleStringName(c.ids, c.names), QString::fromUtf8(c.name)) << c.styleString;
        EXPECT_EQ(PictureName(groups, c.names), QString::fromUtf8(c.picture)) << c.styleString;
    }
}

// With no groups, every text is empty, with neither a separator nor a wildcard.
TEST(StyleStringsTest, AProductWithoutGroupsHasOnlyEmptyTexts) {
    EXPECT_EQ(PdtStyleString({}, {}), QString());
    EXPECT_EQ(GetStylePattern({}, {}), QString());
    EXPECT_EQ(PdtStyleStringName({}, {}), QString());
    EXPECT_EQ(PictureName({}, {}), QString());
}

} // namespace
