#include "dao/ListingSql.h"

#include <gtest/gtest.h>

namespace {

TEST(ListingSqlTest, AFieldNameIsSpelledAsTheStatementWritesIt) {
    const struct {
        const char* text;
        const char* name;
        const char* spelled;
    } cases[] = {
        {"select Id, Name, 0 as IsSum from T order by issum", "issum", "IsSum"},
        {"select a.PdtCode as PdtCode, b.Pdt_Name from T a", "pdtcode", "PdtCode"},
        {"select b.Pdt_Name from T b", "pdt_name", "Pdt_Name"},
        // The alias wins over an earlier use of the same word.
        {"select Amount * 2 as AMOUNT from T", "amount", "AMOUNT"},
        // Only whole words: not a longer name that contains it.
        {"select ThisIsSum, IsSumX, 1 as IsSum from T", "issum", "IsSum"},
        {"select Qty as Qty2 from T", "qty2", "Qty2"},
        // Not in the text (an expression's generated name): as given.
        {"select count(*) from T", "count", "count"},
        {"select x from T", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ListingSql::SpelledAs(QString::fromUtf8(c.text), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.spelled))
            << c.text;
    }
}

} // namespace
