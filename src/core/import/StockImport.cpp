/*
 * Imports opening stock. Load reads the product tree into byCode_ and byName_, and the values of
 * every style group into values_. Check finds the row's product by code, or by name and category,
 * and builds a style string from the specification. It then checks the numbers against the ledger
 * rules, refuses repeats within the file and looks up the current stock to plan either a posting
 * or a correction. Write carries out the plan in file order through PdtStockDao.
 */
#include "core/import/StockImport.h"

#include "core/catalogue/ProductTree.h"
#include "core/import/CellValues.h"
#include "core/import/SpecText.h"
#include "core/messages/Messages.h"
#include "dao/DbError.h"
#include "dao/LedgerRules.h"
#include "dao/PdtCountQryDao.h"
#include "dao/PdtStockDao.h"
#include "dao/PdtStyleDao.h"
#include "dao/StyleStrings.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The category path of a node: "服装/上衣".
QString PathOf(const PdtNode* node) {
    QStringList names;
    // Starts from the parent and stops before the root, so the path holds only the categories
    // above the product, not the product's own name.
    for (const PdtNode* up = node->Parent(); up && !up->IsRoot(); up = up->Parent())
        names.prepend(up->Info().Pdt_Name);
    return names.join(QLatin1Char('/'));
}

QString NormalPath(const QString& text) {
    // Slashes, full-width slashes, backslashes and ">" with blanks around them all become "/". For
    // example, " 服装 > 上衣/ " becomes "服装/上衣" once the edge slashes are stripped.
    static const QRegularExpression separators(QStringLiteral("\\s*[/／\\\\>]\\s*"));
    QString path = text.trimmed();
    path.replace(separators, QStringLiteral("/"));
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

StockImport::StockImport(const ImportOptions& options) : options_(options) {}

StockImport::~StockImport() = default;

void StockImport::Load() {
    // byCode_ and byName_ hold pointers into tree_, so tree_ must outlive every later Check.
    tree_ = std::make_unique<ProductTree>();
    tree_->LoadTree();
    ProductTree::ForEachBelow(tree_->Root(), [this](const PdtNode* node) {
        // Categories go into byCode_ as well, so FindProduct can tell a category code from an
        // unknown one; only products go into byName_. A later node with the same code replaces an
        // earlier one.
        byCode_.insert(node->Info().PdtCode, node);
        if (!node->IsCategory())
            byName_[node->Info().Pdt_Name].append(node);
    });
    PdtStyleDao dao;
    for (const StyleInfo& group : dao.GetPdtStyles(QStringLiteral("0"))) {
        QHash<QString, qint64>& values = values_[group.Id];
        for (const StyleAttrInfo& item : dao.GetStyleItems(group.Id)) {
            // The first item of a given name in a group keeps that name.
            if (!values.contains(item.ItemName))
                values.insert(item.ItemName, item.Id);
        }
    }
}

QString StockImport::FindProduct(const RowCells& row, const PdtNode*& product) const {
    const QString code = row.Text(QStringLiteral("code"));
    const QString name = row.Text(QStringLiteral("name"));
    if (!code.isEmpty()) {
        // A given code alone decides the product, and the name then only has to agree exactly.
        product = byCode_.value(code);
        if (!product)
            return QCoreApplication::translate("StockImport", "商品编码“%1”不存在").arg(code);
        if (product->IsCategory())
            return Messages::CategoryNotProduct(code);
        if (!name.isEmpty() && product->Info().Pdt_Name != name)
            return QCoreApplication::translate("StockImport", "商品编码“%1”是“%2”，不是“%3”")
                .arg(code, product->Info().Pdt_Name, name);
        return {};
    }
    if (name.isEmpty())
        return QCoreApplication::translate("StockImport", "商品编码和商品名称不能都为空");
    QList<const PdtNode*> named = byName_.value(name);
    const QString path = NormalPath(row.Text(QStringLiteral("category")));
    // Keeps only the products whose PathOf equals the normalised path. Both sides join with "/",
    // so the forms match.
    if (!path.isEmpty()) {
        named.erase(std::remove_if(named.begin(), named.end(),
                                   [&](const PdtNode* node) { return PathOf(node) != path; }),
                    named.end());
    }
    if (named.isEmpty())
        return path.isEmpty()
                   ? QCoreApplication::translate("StockImport", "商品“%1”不存在").arg(name)
                   : QCoreApplication::translate("StockImport", "类别“%1”下没有商品“%2”")
                         .arg(path, name);
    // Several products with this name and nothing to narrow them down are refused rather than one
    // being picked.
    if (named.size() > 1)
        return QCoreApplication::translate("StockImport",
                                           "有%1个商品名为“%2”，请填写类别或商品编码")
            .arg(named.size())
            .arg(name);
    product = named.first();
    return {};
}

QString StockImport::Variant(const RowCells& row, const PdtNode& product, Planned& planned) const {
    const StyleList& groups = product.Info().Styles;
    const QString text = row.Text(QStringLiteral("spec"));
    // A product without groups keeps an empty style string and name in the plan.
    if (groups.isEmpty()) {
        if (!text.isEmpty())
            return QCoreApplication::translate("StockImport", "商品“%1”没有规格，规格应为空")
                .arg(product.Info().Pdt_Name);
        return {};
    }
    QStringList names;
    // One name separator anywhere switches to the by-group form.
    if (SpecText::NamesGroups(text)) {
        QHash<QString, QString> chosen;
        for (const SpecText::Group& group : SpecText::Groups(text)) {
            const bool bound = std::any_of(groups.begin(), groups.end(), [&](const StyleInfo& s) {
                return s.StyleName == group.Name;
            });
            if (!bound)
                return QCoreApplication::translate("StockImport", "商品“%1”没有规格组“%2”")
                    .arg(product.Info().Pdt_Name, group.Name);
            // Only the first value of each named group is taken, and a group named twice keeps the
            // later value. A group left unnamed comes out empty below and fails the size check.
            chosen.insert(group.Name, group.Values.value(0));
        }
        for (const StyleInfo& group : groups)
            names << chosen.value(group.StyleName);
    } else {
        names = SpecText::Values(text);
    }
    QStringList groupNames;
    for (const StyleInfo& group : groups)
        groupNames << group.StyleName;
    // For groups 颜色 and 尺码, the cell "红" gives one value for two groups and is refused. "颜色:红" is
    // refused too, because it leaves 尺码 empty.
    if (names.size() != groups.size() || names.contains(QString()))
        return QCoreApplication::translate("StockImport", "规格应为每个规格组各一个值（%1）")
            .arg(groupNames.join(QLatin1Char(' ')));
    QStringList ids;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        // Values are looked up only in the group's own list, so a value written under the wrong
        // group counts as unknown.
        const qint64 id = values_.value(groups.at(i).Id).value(names.at(i), -1);
        if (id < 0)
            return QCoreApplication::translate("StockImport", "未知的规格值“%1”（规格组“%2”）")
                .arg(names.at(i), groups.at(i).StyleName);
        ids << QString::number(id);
    }
    planned.StyleString = StyleStrings::PdtStyleString(groups, ids);
    planned.StyleName = StyleStrings::PdtStyleStringName(ids, names);
    return {};
}

