// The staff listings: a salesperson's year and month, and an employee's
// month of attendance.
#include "core/listing/ListingCatalog.h"

#include "core/listing/ListingChoices.h"
#include "dao/EmployeeDao.h"
#include "dao/OperationLogDao.h"

namespace {

// The salesperson condition offers the Salesmen list, which is open only to an administrator, and
// gives a warning for when it offers nothing. It is shared by the year view and the month view.
ListingCondition Salesman() {
    return {ConditionKind::Pick,
            QT_TRANSLATE_NOOP("Listings", "销售人员："),
            &ListingChoices::Salesmen,
            QT_TRANSLATE_NOOP("Listings", "请先选择查询员工"),
            {}};
}

// SalesYear, SalesMonth and Attendance share this year condition and the month condition below,
// each made fresh on every call.
ListingCondition Year() {
    return {ConditionKind::Year, QT_TRANSLATE_NOOP("Listings", "查询年份:"), {}, {}, {}};
}

ListingCondition Month() {
    return {ConditionKind::Month, QT_TRANSLATE_NOOP("Listings", "查询月份:"), {}, {}, {}};
}

// Pieces and amount of each month and the year's total; the hidden Mon
// field tells which month a row is.
Listing SalesYear() {
    Listing listing;
    listing.Name = QStringLiteral("staff-sales-year");
    listing.Caption = QT_TRANSLATE_NOOP("Listings", "员工业绩查询");
    // The statement takes the picked salesperson and the year, in that order.
    listing.Conditions = {Salesman(), Year()};
    listing.Statement = [](const ListingChoice& c) {
        return EmployeeDao::GetEmployeeYearSellSql(c.Picked, c.Year);
    };
    listing.Columns = {
        UnitColumn("MonthName", QT_TRANSLATE_NOOP("Listings", "月份"), 80, ColumnFormat::Month),
        TextColumn("PdtCount", QT_TRANSLATE_NOOP("Listings", "销售总件数"), 110),
        DecimalColumn("SellAmount", QT_TRANSLATE_NOOP("Listings", "销售总金额"), 120)};
    listing.ExportName = listing.Caption;
    listing.HelpTopic = QStringLiteral("客服业绩查询");
    listing.Size = {460, 480};
    return listing;
}

// A month per day or per sale, with the month's total.
Listing SalesMonth() {
    Listing listing;
    listing.Name = QStringLiteral("staff-sales-month");
    listing.Caption = QT_TRANSLATE_NOOP("Listings", "员工业绩明细查询");
    listing.Conditions = {
        Salesman(),
        Year(),
        Month(),
        {ConditionKind::Options,
         {},
         {},
         {},
         {QT_TRANSLATE_NOOP("Listings", "按每天"), QT_TRANSLATE_NOOP("Listings", "按每笔")}}};
    listing.Statement = [](const ListingChoice& c) {
        // Option 0 runs the per-day query, and any other value runs the per-sale detail.
        return c.Option == 0 ? EmployeeDao::GetEmployeeDaySellSql(c.Picked, c.Year, c.Month)
                             : EmployeeDao::GetEmployeeSellDetailSql(c.Picked, c.Year, c.Month);
    };
    // The same Option test as the statement's, so the grid's columns name the fields that the
    // chosen query returns.
    listing.ColumnsOf = [](const ListingChoice& c) -> QList<ListingColumn> {
        if (c.Option == 0)
            return {TextColumn("Mon", QT_TRANSLATE_NOOP("Listings", "月份"), 60),
                    TextColumn("DayNo", QT_TRANSLATE_NOOP("Listings", "日期"), 60),
                    TextColumn("PdtCount", QT_TRANSLATE_NOOP("Listings", "销售总件数"), 100),
                    DecimalColumn("SellAmount", QT_TRANSLATE_NOOP("Listings", "销售总金额"), 110)};
        return {TextColumn("PdtCode", QT_TRANSLATE_NOOP("Listings", "商品编码"), 90),
                TextColumn("PdtName", QT_TRANSLATE_NOOP("Listings", "商品名称"), 140),
                TextColumn("StyleName", QT_TRANSLATE_NOOP("Listings", "商品规格"), 150),
                TextColumn("PdtCount", QT_TRANSLATE_NOOP("Listings", "销售件数"), 90),
                DecimalColumn("SellAmount", QT_TRANSLATE_NOOP("Listings", "销售金额"), 110)};
    };
    // A default choice has Option 0, so Columns holds the per-day set.
    listing.Columns = listing.ColumnsOf(ListingChoice());
    // Opened from the year's view on a month, which runs it.
    listing.RunsWhenShown = false;
    listing.ExportName = listing.Caption;
    listing.HelpTopic = QStringLiteral("客服业绩查询");
    listing.Size = {720, 500};
    return listing;
}

Listing Attendance() {
    Listing listing;
    listing.Name = QStringLiteral("attendance");
    listing.Caption = QT_TRANSLATE_NOOP("Listings", "员工考勤查询");
    // The employee list is open only to an administrator; any other login gets its own entry,
    // matched through UserIdInGroup.
    listing.Conditions = {{ConditionKind::Pick,
                           QT_TRANSLATE_NOOP("Listings", "员工名称："),
                           &ListingChoices::Employees,
                           QT_TRANSLATE_NOOP("Listings", "请先选择查询员工"),
                           {}},
                          Year(),
                          Month()};
    // The picked employee, year and month go to the query in that order.
    listing.Statement = [](const ListingChoice& c) {
        return EmployeeDao::GetWorkTimeQrySql(c.Picked, c.Year, c.Month);
    };
    listing.Columns = {TextColumn("WorkDate", QT_TRANSLATE_NOOP("Listings", "日期"), 90),
                       UnitColumn("WorkTime", QT_TRANSLATE_NOOP("Listings", "上班时间"), 110,
                                  ColumnFormat::ClockTime),
                       UnitColumn("OffWorkTime", QT_TRANSLATE_NOOP("Listings", "下班时间"), 110,
                                  ColumnFormat::ClockTime),
                       TextColumn("WorkState", QT_TRANSLATE_NOOP("Listings", "考勤状态"), 150)};
    // The month's worked, late and early counts under the grid.
    listing.Summary = [](const ListingChoice& c) {
        // The summary runs its own query with the same three values each time it is asked, apart
        // from the grid's statement.
        const EmployeeDao::WorkCount count =
            EmployeeDao().GetEmployeeWorkCount(c.Picked, c.Year, c.Month);
        // The text is made at run time, so it goes through ListingText::tr rather than a NOOP
        // mark.
        return ListingText::tr("本月出勤：%1 天    迟到：%2 次    早退：%3 次")
            .arg(count.WorkDays)
            .arg(count.LateCount)
            .arg(count.EarlyCount);
    };
    listing.ExportName = listing.Caption;
    listing.HelpTopic = QStringLiteral("客服考勤管理");
    listing.Size = {620, 520};
    return listing;
}

// What administrators did, newest first, by dates, user and kind. The kind
// buttons name OperationLogDao::Kinds in order, after "全部"; the grid's kind
// comes from OperationLogDao::KindName.
Listing OperationLog() {
    Listing listing;
    listing.Name = QStringLiteral("operation-log");
    listing.Caption = QT_TRANSLATE_NOOP("Listings", "操作日志");
    ListingCondition kinds{ConditionKind::Options, {}, {}, {}, {}};
    // Button i, counted from 1, must name OperationLogDao::Kinds()[i-1]; adding a kind there means
    // adding its caption here in the same place.
    kinds.Options = {
        QT_TRANSLATE_NOOP("Listings", "全部"),       QT_TRANSLATE_NOOP("Listings", "结账"),
        QT_TRANSLATE_NOOP("Listings", "反结账"),     QT_TRANSLATE_NOOP("Listings", "修改期初现金"),
        QT_TRANSLATE_NOOP("Listings", "数据导入"),   QT_TRANSLATE_NOOP("Listings", "单据作废"),
        QT_TRANSLATE_NOOP("Listings", "负库存设置"), QT_TRANSLATE_NOOP("Listings", "设置修改"),
        QT_TRANSLATE_NOOP("Listings", "权限修改"),   QT_TRANSLATE_NOOP("Listings", "删除资料")};
    // These are a date range, a user list whose first entry is "全部" with id 0, and the kind
    // buttons.
    listing.Conditions = {{ConditionKind::DateRange, {}, {}, {}, {}},
                          {ConditionKind::Pick,
                           QT_TRANSLATE_NOOP("Listings", "用户："),
                           &ListingChoices::LogUsers,
                           QT_TRANSLATE_NOOP("Listings", "请先选择用户"),
                           {}},
                          kinds};
    listing.Statement = [](const ListingChoice& c) {
        const QStringList known = OperationLogDao::Kinds();
        // Option 0, or an index past the known kinds, passes an empty kind; for example, Option 2
        // passes known.at(1).
        const QString kind =
            c.Option > 0 && c.Option <= known.size() ? known.at(c.Option - 1) : QString();
        return OperationLogDao::ListingSql(c.Start, c.End, c.Picked, kind);
    };
    listing.Columns = {TextColumn("LogTime", QT_TRANSLATE_NOOP("Listings", "时间"), 150),
                       TextColumn("UserName", QT_TRANSLATE_NOOP("Listings", "用户"), 90),
                       TextColumn("KindName", QT_TRANSLATE_NOOP("Listings", "操作"), 110),
                       TextColumn("BeforeText", QT_TRANSLATE_NOOP("Listings", "修改前"), 200),
                       TextColumn("AfterText", QT_TRANSLATE_NOOP("Listings", "修改后"), 200)};
    listing.ExportName = listing.Caption;
    listing.HelpTopic = QStringLiteral("系统管理员设置");
    listing.Size = {900, 520};
    return listing;
}

} // namespace

QList<Listing> StaffListings() {
    // The order given here is the order these listings take in Listings::All().
    return {SalesYear(), SalesMonth(), Attendance(), OperationLog()};
}
