/*
 * Checks the scope line a query shows: a leading space and each part in brackets. The date part
 * appears only when a span is given, in the locale's short date form. The specification part reads
 * 不限 when no choices are given.
 */
#include "core/query/QueryScope.h"

#include <gtest/gtest.h>

namespace {

const QLocale China(QLocale::Chinese, QLocale::China);

TEST(QueryScope, ProductCategoryAndAllProducts) {
    EXPECT_EQ(
        QueryScopeText(ScopeKind::Product, QStringLiteral("纯棉衬衫"), std::nullopt, {}, China),
        QStringLiteral(" 商品选择范围[纯棉衬衫] 商品规格[不限]"));
    // A category gets " 类" after its name; AllProducts ignores the name it is passed.
    EXPECT_EQ(QueryScopeText(ScopeKind::Category, QStringLiteral("男装"), std::nullopt, {}, China),
              QStringLiteral(" 商品选择范围[男装 类] 商品规格[不限]"));
    EXPECT_EQ(QueryScopeText(ScopeKind::AllProducts, QString(), std::nullopt, {}, China),
              QStringLiteral(" 商品选择范围[所有分类] 商品规格[不限]"));
}

TEST(QueryScope, DatesInTheLocaleShortFormAndEachSpecificationList) {
    const DateSpan march{QDate(2024, 3, 1), QDate(2024, 3, 31)};
    const QList<ScopeChoice> choices = {{QStringLiteral("颜色:"), QStringLiteral("红")},
                                        {QStringLiteral("尺码:"), QStringLiteral("不限")}};
    // Each choice is its label then its value followed by a space, so the last one leaves a space
    // before the closing bracket.
    EXPECT_EQ(QueryScopeText(ScopeKind::Product, QStringLiteral("纯棉衬衫"), march, choices, China),
              QStringLiteral(" 商品选择范围[纯棉衬衫] 时间段[2024/3/1至2024/3/31]"
                             " 商品规格[颜色:红 尺码:不限 ]"));
    const QLocale germany(QLocale::German, QLocale::Germany);
    EXPECT_EQ(QueryScopeText(ScopeKind::AllProducts, QString(), march, {}, germany),
              QStringLiteral(" 商品选择范围[所有分类] 时间段[01.03.24至31.03.24] 商品规格[不限]"));
}

} // namespace
