/*
 * Shows one stored document read-only and lets the user print, preview, save it as PDF, void it or
 * edit the shop details printed at its head. ShowDocument loads the document into document_, and
 * Fill copies it to the labels and the line grid. Every output goes through Print, which reads the
 * shop info afresh and lays the document out as HTML on the chosen paper. Voiding asks a
 * TVoidDocumentDlg for a reason and date, posts the reversal through DocumentDao and reloads the
 * document so its new state shows.
 */
#include "trading/TDocumentViewFrm.h"

#include "core/messages/Messages.h"
#include "core/settings/CommonInfo.h"
#include "dao/DbError.h"
#include "dao/Money.h"
#include "dao/ShopDao.h"
#include "shell/Dialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Money with exactly two decimals; e.g. 3.5 shows as 3.50.
QString Amount(double value) {
    return QString::number(value, 'f', 2);
}

QString Count(double value) {
    return QString::number(value, 'g', 12);
}

} // namespace

TDocumentViewFrm::TDocumentViewFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("单据"));
    heading_ = new QLabel(this);
    QFont big = heading_->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    heading_->setFont(big);
    party_ = new QLabel(this);
    operator_ = new QLabel(this);
    remark_ = new QLabel(this);
    remark_->setWordWrap(true);
    state_ = new QLabel(this);
    totals_ = new QLabel(this);

    // Seven columns, matching the seven cells Fill builds for each line.
    grid_ = new QTableWidget(0, 7, this);
    grid_->setHorizontalHeaderLabels({tr("商品编码"), tr("商品名称"), tr("规格"), tr("数量"),
                                      tr("单价"), tr("额外费用"), tr("金额")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->hide();
    // The name column takes the spare width; Fill sets this again after sizing the columns.
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    paper_ = new QComboBox(this);
    // Each paper entry stores its DocumentPrintout::Paper value as an int, which ChosenPaper reads
    // back.
    paper_->addItem(tr("80毫米小票"), int(DocumentPrintout::Paper::Receipt80mm));
    paper_->addItem(tr("A4送货单"), int(DocumentPrintout::Paper::A4));
    preview_ = new QPushButton(tr("打印预览…"), this);
    pdf_ = new QPushButton(tr("保存为PDF…"), this);
    void_ = new QPushButton(tr("作废…"), this);
    shop_ = new QPushButton(tr("商店信息…"), this);
    auto* close = new QPushButton(tr("关闭"), this);
    connect(preview_, &QPushButton::clicked, this,
            [this] { Dialogs::Guard([this] { Preview(); }); });
    // An empty path means the user cancelled and nothing is written; a failed write reports the
    // file's absolute path.
    connect(pdf_, &QPushButton::clicked, this, [this] {
        Dialogs::Guard([this] {
            const QString path = Dialogs::Current().SaveFile(
                tr("保存为PDF"), document_.Number + QStringLiteral(".pdf"), tr("PDF文件 (*.pdf)"));
            if (!path.isEmpty() && !SavePdf(path))
                Dialogs::Warn(tr("无法写入文件：%1").arg(QFileInfo(path).absoluteFilePath()));
        });
    });
    connect(void_, &QPushButton::clicked, this,
            [this] { Dialogs::Guard([this] { VoidDocument(); }); });
    connect(shop_, &QPushButton::clicked, this, [this] { Dialogs::Guard([this] { EditShop(); }); });
    // Closing rejects the dialog, so a caller checking the result sees a rejection.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* header = new QFormLayout;
    header->addRow(tr("客户/供应商:"), party_);
    header->addRow(tr("操作员:"), operator_);
    header->addRow(tr("备注:"), remark_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(tr("纸张:"), this));
    buttons->addWidget(paper_);
    buttons->addWidget(preview_);
    buttons->addWidget(pdf_);
    buttons->addWidget(shop_);
    buttons->addStretch();
    buttons->addWidget(void_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(state_);
    layout->addLayout(header);
    layout->addWidget(grid_, 1);
    layout->addWidget(totals_);
    layout->addLayout(buttons);
    resize(760, 480);
}

// On a DbError, document_ and the labels keep the previous document and the method returns false;
// on success Fill rewrites everything.
bool TDocumentViewFrm::ShowDocument(qint64 id) {
    try {
        document_ = DocumentDao().Load(id);
    } catch (const DbError& e) {
        Dialogs::Current().ErrorDetails(Dialogs::DefaultTitle(), tr("无法读取单据。"), e.Text());
        return false;
    }
    Fill();
    return true;
}

void TDocumentViewFrm::Fill() {
    const StoredDocument& d = document_;
    setWindowTitle(tr("%1 %2").arg(DocumentPrintout::Title(d.Kind), d.Number));
    heading_->setText(tr("%1  %2  %3")
                          .arg(DocumentPrintout::Title(d.Kind), d.Number,
                               QLocale().toString(d.Date, QLocale::ShortFormat)));
    // An empty party name shows 普通客户 only for sales and client returns; for other kinds the label
    // is left blank.
    const bool clients = d.Kind == DocKind::Sale || d.Kind == DocKind::ClientReturn;
    party_->setText(d.PartyName.isEmpty() ? (clients ? tr("普通客户") : QString()) : d.PartyName);
    operator_->setText(d.OperatorName);
    remark_->setText(d.Rem);
    // State 1 shows the voided text with the reversal's number and reason, and state 2 names the
    // document being reversed; 0 and any other value show 已过账.
    if (d.State == 1)
        state_->setText(tr("已作废（冲销单 %1）：%2").arg(d.LinkedNumber, d.VoidReason));
    else if (d.State == 2)
        state_->setText(tr("冲销单（冲销 %1）").arg(d.LinkedNumber));
    else
        state_->setText(tr("已过账"));
    // Sales and supplier returns bring money in, so the paid amount is labelled 实收; every other
    // kind labels it 实付.
    const bool moneyIn = d.Kind == DocKind::Sale || d.Kind == DocKind::SupplierReturn;
    totals_->setText(tr("合计: %1    %2: %3    未结: %4    结后余额: %5")
                         .arg(Amount(d.Total), moneyIn ? tr("实收") : tr("实付"), Amount(d.Paid),
                              Amount(d.Open), Amount(d.BalanceAfter)));

    // The row count is set to the line count before the items are filled, so reloading a shorter
    // document leaves no rows from the longer one.
    grid_->setRowCount(int(d.Lines.size()));
    for (int row = 0; row < d.Lines.size(); ++row) {
        const StoredDocument::Line& line = d.Lines[row];
        const QStringList cells = {line.PdtCode,       line.ProductName,   line.StyleName,
                                   Count(line.Count),  Amount(line.Price), Amount(line.ExtraPay),
                                   Amount(line.Amount)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Columns from 数量 onward hold numbers and are aligned right.
            if (column >= 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(row, column, item);
        }
    }
    // The stretch mode is set again after sizing the columns to their contents, so the name column
    // still fills the spare width.
    grid_->resizeColumnsToContents();
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    // The void button is enabled only for state 0 and a user with DocumentVoid. The tooltip gives
    // the state reason first and the permission reason second.
    const bool mayVoid = CommonInfo::Instance().Login().Permissions[int(Permission::DocumentVoid)];
    void_->setEnabled(mayVoid && d.State == 0);
    void_->setToolTip(d.State != 0 ? tr("已作废的单据和冲销单不能再作废")
                      : mayVoid    ? QString()
                                   : tr("您所在的用户组没有作废单据的权限"));
}

DocumentPrintout::Paper TDocumentViewFrm::ChosenPaper() const {
    return DocumentPrintout::Paper(paper_->currentData().toInt());
}

// Page size and margins are set on the printer before the HTML is laid out. The receipt is a
// custom 80 by 200 mm page with 3 mm margins, while A4 gets 15 mm margins.
void TDocumentViewFrm::Print(QPrinter& printer) {
    // Shop info is read on every print, so edits saved in TShopInfoDlg appear on the next
    // printout.
    const ShopInfo shop = ShopDao().Read();
    QTextDocument text;
    if (ChosenPaper() == DocumentPrintout::Paper::Receipt80mm) {
        printer.setPageSize(QPageSize(QSizeF(80, 200), QPageSize::Millimeter, tr("80毫米小票")));
        printer.setPageMargins(QMarginsF(3, 3, 3, 3), QPageLayout::Millimeter);
    } else {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    }
    text.setHtml(
        DocumentPrintout::Html(document_, {shop.Name, shop.Address, shop.Phone}, ChosenPaper()));
    text.print(&printer);
}

bool TDocumentViewFrm::SavePdf(const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(document_.Number);
    Print(printer);
    // QTextDocument::print reports nothing, so success is judged by the written file having a
    // nonzero size.
    return QFileInfo(path).size() > 0;
}

void TDocumentViewFrm::Preview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document_.Number);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("打印预览 %1").arg(document_.Number));
    // The preview lays out its pages by calling Print on its own printer each time it requests a
    // paint.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { Print(*target); });
    Dialogs::Current().ShowModal(&preview);
}

