/*
 * Builds a sales-record query dialog from the shared form pieces: a toolbar, a product tree, a
 * date frame and a result grid. The toolbar's query button and the layout's callback both call
 * RunQuery. RunQuery reads the tree's selected product and the frame's chosen style ids and dates,
 * then opens the grid on what SalesStatement builds. That statement lists the matching records
 * followed by one total row.
 */
#include "QueryHostFrm.h"

#include "dao/PdtStyleDao.h"
#include "dao/SqlDialect.h"
#include "shell/ExportGrid.h"
#include "shell/FormLayouts.h"
#include "shell/QueryGrid.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "shell/Toolbar.h"

TQueryHostFrm::TQueryHostFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("销售记录查询"));
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Query, QStringLiteral("查询"), [this] { RunQuery(); });
    toolbar_->Add(ToolKind::Export, QStringLiteral("导出"), [this] { ExportGrid(this, grid_); });
    toolbar_->Add(ToolKind::Close, QStringLiteral("关闭"), [this] { close(); });
    tree_ = new TPdtTreeFrm(this);
    qry_ = new TQryFrm(this);
    grid_ = new QueryGrid(this);
    // Seven titles and seven widths are matched by position, so column 5 is the unit price and
    // column 6 the amount, which the two formats below target.
    grid_->SetGridTitles({"商品编码", "商品名称", "规格", "日期", "数量", "单价", "金额"},
                         {90, 160, 110, 100, 70, 90, 110});
    grid_->SetDisplayFormat(5, QStringLiteral("0.00"));
    grid_->SetDisplayFormat(6, QStringLiteral("#,##0.00"));
    LayoutQueryForm(toolbar_, tree_, qry_, grid_, this, [this] { RunQuery(); });
}

QWidget* TQueryHostFrm::ExportPicture() const {
    return toolbar_->Find(ToolKind::Export);
}

void TQueryHostFrm::RunQuery() {
    grid_->Open(SalesStatement(tree_->GetSelectedPdt(), qry_->GetChosenStyleIds(),
                               qry_->StartDate(), qry_->EndDate()));
}

SqlStatement TQueryHostFrm::SalesStatement(const PdtDefineInfo& record,
                                           const QStringList& chosenIds, const QDate& from,
                                           const QDate& to) {
    // The date condition ends in "and" so the product condition from PdtStyleDao can follow it;
    // the combined clause, with its date values, is appended to both halves of the union so the
    // total uses the same filter as the listed rows.
    const SqlStatement where = SqlStatement(QStringLiteral(" where ") +
                                                SqlDialect::DateRange(QStringLiteral("a.DecDate")) +
                                                QStringLiteral(" and"),
                                            SqlDialect::DateRangeValues(from, to)) +
                               PdtStyleDao::GetPdtCondition(record, chosenIds);
    // Detail rows carry IsSum 0 and the total row IsSum 1, so ordering by IsSum first always puts
    // the total last; coalesce makes the total quantity and amount 0 rather than null when no
    // record matches.
    return SqlStatement(
               "select a.PdtCode as PdtCode, d.Pdt_Name, coalesce(m.PdtStyleStringName, '') as "
               "StyleName, a.DecDate as DecDate, a.PdtCount, a.PdtPrice, a.PdtCount * a.PdtPrice "
               "as Amount, 0 as IsSum from PdtDecRecord a join ProductDefine d on "
               "d.PdtCode = a.PdtCode left join PdtStyleStringMap m on "
               "m.PdtStyleString = a.PdtStyleString") +
           where +
           SqlStatement(" union all select '合计', null, null, null, coalesce(sum(a.PdtCount), 0),"
                        " null, coalesce(sum(a.PdtCount * a.PdtPrice), 0), 1 from PdtDecRecord a") +
           where + SqlStatement(" order by IsSum, PdtCode, DecDate");
}
