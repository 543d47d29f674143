/*
 * Turns an engine's query plan into SQLite-style lines so that plan assertions read alike on both
 * engines. On SQLite it returns the detail column of EXPLAIN QUERY PLAN. On the server it prepares
 * the statement with numbered parameters and explains its execution with the bound values spelled
 * as literals. It then rewrites each scan node it recognises into a SCAN or SEARCH line, restoring
 * the schema's spelling of names that the server folds to lower case.
 */
#include "support/QueryPlan.h"

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/SqlDialect.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

#include <stdexcept>

namespace {

// Lower-case name -> the name as the schema writes it.
const QHash<QString, QString>& SchemaNames() {
    // Built once from every identifier-like word in the schema resource. A later spelling of the
    // same lower-case word replaces an earlier one, and an unreadable resource leaves the map
    // empty, so Named returns names unchanged.
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> map;
        QFile file(QStringLiteral(":/sql/schema.sql"));
        if (file.open(QIODevice::ReadOnly)) {
            static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = word.globalMatch(text); it.hasNext();) {
                const QString name = it.next().captured();
                map.insert(name.toLower(), name);
            }
        }
        return map;
    }();
    return names;
}

QString Named(const QString& name) {
    return SchemaNames().value(name, name);
}

void Exec(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql))
        throw std::runtime_error((query.lastError().text() + u'\n' + sql).toStdString());
}

// "?" outside quotes becomes $1, $2, ...
QString Numbered(const QString& text) {
    QString out;
    QChar quote;
    int n = 0;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?') {
            out += u'$' + QString::number(++n);
            continue;
        }
        out += c;
    }
    return out;
}

QStringList ServerPlan(const SqlStatement& statement) {
    QSqlDatabase db = DBMgr::Instance().GetConnection();
    QSqlQuery query(db);
    QStringList values;
    for (const QVariant& value : statement.Values) {
        // The driver renders each bound value as an SQL literal of its type for EXECUTE's argument
        // list.
        QSqlField field(QString(), value.metaType());
        field.setValue(value);
        values << db.driver()->formatValue(field);
    }
    // With sequential scans priced out, a SCAN the planner still chooses marks a read that no
    // index can serve.
    Exec(query, QStringLiteral("SET enable_seqscan = off"));
    Exec(query, QStringLiteral("PREPARE vendalo_plan AS ") + Numbered(statement.Text));
    QStringList raw;
    const QString args = values.isEmpty() ? QString() : u'(' + values.join(u',') + u')';
    const bool ok = query.exec(QStringLiteral("EXPLAIN EXECUTE vendalo_plan") + args);
    // The error is read before the cleanup statements overwrite it. DEALLOCATE and RESET run even
    // on failure, so the session can plan the next statement.
    const QString error = query.lastError().text();
    while (ok && query.next())
        raw << query.value(0).toString();
    query.finish();
    Exec(query, QStringLiteral("DEALLOCATE vendalo_plan"));
    Exec(query, QStringLiteral("RESET enable_seqscan"));
    if (!ok)
        throw std::runtime_error(error.toStdString());

    static const QRegularExpression seq(QStringLiteral("Seq Scan on (\\w+)(?: (\\w+))?"));
    static const QRegularExpression index(
        QStringLiteral("Index (?:Only )?Scan(?: Backward)? using (\\w+) on (\\w+)(?: (\\w+))?"));
    static const QRegularExpression heap(QStringLiteral("Bitmap Heap Scan on (\\w+)(?: (\\w+))?"));
    static const QRegularExpression bitmap(QStringLiteral("Bitmap Index Scan on (\\w+)"));
    // A name read from the plan: the alias when there is one ("a"), else the table.
    const auto read = [](const QRegularExpressionMatch& m, int table) {
        const QString alias = m.captured(table + 1);
        return alias.isEmpty() || alias == QLatin1String("cost") ? Named(m.captured(table)) : alias;
    };
    QStringList lines;
    QString heapOf;
    // A Bitmap Heap Scan line comes before its Bitmap Index Scan child, so its table is held in
    // heapOf for the SEARCH line that follows; lines of any other shape, such as joins and sorts,
    // are dropped.
    for (const QString& line : raw) {
        const auto s = seq.match(line);
        const auto i = index.match(line);
        const auto h = heap.match(line);
        const auto b = bitmap.match(line);
        if (s.hasMatch())
            lines << QStringLiteral("SCAN ") + read(s, 1);
        else if (i.hasMatch())
            lines
                << QStringLiteral("SEARCH %1 USING INDEX %2").arg(read(i, 2), Named(i.captured(1)));
        else if (h.hasMatch())
            heapOf = read(h, 1);
        else if (b.hasMatch())
            lines << QStringLiteral("SEARCH %1 USING INDEX %2").arg(heapOf, Named(b.captured(1)));
    }
    return lines;
}

} // namespace

QStringList QueryPlan(const SqlStatement& statement) {
    if (Dialect().IsServer())
        return ServerPlan(statement);
    QSqlQuery plan(DBMgr::Instance().GetConnection());
    BaseDao().OpenSql(plan, SqlStatement(QStringLiteral("explain query plan ") + statement.Text,
                                         statement.Values));
    QStringList lines;
    // Column 3 of SQLite's plan rows is the detail text.
    while (plan.next())
        lines << plan.value(3).toString();
    return lines;
}
