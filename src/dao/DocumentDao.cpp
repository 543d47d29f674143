/*
 * Posts, loads and voids trade documents (sales, purchases and the two kinds of return) on top of
 * the stock ledger in PdtStockDao. Post opens a Transaction and takes the next number for the kind
 * and day from DocCounter. It then writes the TradeDoc header, posts each line through the ledger
 * with the table and row it produced, and stores the party's running balance. Void uses those
 * saved table and row ids to reverse each ledger record, writes a reversal document with negated
 * amounts, and marks the original as voided. LineTotal and SpreadPaid hold the money rules that
 * Post, Load and the ledger lines share.
 */
#include "dao/DocumentDao.h"

#include "dao/DbError.h"
#include "dao/LoginInfo.h"
#include "dao/Money.h"
#include "dao/OperationLogDao.h"
#include "dao/PdtStockDao.h"
#include "dao/SqlDialect.h"
#include "dao/Transaction.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>

#include <algorithm>

namespace {

// For these kinds LineTotal adds the extra pay; for sales and supplier returns it subtracts it.
bool ExtraIsCharged(DocKind kind) {
    return kind == DocKind::Purchase || kind == DocKind::ClientReturn;
}

// Decides whether the party id goes to SupplierId or ClientId; the other column gets -1.
bool PartyIsSupplier(DocKind kind) {
    return kind == DocKind::Purchase || kind == DocKind::SupplierReturn;
}

// Posts one line through the ledger; returns the record table it wrote.
QString PostLine(PdtStockDao& ledger, const Document& d, const DocumentLine& line, double paid) {
    // Each kind maps to one ledger call. The returned table name is stored in
    // TradeDocLine.RecordTable so Void can find the record to reverse.
    switch (d.Kind) {
    case DocKind::Sale:
        ledger.AddPdtDecRecord({line.PdtCode, line.PdtStyleString, line.Count, line.Price,
                                line.ExtraPay, paid, d.OperatorId, d.Date, d.ClientFromType,
                                d.PartyId, d.Rem});
        return QStringLiteral("PdtDecRecord");
    case DocKind::Purchase:
        ledger.AddPdtIncRecord({line.PdtCode, line.PdtStyleString, line.PdtStyleStringName,
                                line.Count, line.Price, line.ExtraPay, paid, d.PartyId,
                                d.OperatorId, d.Date, d.Rem});
        return QStringLiteral("PdtIncRecord");
    case DocKind::ClientReturn:
        ledger.AddClientPdtReturn({line.PdtCode, line.PdtStyleString, line.Count, line.Price,
                                   line.ExtraPay, paid, d.OperatorId, d.Date, d.ClientFromType,
                                   d.PartyId, d.Rem});
        return QStringLiteral("ClientPdtReturn");
    case DocKind::SupplierReturn:
        ledger.AddSupplierPdtReturn({line.PdtCode, line.PdtStyleString, line.Count, line.Price,
                                     line.ExtraPay, paid, d.PartyId, d.OperatorId, d.Date, d.Rem});
        return QStringLiteral("SupplierPdtReturn");
    }
    // Reached only for a DocKind value outside the four cases.
    throw DbError(QCoreApplication::translate("DocumentDao", "未知的单据类型"));
}

} // namespace

QString DocumentDao::Prefix(DocKind kind) {
    switch (kind) {
    case DocKind::Sale:
        return QStringLiteral("XS");
    case DocKind::Purchase:
        return QStringLiteral("CG");
    case DocKind::ClientReturn:
        return QStringLiteral("XT");
    case DocKind::SupplierReturn:
        return QStringLiteral("CT");
    }
    // An unknown kind gets an empty prefix.
    return {};
}

QString DocumentDao::Number(DocKind kind, const QDate& day, int n) {
    // n is padded to at least four digits: sale 7 gives "XS", the eight-digit day, then "-0007";
    // 12345 keeps all five digits.
    return QStringLiteral("%1%2-%3")
        .arg(Prefix(kind), day.toString(QStringLiteral("yyyyMMdd")))
        .arg(n, 4, 10, QLatin1Char('0'));
}

