#include "dao/SqlDialect.h"

namespace SqlDialect {

QString Year(const QString& column) {
    return QStringLiteral("cast(strftime('%Y', %1) as integer)").arg(column);
}

QString Month(const QString& column) {
    return QStringLiteral("cast(strftime('%m', %1) as integer)").arg(column);
}

QString Day(const QString& column) {
    return QStringLiteral("cast(strftime('%d', %1) as integer)").arg(column);
}

QString DateText(const QDate& date) {
    return date.toString(Qt::ISODate);
}

QDate DateFromText(const QString& text) {
    return QDate::fromString(text.left(10), Qt::ISODate);
}

QString TimeText(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QTime TimeFromText(const QString& text) {
    QTime time = QTime::fromString(text, QStringLiteral("H:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(text, QStringLiteral("H:mm"));
    return time;
}

QString DateRange(const QString& column) {
    return QStringLiteral("%1 >= ? and %1 <= ?").arg(column);
}

QVariantList DateRangeValues(const QDate& from, const QDate& to) {
    return {DateText(from), DateText(to)};
}

QString PrefixRange(const QString& column) {
    return QStringLiteral("%1 >= ? and %1 < ?").arg(column);
}

QVariantList PrefixRangeValues(const QString& prefix) {
    return {prefix, PrefixEnd(prefix)};
}

QString PrefixEnd(const QString& prefix) {
    QString end = prefix;
    while (!end.isEmpty()) {
        const char16_t last = end.back().unicode();
        if (last < 0xFFFF) {
            end.back() = QChar(static_cast<char16_t>(last + 1));
            return end;
        }
        end.chop(1);
    }
    // Every text starts with the empty prefix: an end above any stored code.
    return QString(QChar(0xFFFF));
}

QString Contains(const QString& column) {
    return QStringLiteral("%1 like ? escape '\\'").arg(column);
}

QString ContainsValue(const QString& text) {
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return u'%' + escaped + u'%';
}

QString SchemaVersionQuery() {
    return QStringLiteral("PRAGMA user_version");
}

QString SetSchemaVersion(int version) {
    // A pragma takes no bound values; the number comes from code.
    return QStringLiteral("PRAGMA user_version = %1").arg(version);
}

QString AutoIdColumn() {
    return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
}

QStringList AppendOnlyTriggers(const QString& table, const QString& message) {
    // The message is text from code, written into the trigger as a literal.
    QString literal = message;
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    const QString trigger = QStringLiteral("CREATE TRIGGER %1_No%2 BEFORE %3 ON %1 "
                                           "BEGIN SELECT RAISE(ABORT, '%4'); END");
    return {trigger.arg(table, QStringLiteral("Update"), QStringLiteral("UPDATE"), literal),
            trigger.arg(table, QStringLiteral("Delete"), QStringLiteral("DELETE"), literal)};
}

QString CopyInto() {
    return QStringLiteral("VACUUM INTO ?");
}

QString CheckpointLog() {
    // Only the main file: the temp schema answers "locked" right after an open.
    return QStringLiteral("PRAGMA main.wal_checkpoint(TRUNCATE)");
}

} // namespace SqlDialect
