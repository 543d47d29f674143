/*
 * Builds the shared layout of a query form, in a fixed order of calls. The constructor installs
 * the form's vertical layout with the toolbar and an empty condition row. AddCondition and
 * AddWidget then fill that row from left to right. Finish must come last: it closes the row with
 * the default query button and puts the grid beneath it, through the QVBoxLayout that the
 * constructor installed. order_ records each widget as it is added, so that Finish can chain the
 * tab order.
 */
#include "shell/QueryFormFrame.h"

#include "shell/ExportGrid.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QueryFormFrame::QueryFormFrame(QDialog* form, QueryGrid* grid, std::function<void()> query,
                               const QList<Tool>& tools)
    : form_(form), grid_(grid), query_(std::move(query)), row_(new QHBoxLayout) {
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(6);

    auto* toolbar = new Toolbar(form);
    toolbar->Add(ToolKind::Query, QStringLiteral("查询"), query_);
    for (const Tool& tool : tools)
        toolbar->Add(tool.Kind, tool.Caption, tool.Action);
    toolbar->Add(ToolKind::Export, QStringLiteral("导出"),
                 [form, grid] { ExportGrid(form, grid); });
    toolbar->AddStretch();
    toolbar->Add(ToolKind::Close, QStringLiteral("关闭"), [form] { form->close(); });
    layout->addWidget(toolbar);

    row_->setContentsMargins(10, 2, 10, 2);
    row_->setSpacing(6);
    layout->addLayout(row_);
}

void QueryFormFrame::AddCondition(const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption, form_);
    label->setBuddy(field);
    row_->addWidget(label);
    row_->addWidget(field);
    row_->addSpacing(10);
    order_ << field;
    spaced_ = true;
}

void QueryFormFrame::AddWidget(QWidget* widget) {
    row_->addWidget(widget);
    order_ << widget;
    spaced_ = false;
}

TMyButton1* QueryFormFrame::Finish() {
    // A row ending in a plain widget gets the same 10-pixel gap that each condition leaves after
    // its field, so the button sits at the same distance either way; an empty row gets no gap.
    if (!spaced_ && !order_.isEmpty())
        row_->addSpacing(10);
    auto* query = new TMyButton1(0, form_, QStringLiteral("查询"), query_);
    query->SetDefault(true);
    row_->addWidget(query);
    row_->addStretch(1);

    auto* gridBox = new QHBoxLayout;
    gridBox->setContentsMargins(8, 0, 8, 0);
    gridBox->addWidget(grid_);
    qobject_cast<QVBoxLayout*>(form_->layout())->addLayout(gridBox, 1);

    order_ << query << grid_;
    // Links each widget to the next: for [year, button, grid] it sets year to button, then button
    // to grid.
    for (int i = 1; i < order_.size(); ++i)
        QWidget::setTabOrder(order_.at(i - 1), order_.at(i));
    return query;
}
