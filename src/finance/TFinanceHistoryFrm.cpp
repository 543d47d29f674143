#include "finance/TFinanceHistoryFrm.h"

#include "dao/ClientDao.h"
#include "dao/FinanceDao.h"
#include "dao/SupplierDao.h"
#include "shell/Dialogs.h"
#include "shell/ExportGrid.h"
#include "shell/FormLayouts.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

TFinanceHistoryFrm::TFinanceHistoryFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("客户信息查询"));
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Query, tr("查询"), [this] { RunQuery(); });
    toolbar_->Add(ToolKind::Export, tr("导出"), [this] { ExportClicked(); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });

    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(10);
    caption_ = new QLabel(QStringLiteral("选择查询客户:"), line);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    partners_ = new QComboBox(line);
    partners_->setMinimumWidth(180);
    caption_->setBuddy(partners_);
    auto* query = new TMyButton1(0, line, QStringLiteral("查询"), [this] { RunQuery(); });
    query->SetDefault(true);
    row->addWidget(caption_);
    row->addWidget(partners_);
    row->addWidget(query, 0, Qt::AlignVCenter);
    row->addStretch(1);

    grid_ = new QueryGrid(this);
    for (int column = 5; column <= 10; ++column)
        grid_->SetDisplayFormat(column, QStringLiteral("0.00"));
    LayoutGridForm(toolbar_, grid_, this);
    // The choice line between the toolbar and the grid.
    qobject_cast<QBoxLayout*>(layout())->insertWidget(1, line);
    setTabOrder(partners_, query);
    setTabOrder(query, grid_);
    resize(1280, 560);
}

void TFinanceHistoryFrm::ShowHistory(bool supplier) {
    supplier_ = supplier;
    partners_->clear();
    if (supplier) {
        for (const SupplierInfo& info : SupplierDao().GetSupplierList())
            partners_->addItem(info.SupplierName, info.Id);
    } else {
        for (const ClientInfo& info : ClientDao().GetClientList())
            partners_->addItem(info.ClientName, info.Id);
    }
    partners_->setCurrentIndex(partners_->count() > 0 ? 0 : -1);
    caption_->setText(supplier ? QStringLiteral("选择查询供应商:")
                               : QStringLiteral("选择查询客户:"));
    setWindowTitle(supplier ? QStringLiteral("供应商信息查询") : QStringLiteral("客户信息查询"));
    // Goods (returns negative) and settlements apart; the money columns show
    // money that moved, the shop's extra cost its own column.
    grid_->SetGridTitles(
        {QStringLiteral("日期"), QStringLiteral("产品编号"), QStringLiteral("产品名称"),
         QStringLiteral("规格"), QStringLiteral("发生类型"), QStringLiteral("货款金额"),
         QStringLiteral("结算金额"),
         supplier ? QStringLiteral("实际支付") : QStringLiteral("实际收入"),
         QStringLiteral("额外费用"),
         supplier ? QStringLiteral("增加应付金额") : QStringLiteral("增加应收金额"),
         supplier ? QStringLiteral("应付余额") : QStringLiteral("应收余额"),
         QStringLiteral("备注")},
        {100, 80, 100, 150, supplier ? 100 : 110, 80, 80, 80, 80, 100, 100, 150});
    Dialogs::Guard([this] { RunQuery(); });
    Dialogs::Current().ShowModal(this);
}

void TFinanceHistoryFrm::RunQuery() {
    grid_->Close();
    if (partners_->currentIndex() < 0)
        return;
    const qint64 id = partners_->currentData().toLongLong();
    grid_->Open(supplier_ ? FinanceDao::GetSupplierHistorySql(id)
                          : FinanceDao::GetClientHistorySql(id));
}

void TFinanceHistoryFrm::ExportClicked() {
    ExportGrid(this, grid_);
}
