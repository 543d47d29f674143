/*
 * Tests the two query frames with the clock fixed on the last day of a March. TQryFrm gets date
 * presets, a product or category choice with one style list per group of the product, and a scope
 * text built from range, product and styles. Its tests cover presets, scope text, the strings of
 * the style choice, preselection by ids, the change callback, the query button, and how many
 * groups wrap in a fixed width. TQryFrm3 needs no database and gets presets that also set the
 * grouping of periods.
 */
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "shell/TMyButton1.h"
#include "shell/TQryFrm.h"
#include "shell/TQryFrm3.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QDate MarchEnd(2023, 3, 31); // not a leap year

// Dates in the scope text use the default locale's short format, so the expected text is built the
// same way.
QString Short(const QDate& date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}

class QryFrmTest : public DbTest {
protected:
    // The catalogue goes in first, then P0202 with no style groups, then the master tree is
    // reloaded so FindCode finds it. The clock is set before any setup selects Today.
    void SetUp() override {
        DbTest::SetUp();
        cat.Build();
        CatalogueFixture::StoreNode(QStringLiteral("P0202"), QStringLiteral("P02"),
                                    QStringLiteral("皮鞋"), false, 2); // no groups
        CommonInfo::Instance().LoadMasterTree();
        frame.SetClock([this] { return today; });
    }

    // Looks the code up in the master tree loaded in SetUp.
    static const PdtDefineInfo& Pdt(const QString& code) {
        const PdtNode* node = CommonInfo::Instance().MasterTree().FindCode(code);
        EXPECT_NE(node, nullptr) << code.toStdString();
        return node->Info();
    }

    // The current text of each style list, in the frame's order.
    QStringList Shown() const {
        QStringList texts;
        for (const QComboBox* list : frame.StyleLists())
            texts << list->currentText();
        return texts;
    }

    QString Id(qint64 id) const { return QString::number(id); }

    CatalogueFixture cat;
    QDate today = MarchEnd;
    TQryFrm frame;
};

TEST_F(QryFrmTest, PresetsSetTheRangeEndingTodayAndRefreshTheScope) {
    frame.SetupQryFrm({}, {}, true, true, false);
    EXPECT_EQ(frame.SelectedPreset(), QryFrmPreset::Today);
    EXPECT_EQ(frame.StartDate(), MarchEnd);
    EXPECT_EQ(frame.EndDate(), MarchEnd);

    const struct {
        QryFrmPreset preset;
        QDate start;
    } cases[] = {{QryFrmPreset::LastMonth, QDate(2023, 3, 1)},
                 {QryFrmPreset::Last10Days, QDate(2023, 3, 22)},
                 {QryFrmPreset::LastWeek, QDate(2023, 3, 25)},
                 {QryFrmPreset::Last3Days, QDate(2023, 3, 29)},
                 {QryFrmPreset::Today, MarchEnd}};
    // Each preset must put the end back on today, so the end is first moved away. Counting both
    // ends, Last3Days starts on the 29th, LastWeek on the 25th, Last10Days on the 22nd, and
    // LastMonth on the 1st of the month.
    for (const auto& c : cases) {
        frame.EndEdit()->setDate(QDate(2020, 1, 1));
        frame.PresetButton(c.preset)->click();
        EXPECT_EQ(frame.StartDate(), c.start) << QryFrmPresetCaption(c.preset).toStdString();
        EXPECT_EQ(frame.EndDate(), MarchEnd) << QryFrmPresetCaption(c.preset).toStdString();
        EXPECT_TRUE(frame.ScopeText().contains(QStringLiteral(" 时间段[") + Short(c.start) +
                                               QStringLiteral("至") + Short(MarchEnd) +
                                               QStringLiteral("]")))
            << frame.ScopeText().toStdString();
    }

    // "自定义" leaves the dates; dates picked by hand keep the preset shown.
    frame.StartEdit()->setDate(QDate(2023, 1, 5));
    EXPECT_EQ(frame.SelectedPreset(), QryFrmPreset::Today);
    // The hand-picked start reaches the scope text at once.
    EXPECT_TRUE(frame.ScopeText().contains(Short(QDate(2023, 1, 5))));
    frame.PresetButton(QryFrmPreset::Custom)->click();
    EXPECT_EQ(frame.StartDate(), QDate(2023, 1, 5));
    EXPECT_EQ(frame.EndDate(), MarchEnd);
}

