#include "trading/TTradeDocFrm.h"

#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/documents/DocumentDraft.h"
#include "core/entry/EntryValues.h"
#include "core/messages/Messages.h"
#include "core/settings/CommonInfo.h"
#include "dao/BooksDao.h"
#include "dao/DbError.h"
#include "dao/FinanceDao.h"
#include "dao/Money.h"
#include "dao/PdtStockDao.h"
#include "dao/VariantSettingDao.h"
#include "parties/PartyLists.h"
#include "shell/AppForms.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/EntryPanel.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "trading/TDocumentViewFrm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTableWidget>

namespace {

// The words of a kind, as its single-line form shows them.
struct KindWords {
    QString Caption;
    QString Panel;
    QString Count;
    QString Price;
    QString Total;
    QString Open;
    QString Settled;
    QString OperatorLabel;
    QString DateLabel;
};

KindWords WordsOf(DocKind kind) {
    switch (kind) {
    case DocKind::Sale:
        return {TTradeDocFrm::tr("多行销售单"), TTradeDocFrm::tr("销售信息"),
                TTradeDocFrm::tr("销售数量"),   TTradeDocFrm::tr("销售价格"),
                TTradeDocFrm::tr("销售收入"),   TTradeDocFrm::tr("应收"),
                TTradeDocFrm::tr("实收"),       TTradeDocFrm::tr("销售员:"),
                TTradeDocFrm::tr("销售日期:")};
    case DocKind::Purchase:
        return {TTradeDocFrm::tr("多行采购单"), TTradeDocFrm::tr("采购信息"),
                TTradeDocFrm::tr("采购数量"),   TTradeDocFrm::tr("采购价格"),
                TTradeDocFrm::tr("总采购额"),   TTradeDocFrm::tr("应付"),
                TTradeDocFrm::tr("实付"),       TTradeDocFrm::tr("采购员:"),
                TTradeDocFrm::tr("采购日期:")};
    case DocKind::ClientReturn:
        return {TTradeDocFrm::tr("多行顾客退货单"), TTradeDocFrm::tr("销售退货信息"),
                TTradeDocFrm::tr("退货数量"),       TTradeDocFrm::tr("退货价格"),
                TTradeDocFrm::tr("总退货金额"),     TTradeDocFrm::tr("应付"),
                TTradeDocFrm::tr("实付"),           TTradeDocFrm::tr("销售员:"),
                TTradeDocFrm::tr("销售日期:")};
    case DocKind::SupplierReturn:
        break;
    }
    return {TTradeDocFrm::tr("多行采购退货单"), TTradeDocFrm::tr("采购退货信息"),
            TTradeDocFrm::tr("退货数量"),       TTradeDocFrm::tr("退货价格"),
            TTradeDocFrm::tr("总退货金额"),     TTradeDocFrm::tr("应收"),
            TTradeDocFrm::tr("实收"),           TTradeDocFrm::tr("采购员:"),
            TTradeDocFrm::tr("采购日期:")};
}

enum Column {
    CodeColumn,
    NameColumn,
    StyleColumn,
    CountColumn,
    PriceColumn,
    ExtraColumn,
    AmountColumn,
    ColumnCount
};

bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Ctrl+Enter or F9.
bool IsPostKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_F9 || (IsEnter(key) && (key->modifiers() & Qt::ControlModifier));
}

} // namespace

TTradeDocFrm::TTradeDocFrm(DocKind kind, QWidget* parent)
    : StockEntryForm(WordsOf(kind).Caption,
                     {{tr("提示1："), tr("在编码框输入商品编码或在左侧选择商品，回车加入明细。")},
                      {tr("提示2："), tr("Ctrl+回车或F9保存单据，Esc关闭。")}},
                     parent),
      kind_(kind) {
    const KindWords words = WordsOf(kind);
    // The lines across the form's width, under the totals and the party.
    QWidget* lines = BuildLinePanel();

    auto* money = new EntryPanel(tr("合计"), this, 2);
    total_ = money->AddReadOnly(tr("%1:").arg(words.Total));
    paid_ = money->AddAmount(tr("%1:").arg(words.Settled));
    open_ = money->AddReadOnly(tr("%1:").arg(words.Open));
    remark_ = money->AddMemo(tr("备注："));

    LayOut(money, {BuildPartyPanel(), MakeOperatorPanel(words.OperatorLabel, words.DateLabel)},
           lines);

    connect(paid_, &QLineEdit::textChanged, this, [this] { PaidChanged(); });
    for (QWidget* field : {static_cast<QWidget*>(code_), static_cast<QWidget*>(count_),
                           static_cast<QWidget*>(price_), static_cast<QWidget*>(extra_),
                           static_cast<QWidget*>(grid_), static_cast<QWidget*>(paid_)})
        field->installEventFilter(this);
    Watch({paid_, remark_});
}