double DocumentDao::LineTotal(DocKind kind, const DocumentLine& line) {
    // The sign of the extra pay depends on the kind, and the result is rounded to money after
    // TradeAmount.
    return RoundMoney(
        TradeAmount(line.Count, line.Price, ExtraIsCharged(kind) ? line.ExtraPay : -line.ExtraPay));
}

// Spreads the paid amount over the lines in order, each line but the last taking at most its own
// total and never less than 0. For totals 30, 50 and 20 with 70 paid, the shares are 30, then 40,
// then 0; with 120 paid they are 30, 50 and 40.
QList<double> DocumentDao::SpreadPaid(DocKind kind, const QList<DocumentLine>& lines, double paid) {
    QList<double> spread;
    double left = RoundMoney(paid);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        double share = left;
        // The last line takes whatever is left, so the shares always add up to the rounded paid
        // amount, even when it exceeds the total or is negative.
        if (i + 1 < lines.size())
            share = RoundMoney(std::clamp(left, 0.0, std::max(0.0, LineTotal(kind, lines[i]))));
        spread.append(share);
        left = RoundMoney(left - share);
    }
    return spread;
}

QString DocumentDao::NextNumber(DocKind kind, const QDate& day) {
    const QVariantList key = {int(kind), SqlDialect::DateText(day)};
    const int last =
        Scalar(
            SqlStatement(QStringLiteral(
                             "select LastNo from DocCounter where DocKind = ? and CounterDay = ?"),
                         key),
            0)
            .toInt();
    // A missing row reads as the default 0, so the first number of a day inserts the counter at 1;
    // later ones move it to last + 1. Both paths return last + 1.
    if (last == 0)
        InsertRecord(QStringLiteral("DocCounter"), {{QStringLiteral("DocKind"), key[0]},
                                                    {QStringLiteral("CounterDay"), key[1]},
                                                    {QStringLiteral("LastNo"), 1}});
    else
        ExecSql(
            QStringLiteral("update DocCounter set LastNo = ? where DocKind = ? and CounterDay = ?"),
            {last + 1, key[0], key[1]});
    return Number(kind, day, last + 1);
}

