/*
 * Builds the dialog shared by the loss and transfer listings: a toolbar, a start and end date with
 * their own query button, and a grid whose titles and statement come from the Texts the subclass
 * passes. A programmatic show resets the range to one month back through today and queries at
 * once. Each query first checks the range, then re-reads the cost permission to hide or show the
 * unit cost and value columns, and only then opens the statement built from the two dates.
 */
#include "inventory/StockMoveQryFrm.h"

#include "core/settings/CommonInfo.h"
#include "shell/Dialogs.h"
#include "shell/ExportGrid.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QLabel>
#include <QShowEvent>

namespace {

// Zero-based grid indexes that follow the order of Texts::Titles (code, name, specification,
// quantity, unit cost, value, ...), so unit cost is 4 and value 5.
constexpr int UnitCostColumn = 4;
constexpr int ValueColumn = 5;

QDateEdit* DatePicker(QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return picker;
}

} // namespace

StockMoveQryFrm::StockMoveQryFrm(Texts texts, QWidget* parent)
    : QDialog(parent), texts_(std::move(texts)) {
    setWindowTitle(texts_.Caption);
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Query, tr("查询"), [this] { RunQuery(); });
    toolbar_->Add(ToolKind::Export, tr("导出"), [this] { ExportGrid(this, grid_); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(6);
    column->addWidget(toolbar_);
    auto* range = new QHBoxLayout;
    range->setContentsMargins(10, 0, 10, 0);
    range->setSpacing(6);
    start_ = DatePicker(this);
    end_ = DatePicker(this);
    for (auto [caption, picker] :
         {std::pair{QStringLiteral("起始日期:"), start_}, {QStringLiteral("结束日期:"), end_}}) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(picker);
        range->addWidget(label);
        range->addWidget(picker);
        range->addSpacing(10);
    }
    button_ = new TMyButton1(0, this, QStringLiteral("查询"), [this] { RunQuery(); });
    // Enter anywhere in the window runs the query.
    button_->SetDefault(true);
    range->addWidget(button_);
    range->addStretch(1);
    column->addLayout(range);

    grid_ = new QueryGrid(this);
    // Eight widths, one for each title, in the same order as Titles.
    grid_->SetGridTitles(texts_.Titles, {80, 80, 300, 60, 60, 80, 60, 150});
    grid_->SetDisplayFormat(UnitCostColumn, QStringLiteral("0.00"));
    grid_->SetDisplayFormat(ValueColumn, QStringLiteral("0.00"));
    auto* gridBox = new QHBoxLayout;
    gridBox->setContentsMargins(10, 0, 10, 0);
    gridBox->addWidget(grid_);
    column->addLayout(gridBox, 1);
    resize(1000, 600);
}

QWidget* StockMoveQryFrm::QueryPicture() const {
    return toolbar_->Find(ToolKind::Query);
}

QWidget* StockMoveQryFrm::ExportPicture() const {
    return toolbar_->Find(ToolKind::Export);
}

void StockMoveQryFrm::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, such as a restore after minimising, so they
    // keep the user's range and grid; only a show from the program resets the dates and queries.
    if (!event->spontaneous()) {
        const QDate today = QDate::currentDate();
        // QDate::addMonths clamps to the month's last day, so a show on the 31st starts the range
        // on the last day of the month before.
        start_->setDate(today.addMonths(-1));
        end_->setDate(today);
        Dialogs::Guard([this] { RunQuery(); });
    }
    QDialog::showEvent(event);
}

void StockMoveQryFrm::RunQuery() {
    // Equal dates pass, which queries a single day.
    if (start_->date() > end_->date()) {
        Dialogs::Warn(QStringLiteral("起始日期不能晚于结束日期!"));
        return;
    }
    // The permission is read again on every query, so the hidden columns follow the current login.
    const bool costs = CommonInfo::Instance().Login().Has(Permission::ShowCost);
    grid_->SetHiddenColumns(costs ? QList<int>() : QList<int>{UnitCostColumn, ValueColumn});
    grid_->Open(texts_.Statement(start_->date(), end_->date()));
}