TEST_F(QryFrmTest, ProductCategoryAndNoRecordInTheScopeText) {
    frame.SetupQryFrm({}, {}, false, true, false);

    // A product with no style groups gets no lists and empty strings for the style choice.
    frame.SetQryProduct(&Pdt(QStringLiteral("P0202")), true);
    EXPECT_TRUE(frame.StyleLists().isEmpty());
    EXPECT_EQ(frame.NameBox()->text(), QStringLiteral("皮鞋"));
    EXPECT_EQ(frame.CodeBox()->text(), QStringLiteral("P0202"));
    EXPECT_EQ(frame.ScopeText(), QStringLiteral(" 商品选择范围[皮鞋] 商品规格[不限]"));
    EXPECT_EQ(frame.GetChosenStyleString(), QString());
    EXPECT_EQ(frame.GetChosenStyleName(), QString());
    EXPECT_TRUE(frame.GetChosenStyleIds().isEmpty());

    // A category shows in the scope with "类" after its name.
    frame.SetQryProduct(&Pdt(QStringLiteral("P01")), true);
    EXPECT_TRUE(frame.ScopeText().startsWith(QStringLiteral(" 商品选择范围[服装 类]")))
        << frame.ScopeText().toStdString();
    EXPECT_EQ(frame.CodeBox()->text(), QStringLiteral("P01"));

    // No product clears the boxes and widens the scope to every category.
    frame.SetQryProduct(nullptr, true);
    EXPECT_EQ(frame.Product(), nullptr);
    EXPECT_EQ(frame.NameBox()->text(), QString());
    EXPECT_EQ(frame.ScopeText(), QStringLiteral(" 商品选择范围[所有分类] 商品规格[不限]"));

    // Every box only shows.
    for (QLineEdit* box : {frame.NameBox(), frame.CodeBox(), frame.ScopeBox()})
        EXPECT_TRUE(box->isReadOnly());
}

TEST_F(QryFrmTest, FirstEntriesAndTheStringsOfTheChoice) {
    frame.SetupQryFrm({}, {}, true, true, false);
    const PdtDefineInfo& shirt = Pdt(QStringLiteral("P0101")); // 颜色, 尺码

    // "不限" offered and chosen everywhere: only "-1" ids.
    frame.SetQryProduct(&shirt, true, {}, {}, TQryFrm::SelectFirst);
    // Passing true offers "不限" first in each list, and SelectFirst picks it, so each group counts
    // as unrestricted.
    ASSERT_EQ(frame.StyleLists().size(), 2);
    EXPECT_EQ(frame.StyleLabels()[0]->text(), QStringLiteral("颜色:"));
    EXPECT_EQ(frame.StyleLabels()[1]->text(), QStringLiteral("尺码:"));
    EXPECT_EQ(Shown(), (QStringList{"不限", "不限"}));
    EXPECT_EQ(frame.GetChosenStyleIds(), (QStringList{"-1", "-1"}));
    // An unrestricted group becomes groupId:% in the string, with the pairs joined by commas, and
    // % in the name. AllStylesChosen stays false while any list reports -1.
    EXPECT_EQ(frame.GetChosenStyleString(),
              Id(cat.Colour.Id) + QStringLiteral(":%,") + Id(cat.Size.Id) + QStringLiteral(":%"));
    EXPECT_EQ(frame.GetChosenStyleName(), QStringLiteral("% %"));
    EXPECT_FALSE(frame.AllStylesChosen());
    EXPECT_TRUE(frame.ScopeText().endsWith(QStringLiteral(" 商品规格[颜色:不限 尺码:不限 ]")))
        << frame.ScopeText().toStdString();

    // Without "不限" the first value of each group.
    frame.SetQryProduct(&shirt, false);
    // Without "不限" each list starts on its first value, so every group is chosen.
    EXPECT_EQ(Shown(), (QStringList{"红", "M"}));
    EXPECT_EQ(frame.GetChosenStyleIds(), (QStringList{Id(cat.Red), Id(cat.M)}));
    EXPECT_TRUE(frame.AllStylesChosen());

    frame.StyleLists()[1]->setCurrentIndex(2); // XL
    // A chosen value becomes groupId:valueId; the picture name puts each value in brackets after
    // its group.
    EXPECT_EQ(frame.GetChosenStyleString(),
              Id(cat.Colour.Id) + ":" + Id(cat.Red) + "," + Id(cat.Size.Id) + ":" + Id(cat.XL));
    EXPECT_EQ(frame.GetChosenStyleName(), QStringLiteral("红 XL"));
    EXPECT_EQ(frame.GetChosenPictureName(), QStringLiteral("颜色[红]尺码[XL]"));
    EXPECT_TRUE(frame.ScopeText().endsWith(QStringLiteral("商品规格[颜色:红 尺码:XL ]")));
}

