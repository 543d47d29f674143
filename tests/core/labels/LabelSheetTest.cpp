/*
 * Tests LabelSheet geometry and the storage of its settings. The tests cover how many pages a
 * number of labels needs, each label's page and rectangle on a grid sheet or a roll, and
 * validation through Problem. They also check the name, spec, price and barcode boxes from
 * Arrange, how Expand turns orders into a label list, and how the sheet is saved and read back.
 * Bad stored values must fall back to the defaults field by field.
 */
#include "core/labels/LabelSheet.h"
#include "core/settings/SettingsFile.h"
#include "dao/AppPaths.h"
#include "support/QtPrinters.h"
#include "support/TestHome.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

// A 2 × 3 grid, so six labels per page, which fits the default paper.
LabelSheet SmallSheet() {
    LabelSheet sheet;
    sheet.Rows = 2;
    sheet.Columns = 3;
    sheet.LabelWidth = 60;
    sheet.LabelHeight = 30;
    sheet.LeftMargin = 5;
    sheet.TopMargin = 10;
    sheet.ColumnGap = 3;
    sheet.RowGap = 2;
    return sheet;
}

TEST(LabelSheet, ManyLabelsFillSheetsRowByRow) {
    const LabelSheet sheet = SmallSheet();
    ASSERT_EQ(sheet.Problem(), QString());
    ASSERT_EQ(sheet.PerPage(), 6);
    const struct {
        int labels, pages;
    } counts[] = {{0, 0}, {1, 1}, {5, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}};
    for (const auto& c : counts)
        EXPECT_EQ(sheet.PageCount(c.labels), c.pages) << c.labels << " labels";

    // x = 5 + column × (60 + 3) gives 5, 68 and 131; y = 10 + row × (30 + 2) gives 10 and 42;
    // index 13 is on page 13 / 6 = 2, slot 1, so column 1, row 0.
    const struct {
        int index, page;
        double x, y;
    } places[] = {
        {0, 0, 5, 10},   {1, 0, 68, 10}, {2, 0, 131, 10}, {3, 0, 5, 42},
        {5, 0, 131, 42}, {6, 1, 5, 10},  {10, 1, 68, 42}, {13, 2, 68, 10},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.index);
        EXPECT_EQ(sheet.PageOf(p.index), p.page);
        EXPECT_EQ(sheet.LabelRect(p.index), QRectF(p.x, p.y, 60, 30));
    }
    // No two labels of a page overlap, and all lie on the paper.
    const QRectF paper(QPointF(0, 0), sheet.PageSize());
    for (int i = 0; i < sheet.PerPage(); ++i) {
        EXPECT_TRUE(paper.contains(sheet.LabelRect(i)));
        for (int j = i + 1; j < sheet.PerPage(); ++j)
            EXPECT_FALSE(sheet.LabelRect(i).intersects(sheet.LabelRect(j))) << i << "," << j;
    }
}

TEST(LabelSheet, ARollPrintsOneLabelPerPageOfTheLabelsSize) {
    LabelSheet roll = SmallSheet();
    roll.Kind = LabelSheet::Paper::Roll;
    // Zero rows is refused on a sheet, but must be accepted on a roll.
    roll.Rows = 0; // rows and columns mean nothing on a roll
    EXPECT_EQ(roll.Problem(), QString());
    EXPECT_EQ(roll.PerPage(), 1);
    EXPECT_EQ(roll.PageCount(7), 7);
    EXPECT_EQ(roll.PageOf(4), 4);
    EXPECT_EQ(roll.PageSize(), QSizeF(60, 30));
    // Every roll label sits at the origin of its own label-sized page; margins and gaps do not
    // apply.
    EXPECT_EQ(roll.LabelRect(4), QRectF(0, 0, 60, 30));
}