void TDocumentViewFrm::VoidDocument() {
    // The permission is checked here as well as through the button's enabled state.
    if (!CommonInfo::Instance().Login().Permissions[int(Permission::DocumentVoid)]) {
        Dialogs::Warn(tr("您所在的用户组没有作废单据的权限"));
        return;
    }
    // The dialog is created once with this dialog as parent and reused; Ask resets its fields each
    // time.
    if (!ask_)
        ask_ = new TVoidDocumentDlg(this);
    TVoidDocumentDlg* ask = ask_;
    ask->Ask(document_.Number, document_.Date);
    if (Dialogs::Current().ShowModal(ask) != QDialog::Accepted)
        return;
    try {
        // The reversal is posted with the trimmed reason, the chosen date and the logged-in user.
        // Reloading afterwards updates the state text and disables the void button before the
        // message names both numbers.
        const PostedDocument reversal = DocumentDao().Void(document_.Id, ask->Reason(), ask->Date(),
                                                           CommonInfo::Instance().Login().UserId);
        ShowDocument(document_.Id);
        Dialogs::Info(tr("单据 %1 已作废，冲销单为 %2。").arg(document_.Number, reversal.Number));
    } catch (const DbError& e) {
        Dialogs::Current().ErrorDetails(Dialogs::DefaultTitle(), e.Reason(), e.Text());
    }
}