TEST_F(QryFrmTest, PreselectionByGroupAndValueIds) {
    frame.SetupQryFrm({}, {}, false, false, false);
    const PdtDefineInfo& shirt = Pdt(QStringLiteral("P0101"));

    // Pairs in any order of groups.
    frame.SetQryProduct(&shirt, true, {cat.Size.Id, cat.Colour.Id}, {cat.XL, cat.Blue}, 2);
    // Ids are matched by group, not by position: size XL and colour blue land in their own lists.
    EXPECT_EQ(Shown(), (QStringList{"蓝", "XL"}));
    EXPECT_EQ(frame.GetChosenStyleIds(), (QStringList{Id(cat.Blue), Id(cat.XL)}));

    // Only the first n pairs count; a group not among them stays without selection.
    frame.SetQryProduct(&shirt, false, {cat.Size.Id, cat.Colour.Id}, {cat.L, cat.Blue}, 1);
    // With n = 1 only the size pair is used. The colour list stays at -1 and reports -1, even
    // though "不限" is not offered.
    EXPECT_EQ(frame.StyleLists()[0]->currentIndex(), -1);
    EXPECT_EQ(Shown(), (QStringList{"", "L"}));
    EXPECT_EQ(frame.GetChosenStyleIds(), (QStringList{"-1", Id(cat.L)}));
    EXPECT_FALSE(frame.AllStylesChosen());

    // n = 0: nothing selected at all.
    frame.SetQryProduct(&shirt, true, {}, {}, 0);
    EXPECT_EQ(frame.StyleLists()[0]->currentIndex(), -1);
    EXPECT_EQ(frame.StyleLists()[1]->currentIndex(), -1);
}

TEST_F(QryFrmTest, AChangedListRefreshesTheScopeThenTellsTheHost) {
    QList<QComboBox*> told;
    QString scopeWhenTold;
    frame.SetupQryFrm(
        {},
        [&](QComboBox* list) {
            told << list;
            scopeWhenTold = frame.ScopeText();
        },
        false, true, false);
    frame.SetQryProduct(&Pdt(QStringLiteral("P0101")), false);
    EXPECT_TRUE(told.isEmpty()); // filling is not a change

    frame.StyleLists()[0]->setCurrentIndex(1);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], frame.StyleLists()[0]);
    // The callback saw a scope already naming the new colour, so the refresh runs before the host
    // is told.
    EXPECT_TRUE(scopeWhenTold.contains(QStringLiteral("颜色:蓝 ")));
}

TEST_F(QryFrmTest, QueryButtonRunsTheHandlerAndAFullClearRemovesIt) {
    int queries = 0;
    frame.SetupQryFrm([&] { ++queries; }, {}, true, true, false);
    ASSERT_NE(frame.QueryButton(), nullptr);
    EXPECT_EQ(frame.QueryButton()->Caption(), QStringLiteral("查询"));
    frame.QueryButton()->Click();
    EXPECT_EQ(queries, 1);

    frame.SetQryProduct(&Pdt(QStringLiteral("P0101")), true);
    // A partial clear drops the style lists but keeps the query button; a full clear removes the
    // button too.
    frame.ClearQryFrm(false);
    EXPECT_TRUE(frame.StyleLists().isEmpty());
    EXPECT_NE(frame.QueryButton(), nullptr);
    frame.ClearQryFrm(true);
    EXPECT_EQ(frame.QueryButton(), nullptr);
}