bool TTradeDocFrm::IsClientKind() const {
    return kind_ == DocKind::Sale || kind_ == DocKind::ClientReturn;
}

EntryPanel* TTradeDocFrm::BuildPartyPanel() {
    if (!IsClientKind()) {
        auto* panel = new EntryPanel(tr("客户信息", "supplier"), this, 1);
        party_ = panel->AddList(tr("供应商:"));
        auto* edit = new TMyButton1(0, panel, tr("供应商不在列表中?点此编辑"),
                                    [this] { OpenSupplierList(party_); });
        panel->AddRow(edit, Qt::AlignHCenter);
        return panel;
    }
    auto* panel = new EntryPanel(tr("客户信息"), this, 1);
    auto* kind = new QWidget(panel);
    auto* row = new QHBoxLayout(kind);
    row->setContentsMargins(0, 0, 0, 0);
    ordinary_ = new QRadioButton(tr("普通客户"), kind);
    vip_ = new QRadioButton(tr("Vip客户"), kind);
    party_ = new QComboBox(kind);
    party_->setMinimumWidth(140);
    row->addWidget(ordinary_);
    row->addWidget(vip_);
    row->addWidget(party_, 1);
    panel->AddRow(kind);
    ordinary_->setChecked(true);
    party_->setEnabled(false);
    connect(vip_, &QRadioButton::toggled, party_, &QComboBox::setEnabled);
    source_ = panel->AddList(tr("顾客来源:"));
    FillCodeCombo(source_, QStringLiteral("ComeFrom"), false);
    auto* edit = new TMyButton1(0, panel, tr("若客户不在列表中，点此编辑"),
                                [this] { OpenClientList(party_); });
    panel->AddRow(edit, Qt::AlignHCenter);
    return panel;
}