PostedDocument DocumentDao::Post(const Document& d) {
    // Both refusals happen before any write.
    if (d.Lines.isEmpty())
        throw DbError(QCoreApplication::translate("DocumentDao", "单据中没有商品"));
    if (!d.Date.isValid())
        throw DbError(QCoreApplication::translate("DocumentDao", "单据日期无效"));
    const QList<double> paid = SpreadPaid(d.Kind, d.Lines, d.Paid);
    PostedDocument posted;
    for (const DocumentLine& line : d.Lines)
        posted.Total = RoundMoney(posted.Total + LineTotal(d.Kind, line));
    posted.Paid = RoundMoney(d.Paid);
    // Negative when more was paid than the total.
    posted.Open = RoundMoney(posted.Total - posted.Paid);

    // Opened before NextNumber, so the counter write and all document and ledger rows share one
    // transaction; nothing is committed until Commit.
    Transaction transaction;
    posted.Number = NextNumber(d.Kind, d.Date);
    const bool supplier = PartyIsSupplier(d.Kind);
    InsertRecord(QStringLiteral("TradeDoc"),
                 {{QStringLiteral("DocKind"), int(d.Kind)},
                  {QStringLiteral("DocNo"), posted.Number},
                  {QStringLiteral("DocDate"), SqlDialect::DateText(d.Date)},
                  {QStringLiteral("ClientId"), supplier ? qint64(-1) : d.PartyId},
                  {QStringLiteral("SupplierId"), supplier ? d.PartyId : qint64(-1)},
                  {QStringLiteral("ClientFromType"), d.ClientFromType},
                  {QStringLiteral("OperatorId"), d.OperatorId},
                  {QStringLiteral("Rem"), d.Rem.isNull() ? QStringLiteral("") : d.Rem},
                  {QStringLiteral("Total"), posted.Total},
                  {QStringLiteral("Paid"), posted.Paid},
                  {QStringLiteral("OpenAmount"), posted.Open},
                  {QStringLiteral("CreatedAt"),
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
    // Read right after the header insert, before any line insert replaces it.
    posted.Id = LastInsertId();

    PdtStockDao ledger;
    for (qsizetype i = 0; i < d.Lines.size(); ++i) {
        const DocumentLine& line = d.Lines[i];
        QString table;
        try {
            // A ledger refusal is rethrown with its one-based line number in front, keeping the
            // SQL and code.
            table = PostLine(ledger, d, line, paid[i]);
        } catch (const DbError& e) {
            throw DbError(
                QCoreApplication::translate("DocumentDao", "第%1行: %2").arg(i + 1).arg(e.Text()),
                e.Sql(), e.Code());
        }
        InsertRecord(QStringLiteral("TradeDocLine"),
                     {{QStringLiteral("DocId"), posted.Id},
                      {QStringLiteral("LineNumber"), int(i + 1)},
                      {QStringLiteral("PdtCode"), line.PdtCode},
                      {QStringLiteral("PdtStyleString"),
                       line.PdtStyleString.isNull() ? QStringLiteral("") : line.PdtStyleString},
                      {QStringLiteral("LineCount"), line.Count},
                      {QStringLiteral("LinePrice"), line.Price},
                      {QStringLiteral("ExtraPay"), RoundMoney(line.ExtraPay)},
                      {QStringLiteral("Paid"), paid[i]},
                      {QStringLiteral("RecordTable"), table},
                      {QStringLiteral("RecordId"), ledger.LastRecordId()}});
    }
    // Taken after all lines are posted, inside the transaction, so the balance includes this
    // document.
    RecordBalance(posted.Id, d.Kind, d.PartyId);
    transaction.Commit();
    return posted;
}

void DocumentDao::RecordBalance(qint64 documentId, DocKind kind, qint64 partyId) {
    // A party id below 0 means no party, and BalanceAfter stays unset.
    if (partyId < 0)
        return;
    const bool supplier = PartyIsSupplier(kind);
    // Sums the party's ShouldIncomeAmount rows on the client or supplier side given by the kind;
    // 0.0 is passed as Scalar's default.
    const double balance =
        Scalar(SqlStatement(QStringLiteral("select sum(ShouldIncomeAmount) from ShouldIncomeAmount "
                                           "where ClientId = ? and SupplierId = ?"),
                            {supplier ? qint64(-1) : partyId, supplier ? partyId : qint64(-1)}),
               0.0)
            .toDouble();
    ExecSql(QStringLiteral("update TradeDoc set BalanceAfter = ? where Id = ?"),
            {RoundMoney(balance), documentId});
}

StoredDocument DocumentDao::Load(qint64 id) {
    QSqlQuery header(Connection);
    // The party name comes from whichever of client or supplier matched. The linked number comes
    // from ReversalOf for a reversal (state 2) and from VoidedBy otherwise, so a document that was
    // never voided gets an empty string.
    OpenSql(
        header,
        SqlStatement(QStringLiteral(
                         "select d.DocKind, d.DocNo, d.DocDate, coalesce(c.ClientName, "
                         "s.SupplierName, ''), coalesce(u.UserName, ''), d.Rem, d.Total, d.Paid, "
                         "d.OpenAmount, d.BalanceAfter, d.DocState, coalesce(l.DocNo, ''), "
                         "d.VoidReason from TradeDoc d "
                         "left join ClientInfo c on c.Id = d.ClientId "
                         "left join SupplierInfo s on s.Id = d.SupplierId "
                         "left join SysUser u on u.Id = d.OperatorId "
                         "left join TradeDoc l on l.Id = (case d.DocState when 2 then d.ReversalOf "
                         "else d.VoidedBy end) where d.Id = ?"),
                     {id}));
    if (!header.next())
        throw DbError(QCoreApplication::translate("DocumentDao", "单据不存在"));
    StoredDocument doc;
    doc.Id = id;
    doc.Kind = static_cast<DocKind>(header.value(0).toInt());
    doc.Number = header.value(1).toString();
    doc.Date = SqlDialect::DateFromText(header.value(2).toString());
    doc.PartyName = header.value(3).toString();
    doc.OperatorName = header.value(4).toString();
    doc.Rem = header.value(5).toString();
    doc.Total = header.value(6).toDouble();
    doc.Paid = header.value(7).toDouble();
    doc.Open = header.value(8).toDouble();
    doc.BalanceAfter = header.value(9).toDouble();
    doc.State = header.value(10).toInt();
    doc.LinkedNumber = header.value(11).toString();
    doc.VoidReason = header.value(12).toString();

    QSqlQuery lines(Connection);
    OpenSql(lines, SqlStatement(QStringLiteral("select l.PdtCode, coalesce(p.Pdt_Name, ''), "
                                               "coalesce(m.PdtStyleStringName, ''), l.LineCount, "
                                               "l.LinePrice, l.ExtraPay from TradeDocLine l "
                                               "left join ProductDefine p on p.PdtCode = l.PdtCode "
                                               "left join PdtStyleStringMap m on "
                                               "m.PdtStyleString = l.PdtStyleString "
                                               "where l.DocId = ? order by l.LineNumber"),
                                {id}));
    while (lines.next()) {
        StoredDocument::Line line{lines.value(0).toString(), lines.value(1).toString(),
                                  lines.value(2).toString(), lines.value(3).toDouble(),
                                  lines.value(4).toDouble(), lines.value(5).toDouble()};
        // The amount is not stored but recomputed with LineTotal from count, price and extra pay;
        // the style fields are left empty because LineTotal does not read them.
        line.Amount = LineTotal(
            doc.Kind, {line.PdtCode, QString(), QString(), line.Count, line.Price, line.ExtraPay});
        doc.Lines.append(line);
    }
    return doc;
}

PostedDocument DocumentDao::Void(qint64 documentId, const QString& reason, const QDate& date,
                                 qint64 operatorId) {
    // A blank or whitespace-only reason is refused before the transaction opens.
    if (reason.trimmed().isEmpty())
        throw DbError(QCoreApplication::translate("DocumentDao", "请填写作废原因"));
    Transaction transaction;
    // The ledger itself refuses a void by a user whose group lacks the right,
    // whichever form or program asks.
    LoginInfo rights;
    // The operator's rights are read from that user's group in this same database, not from the
    // user who is logged in.
    rights.SetPermissions(
        Scalar(SqlStatement(QStringLiteral("select c.AuthString from SysUser b join AuthGroup c "
                                           "on b.AuthGroupId = c.Id where b.Id = ?"),
                            {operatorId}))
            .toString());
    if (!rights.Has(Permission::DocumentVoid))
        throw DbError(QCoreApplication::translate("DocumentDao", "没有作废单据的权限，单据未作废"));
    QSqlQuery header(Connection);
    OpenSql(header, SqlStatement(QStringLiteral("select DocKind, DocNo, DocDate, ClientId, "
                                                "SupplierId, ClientFromType, OperatorId, Total, "
                                                "Paid, OpenAmount, DocState from TradeDoc "
                                                "where Id = ?"),
                                 {documentId}));
    if (!header.next())
        throw DbError(QCoreApplication::translate("DocumentDao", "单据不存在"));
    const auto kind = static_cast<DocKind>(header.value(0).toInt());
    const QString number = header.value(1).toString();
    // State 1 is already voided and state 2 is a reversal; neither can be voided.
    if (header.value(10).toInt() == 1)
        throw DbError(
            QCoreApplication::translate("DocumentDao", "单据 %1 已作废，不能再次作废").arg(number));
    if (header.value(10).toInt() == 2)
        throw DbError(
            QCoreApplication::translate("DocumentDao", "单据 %1 是冲销单据，不能作废").arg(number));
    // An invalid void date is refused, as is one before the document date.
    if (!date.isValid() || date < SqlDialect::DateFromText(header.value(2).toString()))
        throw DbError(QCoreApplication::translate("DocumentDao", "作废日期不能早于单据日期"));

    PostedDocument reversal;
    // The reversal takes its number from the void date's counter, so it can carry a later day than
    // the original.
    reversal.Number = NextNumber(kind, date);
    reversal.Total = -header.value(7).toDouble();
    reversal.Paid = -header.value(8).toDouble();
    reversal.Open = -header.value(9).toDouble();
    // The same remark goes on the reversal header and on every reversed ledger record.
    const QString rem = QStringLiteral("冲销 %1: %2").arg(number, reason.trimmed());
    InsertRecord(QStringLiteral("TradeDoc"),
                 {{QStringLiteral("DocKind"), int(kind)},
                  {QStringLiteral("DocNo"), reversal.Number},
                  {QStringLiteral("DocDate"), SqlDialect::DateText(date)},
                  {QStringLiteral("ClientId"), header.value(3)},
                  {QStringLiteral("SupplierId"), header.value(4)},
                  {QStringLiteral("ClientFromType"), header.value(5)},
                  {QStringLiteral("OperatorId"), operatorId},
                  {QStringLiteral("Rem"), rem},
                  {QStringLiteral("Total"), reversal.Total},
                  {QStringLiteral("Paid"), reversal.Paid},
                  {QStringLiteral("OpenAmount"), reversal.Open},
                  {QStringLiteral("DocState"), 2},
                  {QStringLiteral("ReversalOf"), documentId},
                  {QStringLiteral("VoidReason"), reason.trimmed()},
                  {QStringLiteral("CreatedAt"),
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
    reversal.Id = LastInsertId();

    QSqlQuery lines(Connection);
    OpenSql(lines, SqlStatement(QStringLiteral("select LineNumber, PdtCode, PdtStyleString, "
                                               "LineCount, LinePrice, ExtraPay, Paid, "
                                               "RecordTable, RecordId from TradeDocLine "
                                               "where DocId = ? order by LineNumber"),
                                {documentId}));
    PdtStockDao ledger;
    // Lines come in their original order; each ledger record is found by the table and id saved
    // when it was posted.
    while (lines.next()) {
        const QString table = lines.value(7).toString();
        try {
            ledger.ReverseRecord(table, lines.value(8).toLongLong(), date, rem);
        } catch (const DbError& e) {
            throw DbError(QCoreApplication::translate("DocumentDao", "第%1行: %2")
                              .arg(lines.value(0).toInt())
                              .arg(e.Text()),
                          e.Sql(), e.Code());
        }
        // The reversal line keeps line number, product and price, and negates count, extra pay and
        // paid.
        InsertRecord(QStringLiteral("TradeDocLine"),
                     {{QStringLiteral("DocId"), reversal.Id},
                      {QStringLiteral("LineNumber"), lines.value(0)},
                      {QStringLiteral("PdtCode"), lines.value(1)},
                      {QStringLiteral("PdtStyleString"), lines.value(2)},
                      {QStringLiteral("LineCount"), -lines.value(3).toDouble()},
                      {QStringLiteral("LinePrice"), lines.value(4)},
                      {QStringLiteral("ExtraPay"), -lines.value(5).toDouble()},
                      {QStringLiteral("Paid"), -lines.value(6).toDouble()},
                      {QStringLiteral("RecordTable"), table},
                      {QStringLiteral("RecordId"), ledger.LastRecordId()}});
    }
    // The original becomes state 1 and points at its reversal, which Load shows as the linked
    // number.
    ExecSql(QStringLiteral("update TradeDoc set DocState = 1, VoidedBy = ?, VoidReason = ? "
                           "where Id = ?"),
            {reversal.Id, reason.trimmed(), documentId});
    // The balance after the void is recorded on the reversal, taken from the client or supplier
    // column as the kind requires.
    RecordBalance(reversal.Id, kind,
                  PartyIsSupplier(kind) ? header.value(4).toLongLong()
                                        : header.value(3).toLongLong());
    OperationLogDao().Append(operatorId, OperationLogDao::DocumentVoid(), number,
                             QStringLiteral("%1 (%2)").arg(reversal.Number, reason.trimmed()));
    transaction.Commit();
    return reversal;
}