ImportRow StockImport::Check(const RowCells& row) {
    ImportRow result;
    result.Line = row.Line();
    // The outcome is set to Refused up front, so refuse only has to fill in the reason.
    result.Outcome = ImportRow::Status::Refused;
    const auto refuse = [&result](const QString& reason) {
        result.Reason = reason;
        return result;
    };
    // Until the product is found, the key is the code if one is given and the name otherwise.
    const QString given = row.Text(QStringLiteral("code")).isEmpty()
                              ? row.Text(QStringLiteral("name"))
                              : row.Text(QStringLiteral("code"));
    result.Key = given;

    const PdtNode* product = nullptr;
    QString error = FindProduct(row, product);
    if (!error.isEmpty())
        return refuse(error);
    Planned planned;
    planned.Line = row.Line();
    planned.PdtCode = product->Info().PdtCode;
    error = Variant(row, *product, planned);
    if (!error.isEmpty())
        return refuse(error);
    // trimmed drops the trailing space when the style name is empty.
    result.Key = QStringLiteral("%1 %2 %3")
                     .arg(planned.PdtCode, product->Info().Pdt_Name, planned.StyleName)
                     .trimmed();

    // Numbers as the ledger takes them; its own checks give the reasons.
    const QString countText = row.Text(QStringLiteral("count"));
    const QString costText = row.Text(QStringLiteral("cost"));
    if (countText.isEmpty())
        return refuse(QCoreApplication::translate("StockImport", "数量不能为空"));
    if (costText.isEmpty())
        return refuse(QCoreApplication::translate("StockImport", "单位成本不能为空"));
    const std::optional<double> count = CellValues::Number(countText);
    if (!count)
        return refuse(
            QCoreApplication::translate("StockImport", "数量“%1”不是有效的数字").arg(countText));
    const std::optional<double> cost = CellValues::Number(costText);
    if (!cost)
        return refuse(
            QCoreApplication::translate("StockImport", "单位成本“%1”不是有效的数字").arg(costText));
    // The ledger rules throw DbError with a reason, and catching it here turns the reason into a
    // refusal of this row. The amount is checked as count times cost, for example 10 × 2.5 = 25.
    try {
        LedgerRules::RequireCount(*count, QCoreApplication::translate("StockImport", "数量"));
        LedgerRules::RequirePrice(*cost, QCoreApplication::translate("StockImport", "单位成本"));
        LedgerRules::RequireMoney(*count * *cost,
                                  QCoreApplication::translate("StockImport", "金额"));
    } catch (const DbError& refusal) {
        return refuse(refusal.Reason());
    }
    planned.Count = *count;
    planned.Cost = *cost;
    const QString dateText = row.Text(QStringLiteral("date"));
    if (dateText.isEmpty()) {
        planned.Date = options_.DefaultDate;
    } else {
        const std::optional<QDate> date = CellValues::Date(dateText);
        if (!date)
            return refuse(QCoreApplication::translate("StockImport", "日期“%1”无效").arg(dateText));
        planned.Date = *date;
    }
    planned.Rem = row.Text(QStringLiteral("rem"));
    if (planned.Rem.isEmpty())
        planned.Rem = QStringLiteral("期初库存导入"); // stored as data: untranslated

    // A control character joins the code and the style string, so the two parts cannot run
    // together into another pair's key.
    const QString key = planned.PdtCode + QChar(0x1F) + planned.StyleString;
    // Unlike the register imports, a key is recorded only after every earlier check has passed, so
    // a refused row does not make a later row a duplicate.
    if (seen_.contains(key))
        return refuse(
            QCoreApplication::translate("StockImport", "文件中重复（与第%1行是同一商品规格）")
                .arg(seen_.value(key)));
    seen_.insert(key, row.Line());

    const PdtCountQryDao::StockRow stock =
        PdtCountQryDao().FindStockRow(planned.PdtCode, planned.StyleString);
    // A stock row with count 0 is treated as absent and gets a new posting. With stock 5, the
    // file's 8 and Update set, the plan becomes a correction from 5 to 8; without Update the row
    // is skipped.
    if (stock.Id >= 0 && stock.Count != 0) {
        if (!options_.Update) {
            result.Outcome = ImportRow::Status::Skip;
            result.Reason =
                QCoreApplication::translate("StockImport", "已有库存%1").arg(stock.Count);
            return result;
        }
        // A StockRowId of 0 or more is what makes Write choose a correction.
        planned.StockRowId = stock.Id;
        result.Outcome = ImportRow::Status::Update;
        result.Reason = QCoreApplication::translate("StockImport", "库存由%1改为%2")
                            .arg(stock.Count)
                            .arg(planned.Count);
    } else {
        result.Outcome = ImportRow::Status::Add;
    }
    plan_.append(planned);
    return result;
}

