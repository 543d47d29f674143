/*
 * Keeps the administrators' book settings (opening cash and its date, the close-through date and
 * the negative-stock switch) as SysSetting rows keyed by SettingType, read through Setting and
 * written through WriteSetting by delete then insert. Each change opens a Transaction, checks
 * through RequireAdministrator that the user's AuthGroupId is the administrators' group, reads the
 * old value, writes the new one, appends old and new texts to the operation log and only then
 * commits. A refusal throws DbError before Commit is reached. Checks that need no database, such
 * as month validity, run before the transaction opens.
 */
#include "dao/BooksDao.h"

#include "dao/DbError.h"
#include "dao/LedgerRules.h"
#include "dao/Money.h"
#include "dao/OperationLogDao.h"
#include "dao/SqlDialect.h"
#include "dao/SysDao.h"
#include "dao/Transaction.h"

#include <QCoreApplication>

namespace {

// SettingType values of the SysSetting rows that hold each setting.
const QString OpeningCashKey = QStringLiteral("OpeningCash");
const QString OpeningCashDateKey = QStringLiteral("OpeningCashDate");
const QString ClosedThroughKey = QStringLiteral("ClosedThrough");
const QString NegativeStockKey = QStringLiteral("AllowNegativeStock");

// Yields an empty string both when the row is missing and when its value is null.
QString Setting(BaseDao& dao, const QString& key) {
    static const QString sql =
        QStringLiteral("select SettingValue from SysSetting where SettingType = ?");
    return dao.Scalar(SqlStatement(sql, {key}), QString()).toString();
}

QDate EndOfMonth(const QDate& day) {
    return QDate(day.year(), day.month(), day.daysInMonth());
}

// Thrown with the text alone, with no statement and no error code.
[[noreturn]] void Refuse(const QString& text) {
    throw DbError(text);
}

} // namespace

OpeningCashInfo BooksDao::GetOpeningCash() {
    OpeningCashInfo info;
    info.Amount = Setting(*this, OpeningCashKey).toDouble();
    info.Date = SqlDialect::DateFromText(Setting(*this, OpeningCashDateKey));
    return info;
}

void BooksDao::SetOpeningCash(const OpeningCashInfo& info, qint64 userId,
                              const std::optional<OpeningCashInfo>& seen) {
    LedgerRules::RequireMoney(info.Amount, QCoreApplication::translate("BooksDao", "期初现金"));
    Transaction transaction;
    RequireAdministrator(userId);
    const QDate closed = ClosedThrough();
    // Any close at all blocks the change, not only closes covering the opening date.
    if (closed.isValid())
        Refuse(QCoreApplication::translate(
                   "BooksDao", "账目已结账至 %1，修改期初现金会改变已结账月份的资产负债表。"
                               "请先反结账，再修改期初现金。")
                   .arg(ClosedText(closed)));
    const OpeningCashInfo before = GetOpeningCash();
    // Stale only when the form passes what it read; without `seen` the last save simply wins.
    if (seen && before != *seen)
        RefuseStale();
    // The stored amount is rounded and written with exactly two decimals, so a later
    // GetOpeningCash compares equal to `after`.
    OpeningCashInfo after{RoundMoney(info.Amount), info.Date};
    WriteSetting(OpeningCashKey, QString::number(after.Amount, 'f', 2));
    WriteSetting(OpeningCashDateKey,
                 after.Date.isValid() ? SqlDialect::DateText(after.Date) : QStringLiteral(""));
    OperationLogDao().Append(userId, OperationLogDao::OpeningCash(), OpeningCashText(before),
                             OpeningCashText(after));
    transaction.Commit();
}

QDate BooksDao::ClosedThrough() {
    return ReadClosedThrough(*this);
}

QDate BooksDao::ReadClosedThrough(BaseDao& dao) {
    return SqlDialect::DateFromText(Setting(dao, ClosedThroughKey));
}

bool BooksDao::AllowsNegativeStock() {
    return ReadAllowsNegativeStock(*this);
}

bool BooksDao::ReadAllowsNegativeStock(BaseDao& dao) {
    // Anything but exactly "0", a missing row included, means allowed.
    return Setting(dao, NegativeStockKey) != QLatin1String("0");
}