QWidget* TTradeDocFrm::BuildLinePanel() {
    const KindWords words = WordsOf(kind_);
    auto* panel = new EntryPanel(words.Panel, this, 2);
    code_ = new QLineEdit(panel);
    panel->AddField(tr("商品编码:"), code_);
    products_ = new QStringListModel(this);
    auto* completer = new QCompleter(products_, code_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    code_->setCompleter(completer);
    count_ = panel->AddAmount(tr("%1：").arg(words.Count));
    price_ = panel->AddAmount(tr("%1：").arg(words.Price));
    extra_ = panel->AddAmount(tr("额外费用:"));
    extra_->setText(QStringLiteral("0"));

    grid_ = new QTableWidget(0, ColumnCount, panel);
    grid_->setHorizontalHeaderLabels({tr("商品编码"), tr("商品名称"), tr("规格"), words.Count,
                                      words.Price, tr("额外费用"), tr("金额")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumHeight(120);
    // The columns share the panel's width: the form fits a 1024-pixel screen.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->setMinimumWidth(0);
    panel->AddRow(grid_);

    auto* buttons = new QWidget(panel);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    addLine_ = new QPushButton(tr("加入明细"), buttons);
    deleteLine_ = new QPushButton(tr("删除行"), buttons);
    lastDocument_ = new QPushButton(tr("查看/打印上一张单据…"), buttons);
    lastDocument_->setEnabled(false);
    addLine_->setAutoDefault(false);
    deleteLine_->setAutoDefault(false);
    lastDocument_->setAutoDefault(false);
    row->addWidget(addLine_);
    row->addWidget(deleteLine_);
    row->addStretch(1);
    row->addWidget(lastDocument_);
    panel->AddRow(buttons);
    connect(addLine_, &QPushButton::clicked, this,
            [this] { Dialogs::Guard([this] { AddLine(); }); });
    connect(deleteLine_, &QPushButton::clicked, this, [this] { DeleteLine(grid_->currentRow()); });
    connect(lastDocument_, &QPushButton::clicked, this, [this] {
        Dialogs::Guard([this] {
            if (auto* view = AppForms::Instance().Reach<TDocumentViewFrm>();
                view && view->ShowDocument(lastPosted_))
                Dialogs::Current().ShowModal(view);
        });
    });
    return panel;
}

void TTradeDocFrm::ResetEntry() {
    lines_.clear();
    lineNames_.clear();
    LinesChanged();
    remark_->clear();
    ClearLineFields();
    code_->clear();
    // Purchases keep their date, as on the purchase form: often entered for an earlier day.
    if (IsClientKind())
        DateEdit()->setDate(QDate::currentDate());
    ResetProduct();
    OfferProducts();
    if (IsClientKind())
        FillClientCombo(party_);
    else
        FillSupplierCombo(party_);
    code_->setFocus();
}

// The code box completes "code name" of every product as the user types a
// part of either.
void TTradeDocFrm::OfferProducts() {
    QStringList products;
    ProductTree::ForEachBelow(Tree()->Tree().Root(), [&products](const PdtNode* node) {
        if (!node->Info().SortFlg)
            products << node->Info().PdtCode + QLatin1Char(' ') + node->Info().Pdt_Name;
    });
    products_->setStringList(products);
}

void TTradeDocFrm::ProductChosen() {
    const PdtDefineInfo& product = Product();
    if (!product.SortFlg)
        code_->setText(product.PdtCode);
}

void TTradeDocFrm::StyleChanged() {}

bool TTradeDocFrm::FindTypedProduct() {
    // A completed entry is "code name".
    const QString code = code_->text().trimmed().section(QLatin1Char(' '), 0, 0);
    if (code.isEmpty() || code == Product().PdtCode)
        return true; // the tree's choice
    const PdtNode* node = Tree()->Tree().FindCode(code);
    if (!node && SelectScanned(code_->text()))
        return true;
    if (!Check(node != nullptr, tr("商品编码不存在: %1").arg(code)))
        return false;
    Tree()->SelectNode(node);
    emit Tree()->NodeChosen(const_cast<PdtNode*>(node));
    return true;
}

bool TTradeDocFrm::AddScanned() {
    const QString text = code_->text().trimmed();
    if (Tree()->Tree().FindCode(text) || !SelectScanned(text))
        return false;
    if (count_->text().trimmed().isEmpty())
        count_->setText(QStringLiteral("1"));
    // The price unless typed: a sale's retail price, a purchase's stock cost.
    std::optional<double> price;
    if (IsClientKind())
        price = VariantSettingDao().Read(Product().PdtCode, StyleString()).RetailPrice;
    else if (CommonInfo::Instance().Login().Has(Permission::ShowCost) && ShownCost() > 0)
        price = ShownCost();
    if (price_->text().trimmed().isEmpty() && price)
        price_->setText(MoneyText(*price));
    if (!AddLine())
        price_->setFocus();
    return true;
}

bool TTradeDocFrm::AddLine() {
    const KindWords words = WordsOf(kind_);
    if (!FindTypedProduct() || !CheckProduct() ||
        !Filled(count_, tr("%1不能为空!").arg(words.Count)) ||
        !Filled(price_, tr("%1不能为空!").arg(words.Price)))
        return false;
    const std::optional<double> count = Number(count_, words.Count);
    const std::optional<double> price = count ? Number(price_, words.Price) : std::nullopt;
    if (!price)
        return false;
    std::optional<double> extra = 0.0;
    if (!extra_->text().trimmed().isEmpty())
        extra = Number(extra_, tr("额外费用"));
    if (!extra)
        return false;

    const DocumentLine line{Product().PdtCode, StyleString(), StyleName(), *count, *price, *extra};
    using DocumentDraft::LineProblem;
    switch (DocumentDraft::CheckLine(kind_, line)) {
    case LineProblem::None:
        break;
    case LineProblem::NoProduct:
        return Check(false, Messages::NotOnACategory());
    case LineProblem::CountNotPositive:
        return Check(false, tr("%1必须大于0!").arg(words.Count));
    case LineProblem::PriceNegative:
        return Check(false, tr("%1不能小于0!").arg(words.Price));
    case LineProblem::PriceNotPositive:
        return Check(false, tr("%1必须大于0!").arg(words.Price));
    case LineProblem::ExtraNegative:
        return Check(false, tr("额外费用不能小于0!"));
    }
    lines_.append(line);
    lineNames_.append(Product().Pdt_Name);
    LinesChanged();
    ClearLineFields();
    code_->clear();
    code_->setFocus();
    return true;
}

void TTradeDocFrm::DeleteLine(int row) {
    if (row < 0 || row >= lines_.size())
        return;
    lines_.removeAt(row);
    lineNames_.removeAt(row);
    LinesChanged();
}

void TTradeDocFrm::ShowLines() {
    grid_->setRowCount(int(lines_.size()));
    for (int i = 0; i < lines_.size(); ++i) {
        const DocumentLine& line = lines_[i];
        const QStringList cells = {line.PdtCode,
                                   lineNames_[i],
                                   line.PdtStyleStringName,
                                   GeneralText(line.Count),
                                   ShortDecimalText(line.Price),
                                   ShortDecimalText(line.ExtraPay),
                                   ShortDecimalText(DocumentDao::LineTotal(kind_, line))};
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c >= CountColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(i, c, item);
        }
    }
}

// As on the single-line forms, the whole amount counts as settled until the user says otherwise.
void TTradeDocFrm::LinesChanged() {
    ShowLines();
    const double total = DocumentDraft::Total(kind_, lines_);
    total_->setText(GeneralText(total));
    paid_->setText(GeneralText(total));
    ClearSaved();
}

void TTradeDocFrm::PaidChanged() {
    open_->setText(
        GeneralText(DocumentDraft::Open(AmountOr(total_->text()), AmountOr(paid_->text()))));
}

void TTradeDocFrm::ClearLineFields() {
    count_->clear();
    price_->clear();
    extra_->setText(QStringLiteral("0"));
}

bool TTradeDocFrm::CheckHeader(double paid) {
    if (!IsClientKind())
        return Check(party_->currentIndex() >= 0, Messages::SupplierRequired());
    if (!Check(!vip_->isChecked() || party_->currentIndex() >= 0, Messages::VipClientRequired()))
        return false;
    const double open = DocumentDraft::Open(DocumentDraft::Total(kind_, lines_), paid);
    if (!Check(!ordinary_->isChecked() || open == 0,
               tr("%1金额不为0,此客户有账务往来,请把客户类型更改为vip用户,"
                  "若用户不在列表中，请先添加用户!")
                   .arg(WordsOf(kind_).Open)))
        return false;
    return Check(source_->currentIndex() >= 0, Messages::ClientSourceRequired());
}

void TTradeDocFrm::Save() {
    const KindWords words = WordsOf(kind_);
    if (!Check(!lines_.isEmpty(), tr("请先加入商品明细!")) ||
        !Filled(paid_, tr("%1不能为空!").arg(words.Settled)))
        return;
    const std::optional<double> paid = Number(paid_, words.Settled);
    if (!paid || !CheckHeader(*paid))
        return;

    Document document;
    document.Kind = kind_;
    document.Date = DateEdit()->date();
    document.PartyId = (IsClientKind() && ordinary_->isChecked()) ? -1 : ComboId(party_);
    if (IsClientKind())
        document.ClientFromType = static_cast<int>(
            source_->itemData(source_->currentIndex(), ComboFill::IdRole).toLongLong());
    document.OperatorId = ComboId(OperatorList());
    document.Rem = remark_->toPlainText();
    document.Paid = *paid;
    document.Lines = lines_;
    if (kind_ == DocKind::ClientReturn && !MayReturn(document))
        return;
    if (!MayGoNegative(document))
        return;

    PostedDocument posted;
    try {
        DocumentDao documents;
        posted = documents.Post(document);
    } catch (const DbError& error) {
        Dialogs::Current().ErrorDetails(
            Dialogs::DefaultTitle(),
            error.IsWriteDenied() ? Messages::WriteDenied() : error.Reason(), error.Text());
        return;
    }
    lines_.clear();
    lineNames_.clear();
    LinesChanged();
    remark_->clear();
    ShowStock();
    code_->setFocus();
    lastPosted_ = posted.Id;
    lastDocument_->setEnabled(true);
    Dialogs::Info(tr("保存成功！单号: %1").arg(posted.Number));
}

bool TTradeDocFrm::MayGoNegative(const Document& document) {
    if (kind_ != DocKind::Sale && kind_ != DocKind::SupplierReturn)
        return true;
    if (!BooksDao().AllowsNegativeStock())
        return true; // the ledger refuses the document and says why
    // Lines of one variant count together, in the order they were added.
    QList<QPair<QString, QString>> order;
    QHash<QPair<QString, QString>, double> taken;
    for (const DocumentLine& line : document.Lines) {
        const QPair<QString, QString> variant(line.PdtCode, line.PdtStyleString);
        if (!taken.contains(variant))
            order << variant;
        taken[variant] += line.Count;
    }
    PdtStockDao stock;
    for (const auto& variant : order) {
        const double now = stock.GetPdtCount(variant.first, variant.second).Count;
        if (now - taken.value(variant) < -0.0000001 &&
            !Dialogs::Current().Question(
                tr("库存不足"),
                tr("库存不足(当前库存 %1),确认继续吗?").arg(QString::number(now, 'g', 12))))
            return false;
    }
    return true;
}

// As on the single-line return form: more back than the client bought is
// allowed (the goods may come from elsewhere) but rarely meant. Lines of one
// variant count together.
bool TTradeDocFrm::MayReturn(const Document& document) {
    QHash<QPair<QString, QString>, double> returned;
    for (const DocumentLine& line : document.Lines)
        returned[{line.PdtCode, line.PdtStyleString}] += line.Count;
    FinanceDao finance;
    for (auto it = returned.cbegin(); it != returned.cend(); ++it) {
        const double sold = finance.SoldToClient(document.PartyId, it.key().first, it.key().second);
        if (it.value() > sold + 1e-9)
            return Dialogs::Current().Question(tr("确认退货"), Messages::ReturnMoreThanBought());
    }
    return true;
}

bool TTradeDocFrm::MayDropLines() {
    return lines_.isEmpty() ||
           Dialogs::Current().Question(tr("确认关闭"),
                                       tr("有%1行明细尚未保存,确认放弃吗?").arg(lines_.size()));
}

void TTradeDocFrm::reject() {
    if (!dropping_ && !MayDropLines())
        return;
    QDialog::reject();
}

void TTradeDocFrm::closeEvent(QCloseEvent* event) {
    if (!MayDropLines()) {
        event->ignore();
        return;
    }
    dropping_ = true;
    StockEntryForm::closeEvent(event);
    dropping_ = false;
}

// Keys the focused widget leaves to the form (the tree, the lists).
void TTradeDocFrm::keyPressEvent(QKeyEvent* event) {
    if (IsPostKey(event)) {
        Dialogs::Guard([this] { SaveClicked(); });
        return;
    }
    StockEntryForm::keyPressEvent(event);
}

bool TTradeDocFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsPostKey(key)) {
            Dialogs::Guard([this] { SaveClicked(); });
            return true;
        }
        const bool lineField =
            watched == code_ || watched == count_ || watched == price_ || watched == extra_;
        if (lineField && IsEnter(key)) {
            Dialogs::Guard([this, watched] {
                if (watched != code_ || !AddScanned())
                    AddLine();
            });
            return true;
        }
        if (watched == grid_ && key->key() == Qt::Key_Delete) {
            DeleteLine(grid_->currentRow());
            return true;
        }
    }
    return StockEntryForm::eventFilter(watched, event);
}
