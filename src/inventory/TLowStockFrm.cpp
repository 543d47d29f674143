/*
 * Lists the variants whose stock is at or below their minimum, as read by
 * VariantSettingDao::LowStock for a sales window ending today, and can turn that list into a
 * purchase document. Refresh stores the rows in rows_ and rebuilds the table from them.
 * MakePurchase reads the same rows_, so it reflects the last refresh and not the database at the
 * moment of the click. NoticeOnce is static and needs no form: it keeps the day in the settings
 * file and can open the form by its class name.
 */
#include "inventory/TLowStockFrm.h"

#include "core/documents/DocumentDraft.h"
#include "core/entry/EntryValues.h"
#include "core/settings/SettingsFile.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/Toolbar.h"
#include "trading/TTradeDocFrm.h"

#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

TLowStockFrm::TLowStockFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("库存预警"));
    toolbar_ = new Toolbar(this);
    refresh_ = toolbar_->Add(ToolKind::Refresh, tr("刷新"), [this] { Refresh(); });
    purchase_ = toolbar_->Add(ToolKind::Add, tr("生成采购单"), [this] { MakePurchase(); });
    close_ = toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
    caption_ = new QLabel(this);
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setHorizontalHeaderLabels({tr("商品编码"), tr("商品名称"), tr("商品规格"),
                                       tr("当前库存"), tr("最低库存"), tr("近30天销量"),
                                       tr("建议订货量")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    // Only the specification column stretches to take the spare width.
    table_->horizontalHeader()->setSectionResizeMode(Style, QHeaderView::Stretch);
    auto* column = new QVBoxLayout(this);
    column->addWidget(toolbar_);
    column->addWidget(caption_);
    column->addWidget(table_, 1);
    resize(860, 520);
}

void TLowStockFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Dialogs::Guard([this] { Refresh(); });
}

void TLowStockFrm::Refresh(const QDate& today) {
    // 1 - SalesDays is -29, so the window holds 30 days counting today itself.
    const QDate from = today.addDays(1 - SalesDays);
    rows_ = VariantSettingDao().LowStock(from, today);
    // Going to zero rows first throws away the old items, so no stale cell survives when the new
    // list has the same length.
    table_->setRowCount(0);
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < rows_.size(); ++r) {
        const LowStockRow& row = rows_[r];
        // Numeric cells are right-aligned; text cells keep the default alignment.
        const auto put = [&](int column, const QString& text, bool number) {
            auto* item = new QTableWidgetItem(text);
            if (number)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, column, item);
        };
        put(Code, row.PdtCode, false);
        put(Name, row.PdtName, false);
        put(Style, row.PdtStyleStringName, false);
        put(Count, GeneralText(row.Count), true);
        put(Minimum, GeneralText(row.MinCount), true);
        put(Sold, GeneralText(row.Sold), true);
        put(Suggested, GeneralText(row.Suggested), true);
    }
    // The caption shows the same from and to dates that went to the query.
    caption_->setText(rows_.isEmpty()
                          ? tr("没有库存不高于最低库存的商品。")
                          : tr("%1 种商品库存不高于最低库存；销量为 %2 至 %3。")
                                .arg(rows_.size())
                                .arg(from.toString(Qt::ISODate), today.toString(Qt::ISODate)));
}

void TLowStockFrm::MakePurchase() {
    const DocumentDraft::DraftLines draft = DocumentDraft::PurchaseOf(rows_);
    // When the draft holds no lines there is nothing to order, and no form is reached or opened.
    if (draft.Lines.isEmpty()) {
        Dialogs::Info(tr("没有需要订货的商品。"));
        return;
    }
    auto* form = AppForms::Instance().Reach<TPurchaseDocFrm>();
    if (!form)
        return; // the user was told why
    // The lines are handed over before Open, so the purchase form shows them as soon as it
    // appears.
    form->StartWith(draft.Lines, draft.Names);
    AppForms::Instance().Open(QString::fromLatin1(TPurchaseDocFrm::staticMetaObject.className()),
                              -1);
}

bool TLowStockFrm::NoticeOnce(const QDate& today) {
    // A notice was already given today, so the list is not read again.
    if (ReadLowStockNoticeDay() == today)
        return false;
    const qsizetype count =
        VariantSettingDao().LowStock(today.addDays(1 - SalesDays), today).size();
    // The day is kept only when there was something to tell: a list that
    // fills later the same day is still told.
    if (count == 0)
        return false;
    // The day is written before the question, so answering no still counts as told for today.
    WriteLowStockNoticeDay(today);
    if (Dialogs::Current().Question(
            Dialogs::DefaultTitle(),
            tr("有 %1 种商品库存不高于最低库存。是否现在查看“库存预警”？").arg(count)))
        AppForms::Instance().Open(QString::fromLatin1(staticMetaObject.className()), -1);
    return true;
}
