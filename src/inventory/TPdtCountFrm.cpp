/*
 * The current-stock listing, built on the shared "stock" listing, with a correction action added.
 * The toolbar button and a double click on the grid both reach TPdtCountEditFrm for the current
 * row; afterwards the query runs again and the row is reselected by code and specification. Each
 * time a result opens, Opened moves the StockCountPainter delegate to wherever the Count column
 * now sits and hands it the model's sum column.
 */
#include "inventory/TPdtCountFrm.h"

#include "core/catalogue/ProductTree.h"
#include "inventory/StockCountPainter.h"
#include "inventory/TPdtCountEditFrm.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"

namespace {

const QString CodeField = QStringLiteral("PdtCode");
const QString StyleField = QStringLiteral("PdtStyleString");

} // namespace

TPdtCountFrm::TPdtCountFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("stock")), parent,
                  {{ToolKind::Change, tr("修改库存"), [this] { ChangeClicked(); }}}),
      painter_(new StockCountPainter(Grid())) {
    // The double click is wrapped in Dialogs::Guard just like the toolbar actions.
    connect(Grid(), &QueryGrid::doubleClicked, this,
            [this] { Dialogs::Guard([this] { RowDoubleClicked(); }); });
    // Called once here, so the first leaf is already chosen before the first query.
    TreeChanged();
}

QWidget* TPdtCountFrm::ChangePicture() const {
    return Bar()->Find(ToolKind::Change);
}

void TPdtCountFrm::TreeChanged() {
    Tree()->SelectNode(Tree()->Tree().FirstLeaf());
    Qry()->SetQryProduct(&Tree()->GetSelectedPdt(), true);
}

// The count column is painted red below zero, wherever the result put it.
void TPdtCountFrm::Opened() {
    QueryGrid* grid = Grid();
    // The painter is first taken off every column, because another result may put Count in a
    // different place and the old column would stay painted otherwise.
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        if (grid->itemDelegateForColumn(column) == painter_)
            grid->setItemDelegateForColumn(column, nullptr);
    const int count = grid->ColumnOf(QStringLiteral("Count"));
    if (count >= 0)
        grid->setItemDelegateForColumn(count, painter_);
    painter_->SetSumColumn(grid->GridModel()->SumColumn());
}

void TPdtCountFrm::ChangeClicked() {
    // The toolbar path tells the user when permission is refused and checks permission before the
    // row; the double click checks the row first and is refused quietly.
    auto* form =
        AppForms::Instance().Reach<TPdtCountEditFrm>(-1, {tr("您所在的用户组没有权限访修改库存!")});
    if (!form)
        return;
    const int row = Grid()->currentIndex().row();
    // The total row holds no stock record, so it cannot be corrected.
    if (row < 0 || Grid()->IsSumRow(row)) {
        Dialogs::Warn(tr("请先选择要修改的库存记录!"));
        return;
    }
    EditRow(*form, row);
}

void TPdtCountFrm::RowDoubleClicked() {
    const int row = Grid()->currentIndex().row();
    if (row < 0 || Grid()->IsSumRow(row))
        return;
    if (auto* form = AppForms::Instance().Reach<TPdtCountEditFrm>(-1, AppForms::Refusal::Quiet()))
        EditRow(*form, row);
}

void TPdtCountFrm::EditRow(TPdtCountEditFrm& form, int row) {
    const QSqlRecord record = Grid()->GridModel()->record(row);
    const bool corrected = form.ShowCountEdit(record) == QDialog::Accepted;
    // The query runs again even after a cancel, so the grid always shows the current database.
    RunQuery();
    // After a correction the specification may have changed, so the row is looked up under its
    // saved string.
    SelectPair(record.value(CodeField).toString(),
               corrected ? form.SavedStyleString() : record.value(StyleField).toString());
}

void TPdtCountFrm::SelectPair(const QString& pdtCode, const QString& pdtStyleString) {
    const QueryGridModel* model = Grid()->GridModel();
    // The first matching row wins; when none matches, this call selects nothing.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QSqlRecord record = model->record(row);
        if (!model->IsSumRow(row) && record.value(CodeField).toString() == pdtCode &&
            record.value(StyleField).toString() == pdtStyleString) {
            Grid()->selectRow(row);
            return;
        }
    }
}