TEST(LabelSheet, RefusesSheetsThatCannotBePrinted) {
    const struct {
        const char* what;
        void (*change)(LabelSheet&);
        const char* says;
    } cases[] = {
        {"no width", [](LabelSheet& s) { s.LabelWidth = 0; }, "宽度和高度"},
        {"no rows", [](LabelSheet& s) { s.Rows = 0; }, "行数和列数"},
        {"negative gap", [](LabelSheet& s) { s.ColumnGap = -1; }, "不能小于0"},
        // 5 + 4 x 60 + 3 x 3 = 254 mm on a 210 mm paper.
        {"too wide", [](LabelSheet& s) { s.Columns = 4; }, "宽度"},
        // 10 + 10 x 30 + 9 x 2 = 328 mm on a 297 mm paper.
        {"too tall", [](LabelSheet& s) { s.Rows = 10; }, "高度"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LabelSheet sheet = SmallSheet();
        c.change(sheet);
        EXPECT_TRUE(sheet.Problem().contains(QString::fromUtf8(c.says)))
            << sheet.Problem().toStdString();
    }
    // Exactly filling the paper is fine: 5 + 3 x 65 + 2 x 2.5 = 205 of 205 mm.
    LabelSheet exact = SmallSheet();
    exact.LabelWidth = 65;
    exact.ColumnGap = 2.5;
    // Setting PaperWidth to 205 makes the total equal the width exactly, and Problem must accept
    // that.
    exact.PaperWidth = 205;
    EXPECT_EQ(exact.Problem(), QString());
}

TEST(LabelSheet, TextOnTopAndTheBarcodeBelowWithinTheLabel) {
    // Three label sizes, each with and without a barcode; every box must lie in the label, have
    // height and overlap no other box.
    for (const QSizeF size : {QSizeF(63.5, 33.9), QSizeF(40, 30), QSizeF(30, 20)}) {
        for (const bool barcode : {true, false}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << barcode);
            const LabelBoxes b = LabelSheet::Arrange(size, barcode);
            const QRectF label(QPointF(0, 0), size);
            QList<QRectF> parts{b.Name, b.Spec, b.Price};
            if (barcode)
                parts.append(b.Barcode);
            else
                EXPECT_TRUE(b.Barcode.isEmpty());
            for (int i = 0; i < parts.size(); ++i) {
                EXPECT_TRUE(label.contains(parts[i])) << i;
                EXPECT_GT(parts[i].height(), 0) << i;
                for (int j = 0; j < i; ++j)
                    EXPECT_FALSE(parts[i].intersects(parts[j])) << i << " meets " << j;
            }
            // Name above spec, with spec and price on one line and spec to the left; the 1e-9
            // allows the name to touch the spec.
            EXPECT_LE(b.Name.bottom(), b.Spec.top() + 1e-9);
            EXPECT_DOUBLE_EQ(b.Spec.top(), b.Price.top());
            EXPECT_LT(b.Spec.left(), b.Price.left());
            // The symbol gets at least half of the label's height.
            if (barcode) {
                EXPECT_GE(b.Barcode.top(), b.Price.bottom());
                EXPECT_GE(b.Barcode.height(), size.height() / 2);
            }
        }
    }
}

// Expand repeats each content as many times as its count, in order, and a count of 0 adds nothing:
// 2 + 0 + 3 = 5, so index 2 is the first cup.
TEST(LabelSheet, OrdersExpandToTheirCountsInOrder) {
    LabelContent tea{QStringLiteral("奶茶"), QStringLiteral("大杯"), 12.5,
                     QStringLiteral("6901234567892")};
    LabelContent cup{QStringLiteral("杯子"), QString(), std::nullopt, QString()};
    const QList<LabelContent> labels = LabelSheet::Expand({{tea, 2}, {cup, 0}, {cup, 3}});
    ASSERT_EQ(labels.size(), 5);
    EXPECT_EQ(labels[1].Name, tea.Name);
    EXPECT_EQ(labels[2].Name, cup.Name);
    EXPECT_FALSE(labels[4].Price.has_value());
}

} // namespace

namespace {

TEST(LabelSheetSettings, TheSheetIsRememberedAndBadValuesFallBackToTheDefaults) {
    TestHome home;
    EXPECT_EQ(ReadLabelSheet(), LabelSheet()); // nothing saved yet
    LabelSheet roll = SmallSheet();
    roll.Kind = LabelSheet::Paper::Roll;
    roll.LabelWidth = 40.5;
    WriteLabelSheet(roll);
    EXPECT_EQ(ReadLabelSheet(), roll);

    {
        // The block ends before ReadLabelSheet, so this QSettings is destroyed and its changes
        // written to the file first.
        QSettings ini(AppPaths::IniFile(), QSettings::IniFormat);
        // An out-of-range kind, negative rows, a non-numeric height and a negative margin must
        // each fall back to the default for that field alone.
        ini.setValue(QStringLiteral("Labels/Kind"), 7);
        ini.setValue(QStringLiteral("Labels/Rows"), -2);
        ini.setValue(QStringLiteral("Labels/LabelHeight"), QStringLiteral("abc"));
        ini.setValue(QStringLiteral("Labels/TopMargin"), QStringLiteral("-1"));
    }
    const LabelSheet read = ReadLabelSheet();
    const LabelSheet defaults;
    EXPECT_EQ(read.Kind, defaults.Kind);
    EXPECT_EQ(read.Rows, defaults.Rows);
    EXPECT_EQ(read.LabelHeight, defaults.LabelHeight);
    EXPECT_EQ(read.TopMargin, defaults.TopMargin);
    // What was fine stays.
    EXPECT_EQ(read.Columns, roll.Columns);
    EXPECT_EQ(read.LabelWidth, 40.5);
}

} // namespace
