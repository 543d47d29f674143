/*
 * Builds a listing's dialog from its Listing description. The constructor picks one of three
 * layouts by the conditions present, wraps the grid with an optional side grid and summary line,
 * and wires header-click sorting and double-click row opening. Choice gathers the values from
 * whichever condition frames exist, plus the current sort. RunQuery checks the condition row,
 * reapplies the columns with the login's withheld fields, then feeds the same choice to the grid,
 * the side grid and the summary before calling Opened. showEvent resets the conditions and then
 * runs or empties the grid, except during ShowAsSet.
 */
#include "shell/ListingForm.h"

#include "core/settings/CommonInfo.h"
#include "shell/AppForms.h"
#include "shell/ConditionRow.h"
#include "shell/Dialogs.h"
#include "shell/EntryForm.h"
#include "shell/ExportGrid.h"
#include "shell/FormLayouts.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "shell/TQryFrm3.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>

namespace {

// The columns of a choice that the login may not see.
QStringList Withheld(const QList<ListingColumn>& columns) {
    // The login is read on each call, so the withheld list follows whoever is logged in now. A
    // column with no Needs is always shown.
    const LoginInfo& login = CommonInfo::Instance().Login();
    QStringList fields;
    for (const ListingColumn& column : columns)
        if (column.Needs && !login.Has(*column.Needs))
            fields << column.Field;
    return fields;
}

} // namespace

ListingForm::ListingForm(const Listing& listing, QWidget* parent, const QList<Tool>& tools)
    : QDialog(parent), listing_(&listing) {
    setWindowTitle(Listings::Text(listing.Caption));
    BuildToolbar(tools);
    const auto query = [this] { RunQuery(); };
    // Product is tested before Period, so a listing with both gets the product layout.
    if (listing.Has(ConditionKind::Product)) {
        tree_ = new TPdtTreeFrm(this);
        qry_ = new TQryFrm(this);
        grid_ = new QueryGrid(this);
        LayoutQueryForm(toolbar_, tree_, qry_, GridBody(), this, query,
                        listing.Has(ConditionKind::ProductDates));
    } else if (listing.Has(ConditionKind::Period)) {
        period_ = new TQryFrm3(this);
        grid_ = new QueryGrid(this);
        LayoutPeriodForm(toolbar_, period_, GridBody(), this, query);
        // beside_ was set by GridBody while the arguments above were evaluated; the extra 260
        // pixels make room for the side grid.
        if (beside_)
            resize(width() + 260, height());
    } else {
        row_ = new ConditionRow(Listings::Translated(listing.Conditions), query, this);
        grid_ = new QueryGrid(this);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 8);
        column->setSpacing(6);
        column->addWidget(toolbar_);
        column->addWidget(row_);
        auto* gridBox = new QHBoxLayout;
        gridBox->setContentsMargins(8, 0, 8, 0);
        gridBox->addWidget(GridBody());
        column->addLayout(gridBox, 1);
        // Tab from the last condition goes on to the grid.
        setTabOrder(row_->TabChain().last(), grid_);
    }
    // expandedTo only grows the dialog: a 700x400 layout with a Size of 900x300 becomes 900x400.
    if (listing.Size.isValid())
        resize(size().expandedTo(listing.Size));
    if (listing.Sortable) {
        QHeaderView* titles = grid_->horizontalHeader();
        titles->setSectionsClickable(true);
        titles->setSortIndicatorShown(false);
        connect(titles, &QHeaderView::sectionClicked, this,
                [this](int column) { Dialogs::Guard([&] { SortBy(grid_->FieldOf(column)); }); });
    }
    if (!listing.RowForm.isEmpty())
        connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
            Dialogs::Guard([&] { OpenRow(index.row()); });
        });
    ApplyColumns(Choice());
}

void ListingForm::OpenRow(int row) {
    const int column = grid_->ColumnOf(listing_->RowKey);
    // A column of -1 means RowKey is not among the grid's columns, and then nothing opens.
    if (column < 0 || row < 0)
        return;
    bool isKey = false;
    // The key is read from the displayed text. Text that is not an integer (an empty cell, a total
    // row) leaves isKey false, so no form opens.
    const qint64 key = grid_->model()->index(row, column).data().toString().toLongLong(&isKey);
    // A record entered on a single-line form belongs to no document.
    if (isKey)
        AppForms::Instance().Open(listing_->RowForm, int(key));
}

void ListingForm::BuildToolbar(const QList<Tool>& tools) {
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Query, tr("查询"), [this] { RunQuery(); });
    for (const Tool& tool : tools)
        toolbar_->Add(tool.Kind, tool.Caption, tool.Action);
    toolbar_->Add(ToolKind::Export, tr("导出"), [this] { ExportClicked(); });
    // With product dates, the step hints take the place of the stretch and stand after "关闭".
    const bool steps = listing_->Has(ConditionKind::ProductDates);
    if (!steps)
        toolbar_->AddStretch();
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
    if (steps)
        toolbar_->AddWidget(EntryForm::HintBox(
            {{tr("步骤1："), tr("商品树可选择商品节点或类别。")},
             {tr("步骤2："), tr("若商品树节点选择为商品，可对商品规格进行筛选。")},
             {tr("步骤3："), tr("选择常用查询日期段，或者自定义查询日期。")}}));
}