void TDocumentViewFrm::EditShop() {
    // Only a user with Administration permission may edit the shop info.
    if (!CommonInfo::Instance().Login().Permissions[int(Permission::Administration)]) {
        Dialogs::Warn(tr("只有有系统设置权限的用户才能修改商店信息"));
        return;
    }
    if (!shopForm_)
        shopForm_ = new TShopInfoDlg(this);
    Dialogs::Current().ShowModal(shopForm_);
}

TVoidDocumentDlg::TVoidDocumentDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("作废单据"));
    prompt_ = new QLabel(this);
    prompt_->setWordWrap(true);
    reason_ = new QLineEdit(this);
    // The reason is limited to 200 characters in the box.
    reason_->setMaxLength(200);
    date_ = new QDateEdit(this);
    date_->setCalendarPopup(true);
    auto* form = new QFormLayout;
    form->addRow(tr("作废原因:"), reason_);
    form->addRow(tr("冲销日期:"), date_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("作废"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void TVoidDocumentDlg::Ask(const QString& number, const QDate& documentDate) {
    prompt_->setText(
        tr("作废单据 %1：按原成本和原价格过账一张冲销单，原单据保留并标记为已作废。").arg(number));
    reason_->clear();
    // The reversal date cannot precede the document's date. It starts at today, or at the document
    // date when that is later.
    date_->setMinimumDate(documentDate);
    date_->setDate(std::max(documentDate, QDate::currentDate()));
    reason_->setFocus();
}

QString TVoidDocumentDlg::Reason() const {
    // The text is trimmed, so a reason of only spaces counts as empty and accept refuses it.
    return reason_->text().trimmed();
}

QDate TVoidDocumentDlg::Date() const {
    return date_->date();
}

// Keeps the dialog open until a non-blank reason is given.
void TVoidDocumentDlg::accept() {
    if (Reason().isEmpty()) {
        Dialogs::Warn(tr("请填写作废原因!"));
        reason_->setFocus();
        return;
    }
    QDialog::accept();
}

TShopInfoDlg::TShopInfoDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("商店信息"));
    name_ = new QLineEdit(this);
    address_ = new QLineEdit(this);
    phone_ = new QLineEdit(this);
    // All three fields are capped at 100 characters.
    for (QLineEdit* box : {name_, address_, phone_})
        box->setMaxLength(100);
    name_->setMinimumWidth(320);
    auto* form = new QFormLayout;
    form->addRow(tr("店名:"), name_);
    form->addRow(tr("地址:"), address_);
    form->addRow(tr("电话:"), phone_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setText(tr("保存"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("打印的单据以这些信息开头。"), this));
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// The stored values are loaded on every show, so edits from a cancelled session are discarded.
// seen_ keeps what was read and is passed to Write together with the new values.
void TShopInfoDlg::showEvent(QShowEvent* event) {
    const ShopInfo shop = ShopDao().Read();
    seen_ = shop;
    name_->setText(shop.Name);
    address_->setText(shop.Address);
    phone_->setText(shop.Phone);
    name_->setFocus();
    QDialog::showEvent(event);
}

// On a DbError the dialog stays open with the entered values. A write-denied error shows
// Messages::WriteDenied instead of the error's own reason.
void TShopInfoDlg::accept() {
    try {
        ShopDao().Write({name_->text(), address_->text(), phone_->text()}, seen_);
    } catch (const DbError& e) {
        Dialogs::Current().ErrorDetails(Dialogs::DefaultTitle(),
                                        e.IsWriteDenied() ? Messages::WriteDenied() : e.Reason(),
                                        e.Text());
        return;
    }
    QDialog::accept();
}