void BooksDao::SetAllowNegativeStock(bool allow, qint64 userId) {
    Transaction transaction;
    RequireAdministrator(userId);
    const bool before = AllowsNegativeStock();
    // An unchanged switch returns before Commit: nothing is written and nothing is logged.
    if (before == allow)
        return;
    WriteSetting(NegativeStockKey, allow ? QStringLiteral("1") : QStringLiteral("0"));
    const auto text = [](bool on) {
        return on ? QStringLiteral("允许") : QStringLiteral("不允许");
    };
    OperationLogDao().Append(userId, OperationLogDao::NegativeStock(), text(before), text(allow));
    transaction.Commit();
}

void BooksDao::CloseThrough(const QDate& month, qint64 userId, const QDate& today) {
    if (!month.isValid())
        Refuse(QCoreApplication::translate("BooksDao", "请选择结账月份！"));
    const QDate end = EndOfMonth(month);
    // A month can be closed only once today is past its last day; closing on that last day itself
    // is refused.
    if (end >= today)
        Refuse(QCoreApplication::translate("BooksDao", "%1年%2月还没有结束，不能结账！")
                   .arg(end.year())
                   .arg(end.month()));
    Transaction transaction;
    RequireAdministrator(userId);
    const QDate closed = ClosedThrough();
    // Closing a later month than the one already closed also closes every month in between,
    // because only one close-through date is kept.
    if (closed.isValid() && end <= closed)
        Refuse(QCoreApplication::translate("BooksDao", "账目已结账至 %1，%2年%3月已在其中！")
                   .arg(ClosedText(closed))
                   .arg(end.year())
                   .arg(end.month()));
    SetClosedThrough(end, userId, OperationLogDao::PeriodClose());
    transaction.Commit();
}

void BooksDao::ReopenFrom(const QDate& month, qint64 userId) {
    if (!month.isValid())
        Refuse(QCoreApplication::translate("BooksDao", "请选择反结账月份！"));
    Transaction transaction;
    RequireAdministrator(userId);
    const QDate closed = ClosedThrough();
    const QDate first(month.year(), month.month(), 1);
    // Reopening needs a close that reaches the chosen month. For example, with books closed
    // through the end of June, reopening April sets the close to the day before April 1, the end
    // of March.
    if (!closed.isValid() || first > closed)
        Refuse(QCoreApplication::translate("BooksDao",
                                           "%1年%2月没有结账（账目结账至：%3），无需反结账！")
                   .arg(first.year())
                   .arg(first.month())
                   .arg(ClosedText(closed)));
    SetClosedThrough(first.addDays(-1), userId, OperationLogDao::PeriodReopen());
    transaction.Commit();
}

QString BooksDao::ClosedText(const QDate& closedThrough) {
    return closedThrough.isValid() ? SqlDialect::DateText(closedThrough) : QStringLiteral("未结账");
}

QString BooksDao::OpeningCashText(const OpeningCashInfo& info) {
    return QStringLiteral("%1（%2）")
        .arg(MoneyText(info.Amount),
             info.Date.isValid() ? SqlDialect::DateText(info.Date) : QStringLiteral("账簿开始"));
}

void BooksDao::RequireAdministrator(qint64 userId) {
    static const QString group = QStringLiteral("select AuthGroupId from SysUser where Id = ?");
    const QVariant id = Scalar(SqlStatement(group, {userId}));
    // An unknown user or a null group gives an invalid QVariant and is refused as well.
    if (!id.isValid() || id.toLongLong() != SysDao::AdminGroup)
        Refuse(QCoreApplication::translate("BooksDao",
                                           "只有系统管理员才能结账、反结账或修改期初现金！"));
}

void BooksDao::WriteSetting(const QString& key, const QString& value) {
    // Delete and insert: a file whose row is missing gets it back.
    ExecSql(QStringLiteral("delete from SysSetting where SettingType = ?"), {key});
    InsertRecord(QStringLiteral("SysSetting"),
                 {{QStringLiteral("SettingType"), key}, {QStringLiteral("SettingValue"), value}});
}

void BooksDao::SetClosedThrough(const QDate& closedThrough, qint64 userId, const QString& kind) {
    // The old text is read before the write, so the log pairs the previous close with the new one.
    const QString before = ClosedText(ClosedThrough());
    WriteSetting(ClosedThroughKey, closedThrough.isValid() ? SqlDialect::DateText(closedThrough)
                                                           : QStringLiteral(""));
    OperationLogDao().Append(userId, kind, before, ClosedText(closedThrough));
}
