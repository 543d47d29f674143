#include "dao/ListingSql.h"

#include "dao/SqlDialect.h"

#include <QRegularExpression>

namespace {

struct Mark {
    qsizetype At = -1;    // position of the keyword in the text
    qsizetype End = -1;   // just after it
    int Placeholders = 0; // "?" before it
};

bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Whether `word` ("union all", "order by") starts at `i` as whole words.
bool WordsAt(const QString& text, qsizetype i, const QString& word, qsizetype* end) {
    const QStringList parts = word.split(u' ');
    qsizetype at = i;
    if (at > 0 && IsWordChar(text.at(at - 1)))
        return false;
    for (qsizetype p = 0; p < parts.size(); ++p) {
        if (p > 0) {
            const qsizetype gap = at;
            while (at < text.size() && text.at(at).isSpace())
                ++at;
            if (at == gap)
                return false;
        }
        if (text.mid(at, parts[p].size()).compare(parts[p], Qt::CaseInsensitive) != 0)
            return false;
        at += parts[p].size();
    }
    if (at < text.size() && IsWordChar(text.at(at)))
        return false;
    *end = at;
    return true;
}

// The last "union all" and the last "order by" outside brackets and quotes.
void FindTopLevel(const QString& text, Mark* unionAll, Mark* orderBy) {
    int depth = 0;
    int placeholders = 0;
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            quote = c == u'[' ? QChar(u']') : c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c == u'?') {
            ++placeholders;
        } else if (depth == 0) {
            qsizetype end = -1;
            if (WordsAt(text, i, QStringLiteral("union all"), &end))
                *unionAll = {i, end, placeholders};
            else if (WordsAt(text, i, QStringLiteral("order by"), &end))
                *orderBy = {i, end, placeholders};
        }
    }
}

} // namespace

ListingSql ListingSql::Split(const SqlStatement& statement) {
    Mark unionAll;
    Mark orderBy;
    FindTopLevel(statement.Text, &unionAll, &orderBy);
    if (orderBy.At < unionAll.At)
        orderBy = {};
    const QString& text = statement.Text;
    const qsizetype bodyEnd = orderBy.At >= 0 ? orderBy.At : text.size();
    ListingSql listing;
    // An order by that binds values would need them split as well: keep it whole.
    if (orderBy.At >= 0 && text.mid(orderBy.At).contains(u'?'))
        return {statement, {}, {}};
    if (orderBy.At >= 0)
        listing.OrderBy = QStringLiteral(" ") + text.mid(orderBy.At).trimmed();
    if (unionAll.At < 0) {
        listing.Rows = SqlStatement(text.left(bodyEnd), statement.Values);
        return listing;
    }
    const int rowValues = unionAll.Placeholders;
    listing.Rows = SqlStatement(text.left(unionAll.At), statement.Values.mid(0, rowValues));
    listing.Total = SqlStatement(text.mid(unionAll.End, bodyEnd - unionAll.End).trimmed(),
                                 statement.Values.mid(rowValues));
    // Within the detail rows IsSum is the same everywhere: ordering by it
    // only costs a sort that the index would otherwise spare.
    static const QRegularExpression sumFirst(
        QStringLiteral("^(\\s*order\\s+by\\s+)IsSum(\\s+asc)?\\s*(,\\s*|$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = sumFirst.match(listing.OrderBy);
    if (match.hasMatch()) {
        const QString rest = listing.OrderBy.mid(match.capturedEnd());
        listing.OrderBy = rest.trimmed().isEmpty() ? QString() : match.captured(1) + rest;
        if (!listing.OrderBy.isEmpty())
            listing.OrderBy = QStringLiteral(" ") + listing.OrderBy.trimmed();
    }
    return listing;
}

namespace {

QString Quoted(QString name) {
    name.replace(u'"', QStringLiteral("\"\""));
    return QStringLiteral("\"") + name + QStringLiteral("\"");
}

} // namespace

SqlStatement ListingSql::RowsOrderedBy(const QString& column, bool descending,
                                       const QString& sumFirst) const {
    const QString first = sumFirst.isEmpty() ? QString() : Quoted(sumFirst) + QStringLiteral(", ");
    return SqlStatement(QStringLiteral("select * from (")) + Rows +
           SqlStatement(QStringLiteral(") as Listing order by %1%2 %3")
                            .arg(first, Quoted(column),
                                 descending ? QStringLiteral("desc") : QStringLiteral("asc")));
}

SqlStatement ListingSql::OrderedRows() const {
    if (!HasTotal() || OrderBy.isEmpty())
        return Rows + SqlStatement(OrderBy);
    // Rows of several parts take the order as the whole statement did (it
    // names result columns): the parts are merged in order, each from its
    // own index, where a subquery would sort them all first.
    Mark unionAll;
    Mark orderBy;
    FindTopLevel(Rows.Text, &unionAll, &orderBy);
    if (unionAll.At >= 0)
        return Rows + SqlStatement(OrderBy);
    // SQLite flattens the subquery: an index can still give the order.
    return SqlStatement(QStringLiteral("select * from (")) + Rows +
           SqlStatement(QStringLiteral(") as Listing") + OrderBy);
}

SqlStatement ListingSql::Slice(SqlStatement rows, qint64 offset, qint64 count) {
    // The tail goes inside the statement.
    while (rows.Text.endsWith(u';') || (!rows.Text.isEmpty() && rows.Text.back().isSpace()))
        rows.Text.chop(1);
    if (count < 0)
        return rows + SqlStatement(Dialect().RowsFrom(), {offset});
    return rows + SqlStatement(QStringLiteral(" limit ? offset ?"), {count, offset});
}

QString ListingSql::SpelledAs(const QString& text, const QString& name) {
    if (name.isEmpty())
        return name;
    const QRegularExpression word(QStringLiteral("(?<![\\w\"])(as\\s+)?(%1)(?![\\w\"])")
                                      .arg(QRegularExpression::escape(name)),
                                  QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::UseUnicodePropertiesOption);
    QString first;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength(1) > 0)
            return match.captured(2);
        if (first.isEmpty())
            first = match.captured(2);
    }
    return first.isEmpty() ? name : first;
}