// The frame in a host of a fixed width, as a form's layout holds it.
struct Host {
    // A vertical layout with a stretch below keeps the frame at its own height, and the fixed
    // width of 793 makes long groups wrap. Activating the layout lays it out before the first
    // measurement.
    explicit Host(TQryFrm& qryFrame, int width) : frame(qryFrame) {
        auto* column = new QVBoxLayout(&widget);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(&frame);
        column->addStretch(1);
        widget.setFixedWidth(width);
        widget.resize(width, 700);
        widget.show();
        column->activate();
    }
    // The frame belongs to the test.
    ~Host() { frame.setParent(nullptr); }
    TQryFrm& frame;
    // Declared after frame, and the destructor detaches the frame first, so destroying this widget
    // does not delete the fixture's frame along with its children.
    QWidget widget;
};

TEST_F(QryFrmTest, EightLongGroupsWrapIntoRowsAndTheFrameGrows) {
    StyleList groups;
    for (int i = 1; i <= 8; ++i) {
        const QString name = QStringLiteral("非常长的规格组名称%1").arg(i);
        const qint64 id = CatalogueFixture::AddGroup(name);
        CatalogueFixture::AddValue(id, QStringLiteral("值%1").arg(i));
        groups.append({QString(), name, id});
    }
    // A copy of P0202's record given the eight groups, so the frame lays out eight lists without a
    // stored product.
    PdtDefineInfo eight = Pdt(QStringLiteral("P0202"));
    eight.Styles = groups;
    PdtDefineInfo two = Pdt(QStringLiteral("P0101"));

    frame.SetupQryFrm({}, {}, true, true, false);
    Host host(frame, 793);
    frame.SetQryProduct(&two, true);
    // The layout is activated after each product change so heights are measured on the new
    // contents.
    host.widget.layout()->activate();
    const int twoHeight = frame.height();

    frame.SetQryProduct(&eight, true);
    host.widget.layout()->activate();
    ASSERT_EQ(frame.StyleLists().size(), 8);
    QList<int> rowTops;
    QList<QRect> boxes;
    for (QComboBox* list : frame.StyleLists()) {
        QWidget* item = list->parentWidget();
        // geometry() is in the parent's coordinates; each list's parent box must fit in the style
        // area's rect and overlap no earlier box.
        const QRect box = item->geometry();
        EXPECT_TRUE(frame.StyleArea()->rect().contains(box));
        for (const QRect& other : boxes)
            EXPECT_FALSE(other.intersects(box));
        boxes << box;
        if (!rowTops.contains(box.top()))
            rowTops << box.top();
    }
    // Eight long groups at this width need at least three rows.
    EXPECT_GE(rowTops.size(), 3);
    EXPECT_GT(frame.height(), twoHeight);
    // The date and scope rows stay under the lists, inside the frame.
    const QRect area(frame.StyleArea()->mapTo(&frame, QPoint()), frame.StyleArea()->size());
    EXPECT_GT(frame.StartEdit()->mapTo(&frame, QPoint()).y(), area.bottom());
    EXPECT_GT(frame.ScopeBox()->mapTo(&frame, QPoint()).y(),
              frame.StartEdit()->mapTo(&frame, QPoint()).y());
    EXPECT_LE(frame.ScopeBox()->mapTo(&frame, QPoint()).y() + frame.ScopeBox()->height(),
              frame.height());
    // One label width, wide enough for the longest name.
    const int width = frame.StyleLabels()[0]->width();
    for (QLabel* label : frame.StyleLabels()) {
        EXPECT_EQ(label->width(), width);
        EXPECT_GE(width, label->fontMetrics().horizontalAdvance(label->text()));
    }

    // Back to two groups, the frame must shrink to its first height.
    frame.SetQryProduct(&two, true);
    host.widget.layout()->activate();
    EXPECT_EQ(frame.height(), twoHeight);
}

