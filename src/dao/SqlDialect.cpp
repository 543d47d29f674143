/*
 * Picks a connection's engine dialect by its driver name. Also supplies the engine-neutral helpers
 * that build date, prefix and substring conditions over text columns, together with their bound
 * values.
 */
#include "dao/SqlDialect.h"

#include "dao/DBMgr.h"
#include "dao/PostgresDialect.h"
#include "dao/SqliteDialect.h"

#include <QSqlDatabase>

const SqlDialect& SqlDialect::Sqlite() {
    // Made once on first use and shared; Of and Dialect hand out references to it.
    static const SqliteDialect dialect;
    return dialect;
}

const SqlDialect& SqlDialect::Postgres() {
    static const PostgresDialect dialect;
    return dialect;
}

const SqlDialect& SqlDialect::Of(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QPSQL") ? Postgres() : Sqlite();
}

const SqlDialect& Dialect() {
    return DBMgr::Instance().Dialect();
}

// Dates are ISO text on every engine: the parts are where they stand.

QString SqlDialect::Year(const QString& column) {
    // Positions follow YYYY-MM-DD: the year is at 1-4, the month at 6-7 and the day at 9-10.
    return QStringLiteral("cast(substr(%1, 1, 4) as integer)").arg(column);
}

QString SqlDialect::Month(const QString& column) {
    return QStringLiteral("cast(substr(%1, 6, 2) as integer)").arg(column);
}

QString SqlDialect::Day(const QString& column) {
    return QStringLiteral("cast(substr(%1, 9, 2) as integer)").arg(column);
}

QString SqlDialect::DateText(const QDate& date) {
    return date.toString(Qt::ISODate);
}

QDate SqlDialect::DateFromText(const QString& text) {
    // Only the first ten characters are parsed, so a trailing time part is ignored.
    return QDate::fromString(text.left(10), Qt::ISODate);
}

QString SqlDialect::TimeText(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QTime SqlDialect::TimeFromText(const QString& text) {
    // Accepts hours without a leading zero and falls back to texts without seconds; for example,
    // 9:05 parses as 09:05:00.
    QTime time = QTime::fromString(text, QStringLiteral("H:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(text, QStringLiteral("H:mm"));
    return time;
}

QString SqlDialect::DateRange(const QString& column) {
    return QStringLiteral("%1 >= ? and %1 <= ?").arg(column);
}

QVariantList SqlDialect::DateRangeValues(const QDate& from, const QDate& to) {
    return {DateText(from), DateText(to)};
}

QString SqlDialect::PrefixRange(const QString& column) {
    return QStringLiteral("%1 >= ? and %1 < ?").arg(column);
}

QVariantList SqlDialect::PrefixRangeValues(const QString& prefix) {
    return {prefix, PrefixEnd(prefix)};
}

QString SqlDialect::PrefixEnd(const QString& prefix) {
    QString end = prefix;
    while (!end.isEmpty()) {
        const char16_t last = end.back().unicode();
        // Bumps the last code unit, so prefix AB ends at AC; A followed by U+FFFF cannot be
        // bumped, so that unit is chopped and A becomes B.
        if (last < 0xFFFF) {
            end.back() = QChar(static_cast<char16_t>(last + 1));
            return end;
        }
        end.chop(1);
    }
    // Every text starts with the empty prefix: an end above any stored code.
    return QString(QChar(0xFFFF));
}

QString SqlDialect::Contains(const QString& column) {
    return QStringLiteral("%1 like ? escape '\\'").arg(column);
}

QString SqlDialect::ContainsValue(const QString& text) {
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar c : text) {
        // The backslash is escaped too; for example, 50%_off becomes %50\%\_off%, so only the
        // outer wildcards remain.
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return u'%' + escaped + u'%';
}