// The grid, with the listing beside it and the line under it where asked.
QWidget* ListingForm::GridBody() {
    // A Beside name that Find cannot resolve is treated like no side listing.
    const Listing* beside = listing_->Beside.isEmpty() ? nullptr : Listings::Find(listing_->Beside);
    // With neither a side listing nor a summary, the bare grid goes into the layout. Otherwise the
    // grid gets stretch 3 and the side column 1.
    if (!beside && !listing_->Summary)
        return grid_;
    auto* body = new QWidget(this);
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(grid_, 3);
    if (beside) {
        auto* side = new QVBoxLayout;
        side->setSpacing(4);
        auto* caption = new QLabel(Listings::Text(beside->Caption), body);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        beside_ = new QueryGrid(body);
        beside_->SetColumns(Listings::Translated(beside->Columns));
        beside_->setMinimumWidth(250);
        side->addWidget(caption);
        side->addWidget(beside_, 1);
        row->addLayout(side, 1);
    }
    rows->addLayout(row, 1);
    if (listing_->Summary) {
        summary_ = new QLabel(body);
        summary_->setContentsMargins(2, 0, 2, 0);
        rows->addWidget(summary_);
    }
    return body;
}

void ListingForm::SetListing(const Listing& listing) {
    listing_ = &listing;
    setWindowTitle(Listings::Text(listing.Caption));
    if (row_)
        row_->Retell(Listings::Translated(listing.Conditions));
    // The grid is emptied and given the new columns but not run; the next "查询" or showing runs it.
    grid_->Close();
    ApplyColumns(Choice());
}

QWidget* ListingForm::QueryPicture() const {
    return toolbar_->Find(ToolKind::Query);
}

QWidget* ListingForm::ExportPicture() const {
    return toolbar_->Find(ToolKind::Export);
}

ListingChoice ListingForm::Choice() const {
    ListingChoice choice;
    if (qry_) {
        // The lists belong to the record the frame shows, which is the tree's
        // choice (the tree's filter may have moved on since).
        const PdtDefineInfo* shown = qry_->Product();
        // The frame's own record wins; the tree's selection is used only when the frame shows
        // none.
        choice.Product = shown ? *shown : tree_->GetSelectedPdt();
        choice.StyleIds = qry_->GetChosenStyleIds();
        choice.Start = qry_->StartDate();
        choice.End = qry_->EndDate();
    }
    if (period_) {
        choice.Start = period_->StartDate();
        choice.End = period_->EndDate();
        choice.Grouping = period_->PeriodKind();
    }
    if (row_)
        row_->Fill(choice);
    // The sort travels inside the choice, so the listing's Statement can order by it.
    choice.Sort = sort_;
    return choice;
}

void ListingForm::ApplyColumns(const ListingChoice& choice) {
    const QList<ListingColumn> columns = Listings::Translated(listing_->ColumnsFor(choice));
    grid_->SetColumns(columns, Withheld(columns));
}

void ListingForm::RunQuery() {
    if (row_) {
        const QString problem = row_->Problem();
        if (!problem.isEmpty()) {
            Dialogs::Warn(problem);
            return;
        }
        // With nothing picked, the grid is emptied without a warning instead of running a query.
        if (row_->NothingPicked()) {
            grid_->Close();
            return;
        }
    }
    const ListingChoice choice = Choice();
    // Read at every run: another user may have logged in since the last one.
    ApplyColumns(choice);
    grid_->Open(listing_->Statement(choice));
    if (beside_)
        beside_->Open(Listings::Get(listing_->Beside).Statement(choice));
    if (summary_)
        summary_->setText(listing_->Summary(choice));
    Opened();
}

void ListingForm::ExportClicked() {
    ExportGrid(this, grid_, Listings::Text(listing_->ExportName));
}

void ListingForm::ResetConditions() {
    // TreeChanged runs only when SyncTree reports a change, so an unchanged tree keeps the frame's
    // state.
    if (tree_ && tree_->SyncTree())
        TreeChanged();
    if (row_)
        row_->Reset(QDate::currentDate());
}

void ListingForm::TreeChanged() {
    qry_->SetQryProduct(&tree_->GetSelectedPdt(), true);
}

void ListingForm::ShowAsSet() {
    // asSet_ is set only around the modal showing, so showEvent skips both the reset and the run,
    // keeping the caller's conditions.
    asSet_ = true;
    Dialogs::Current().ShowModal(this);
    asSet_ = false;
}

void ListingForm::SortBy(const QString& field) {
    // A field missing from the columns for the current choice is ignored.
    if (!listing_->Sortable || !listing_->Column(field, Choice()))
        return;
    // Clicking "qty" gives ascending, clicking it again descending, a third time ascending; a
    // click on another field starts ascending.
    sort_.Descending = sort_.Field == field && !sort_.Descending;
    sort_.Field = field;
    QHeaderView* titles = grid_->horizontalHeader();
    titles->setSortIndicatorShown(true);
    titles->setSortIndicator(grid_->ColumnOf(field),
                             sort_.Descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    RunQuery();
}

void ListingForm::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, such as a restore from minimised; only a
    // programmatic showing resets and runs.
    if (!event->spontaneous() && !asSet_) {
        Dialogs::Guard([this] {
            ResetConditions();
            if (!listing_->RunsWhenShown || (row_ && row_->NothingPicked())) {
                grid_->Close();
                if (summary_)
                    summary_->clear();
            } else {
                RunQuery();
            }
        });
    }
    QDialog::showEvent(event);
}