// --- TQryFrm3

class QryFrm3Test : public ::testing::Test {
protected:
    // No database here: the frame gets only the clock and a counting query handler.
    void SetUp() override {
        frame.SetClock([this] { return today; });
        frame.SetupQryFrm3([this] { ++queries; });
    }

    QDate today = MarchEnd;
    int queries = 0;
    TQryFrm3 frame;
};

TEST_F(QryFrm3Test, SetupSelectsTodayAndEachRecord) {
    EXPECT_EQ(frame.StartDate(), MarchEnd);
    EXPECT_EQ(frame.EndDate(), MarchEnd);
    EXPECT_EQ(frame.SelectedPreset(), QryFrm3Preset::Today);
    EXPECT_TRUE(frame.GroupingButton(GroupingKind::EachRecord)->isChecked());
    ASSERT_NE(frame.QueryButton(), nullptr);
    frame.QueryButton()->Click();
    EXPECT_EQ(queries, 1);
    // Freeing the frame removes its query button.
    frame.FreeQryFrm3();
    EXPECT_EQ(frame.QueryButton(), nullptr);
}

TEST_F(QryFrm3Test, PresetsSetDatesAndGrouping) {
    using namespace GroupingKind;
    const struct {
        QryFrm3Preset preset;
        QDate start, end;
        int grouping;
    } cases[] = {
        {QryFrm3Preset::Last3Days, QDate(2023, 3, 29), MarchEnd, ByDay},
        {QryFrm3Preset::LastWeek, QDate(2023, 3, 25), MarchEnd, ByDay},
        {QryFrm3Preset::Last10Days, QDate(2023, 3, 22), MarchEnd, ByDay},
        {QryFrm3Preset::LastMonth, QDate(2023, 2, 28), MarchEnd, ByDay},
        {QryFrm3Preset::ThisYearMonths, QDate(2023, 1, 1), QDate(2023, 12, 31), ByMonth},
        {QryFrm3Preset::LastYearMonths, QDate(2022, 1, 1), QDate(2022, 12, 31), ByMonth},
        {QryFrm3Preset::AllYears, QDate(1900, 1, 1), QDate(2100, 12, 31), ByYear},
        {QryFrm3Preset::Today, MarchEnd, MarchEnd, EachRecord},
    };
    // LastMonth here goes back one calendar month to the 28th, since that February has 28 days,
    // whereas TQryFrm's LastMonth starts on the 1st. The year presets span a whole year grouped by
    // month, AllYears spans a fixed wide range by year, and Today gives each record.
    for (const auto& c : cases) {
        frame.PresetButton(c.preset)->click();
        const std::string name = QryFrm3PresetCaption(c.preset).toStdString();
        EXPECT_EQ(frame.StartDate(), c.start) << name;
        EXPECT_EQ(frame.EndDate(), c.end) << name;
        EXPECT_EQ(frame.PeriodKind(), c.grouping) << name;
    }

    // "自定义" changes nothing.
    frame.StartEdit()->setDate(QDate(2023, 2, 2));
    frame.GroupingButton(ByMonth)->click();
    // Custom keeps the hand-set date and the grouping chosen by hand.
    frame.PresetButton(QryFrm3Preset::Custom)->click();
    EXPECT_EQ(frame.StartDate(), QDate(2023, 2, 2));
    EXPECT_EQ(frame.EndDate(), MarchEnd);
    EXPECT_EQ(frame.PeriodKind(), ByMonth);
}

TEST_F(QryFrm3Test, GroupingKindFollowsTheChoice) {
    // The kinds are clicked out of order, so PeriodKind must follow the last click rather than the
    // number of clicks.
    for (int kind : {3, 1, 2, 0}) {
        frame.GroupingButton(kind)->click();
        EXPECT_EQ(frame.PeriodKind(), kind);
    }
}

} // namespace