void StockImport::Write(const std::function<void(int line)>& done) {
    // One ledger object serves all postings, on the caller's open transaction.
    PdtStockDao ledger;
    for (const Planned& planned : plan_) {
        line_ = planned.Line;
        // A correction sets the stock row's count, price and date to the file's values; it carries
        // no operator and no remark.
        if (planned.StockRowId >= 0) {
            PdtStockDao::Correction correction;
            correction.Id = planned.StockRowId;
            correction.PdtCode = planned.PdtCode;
            correction.PdtStyleString = planned.StyleString;
            correction.PdtStyleStringName = planned.StyleName;
            correction.PdtCount = planned.Count;
            correction.PdtPrice = planned.Cost;
            correction.Date = planned.Date;
            ledger.UpdatePdtCount(correction);
        } else {
            // A new posting books the operator from the options and the row's remark.
            PdtStockDao::Transfer transfer;
            transfer.PdtCode = planned.PdtCode;
            transfer.PdtStyleString = planned.StyleString;
            transfer.PdtStyleStringName = planned.StyleName;
            transfer.PdtCount = planned.Count;
            transfer.PdtPrice = planned.Cost;
            transfer.ChangeDate = planned.Date;
            transfer.OperatorId = options_.OperatorId;
            transfer.Rem = planned.Rem;
            ledger.AddPdtChange(transfer);
        }
        // done runs after each posting, so the caller can count progress or stop the import by
        // throwing.
        done(planned.Line);
    }
}
