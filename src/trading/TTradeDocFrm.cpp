/*
 * Runs the entry of one trade document of many lines, for one of four kinds. The constructor
 * builds the line panel, the totals panel, the party panel and the operator panel. It then
 * connects text changes to ShowTotals and PaidChanged, and routes Enter keys through eventFilter.
 * A line starts in the code box, where it is typed, completed or scanned. It passes through
 * FindTypedProduct and CollectLine into lines_ and lineNames_; ShowLines mirrors these in the
 * grid, and ShowTotals sums them with the line still being typed. Save adds any typed line, checks
 * the header, asks about over-returns and negative stock, posts through DocumentDao inside Post
 * and then empties the form. The flags clearing_, choosingTyped_ and dropping_ silence the form's
 * own reactions while it clears fields, selects a typed product or closes.
 */
#include "trading/TTradeDocFrm.h"

#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/documents/DocumentDraft.h"
#include "core/entry/EntryValues.h"
#include "core/messages/Messages.h"
#include "core/settings/CommonInfo.h"
#include "dao/BooksDao.h"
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
#include "shell/TQryFrm.h"
#include "trading/TDocumentViewFrm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStringListModel>
#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace {

// The words of a kind.
struct KindWords {
    QString Caption;
    QString Panel;
    QString Count;
    QString Price;
    QString Total;
    // Open is the word for the amount still owed and Settled the word for the amount paid now. The
    // totals panel labels its boxes with them, and CheckHeader names Open in its message.
    QString Open;
    QString Settled;
    QString OperatorLabel;
    QString DateLabel;
    QString ExtraHint;
    // These hints only describe the totals; the amounts themselves come from DocumentDraft::Total
    // and DocumentDao::LineTotal.
    QString TotalHint; // how the total and the open amount come about
    QString Posted;    // %1: the document's number
};

// SupplierReturn breaks out of the switch, so it falls through to the set after it, as would any
// value outside the three cases listed.
KindWords WordsOf(DocKind kind) {
    switch (kind) {
    case DocKind::Sale:
        return {
            TTradeDocFrm::tr("销售数据录入"),
            TTradeDocFrm::tr("销售信息"),
            TTradeDocFrm::tr("销售数量"),
            TTradeDocFrm::tr("销售价格"),
            TTradeDocFrm::tr("销售收入"),
            TTradeDocFrm::tr("应收"),
            TTradeDocFrm::tr("实收"),
            TTradeDocFrm::tr("销售员:"),
            TTradeDocFrm::tr("销售日期:"),
            TTradeDocFrm::tr("额外费用为我方承担的运费部分和其他非销售费用总和。"),
            TTradeDocFrm::tr("销售收入= 销售数量 x 销售价格 - 额外费用；应收 = 销售收入 - 实收。"),
            TTradeDocFrm::tr("保存成功！单号: %1")};
    case DocKind::Purchase:
        return {
            TTradeDocFrm::tr("采购数据录入"),
            TTradeDocFrm::tr("采购信息"),
            TTradeDocFrm::tr("采购数量"),
            TTradeDocFrm::tr("采购价格"),
            TTradeDocFrm::tr("总采购额"),
            TTradeDocFrm::tr("应付"),
            TTradeDocFrm::tr("实付"),
            TTradeDocFrm::tr("采购员:"),
            TTradeDocFrm::tr("采购日期:"),
            TTradeDocFrm::tr("额外费用为我方承担的运费部分和其他非采购费用总和。"),
            TTradeDocFrm::tr("总采购额 = 采购数量 x 采购价格 + 额外费用；应付 = 总采购额 - 实付。"),
            TTradeDocFrm::tr("保存成功！单号: %1")};
    case DocKind::ClientReturn:
        return {TTradeDocFrm::tr("顾客退货数据录入"),
                TTradeDocFrm::tr("销售退货信息"),
                TTradeDocFrm::tr("退货数量"),
                TTradeDocFrm::tr("退货价格"),
                TTradeDocFrm::tr("总退货金额"),
                TTradeDocFrm::tr("应付"),
                TTradeDocFrm::tr("实付"),
                TTradeDocFrm::tr("销售员:"),
                TTradeDocFrm::tr("销售日期:"),
                TTradeDocFrm::tr("额外费用为我方承担的运费部分和其他非销售退货费用总和。"),
                TTradeDocFrm::tr(
                    "总退货金额 = 退货数量 x 退货价格 + 额外费用；应付 = 总退货金额 - 实付。"),
                TTradeDocFrm::tr("顾客退货成功！单号: %1")};
    case DocKind::SupplierReturn:
        break;
    }
    return {
        TTradeDocFrm::tr("采购退货数据录入"),
        TTradeDocFrm::tr("采购退货信息"),
        TTradeDocFrm::tr("退货数量"),
        TTradeDocFrm::tr("退货价格"),
        TTradeDocFrm::tr("总退货金额"),
        TTradeDocFrm::tr("应收"),
        TTradeDocFrm::tr("实收"),
        TTradeDocFrm::tr("采购员:"),
        TTradeDocFrm::tr("采购日期:"),
        TTradeDocFrm::tr("额外费用为我方承担的运费部分和其他非采购退货费用总和。"),
        TTradeDocFrm::tr("总退货金额 = 退货数量 x 退货价格 - 额外费用；应收 = 总退货金额 - 实收。"),
        TTradeDocFrm::tr("采购退货成功！单号: %1")};
}

// Builds three numbered hints: the kind's extra-cost rule, its total rule, and the keys the form
// acts on.
QList<EntryForm::Hint> HintsOf(DocKind kind) {
    const KindWords words = WordsOf(kind);
    return {{TTradeDocFrm::tr("提示1："), words.ExtraHint},
            {TTradeDocFrm::tr("提示2："), words.TotalHint},
            {TTradeDocFrm::tr("提示3："),
             TTradeDocFrm::tr("回车加入明细，Ctrl+回车或F9保存单据，Esc关闭。")}};
}

// The grid's columns in display order. ColumnCount sizes the table and bounds the loops in
// FitGridWidth and ShowLines. The columns from CountColumn on hold numbers and are right-aligned.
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

// The line grid: it asks for no more height than its least, so the form
// fits the screen; the lines scroll.
class LineTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    // Keeps the table's own width but reports only the minimum height (110, set in
    // BuildLinePanel), so the hint never asks for more rows than that.
    QSize sizeHint() const override { return {QTableWidget::sizeHint().width(), minimumHeight()}; }
};

bool IsEnter(const QKeyEvent* key) {
    // Both the main Return key and the keypad Enter count.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Ctrl+Enter or F9.
bool IsPostKey(const QKeyEvent* key) {
    // F9 alone, or either Enter key with Ctrl held; other modifiers held as well do not stop it.
    return key->key() == Qt::Key_F9 || (IsEnter(key) && (key->modifiers() & Qt::ControlModifier));
}

} // namespace

TTradeDocFrm::TTradeDocFrm(DocKind kind, QWidget* parent)
    : StockEntryForm(WordsOf(kind).Caption, HintsOf(kind), parent), kind_(kind) {
    const KindWords words = WordsOf(kind);
    // The lines under the stock; beside them, top to bottom as Tab goes, the
    // totals, the party and the operator (the form fits a 1024x768 screen).
    QWidget* lines = BuildLinePanel();

    auto* money = new EntryPanel(tr("合计"), this, 1);
    total_ = money->AddReadOnly(tr("%1:").arg(words.Total));
    paid_ = money->AddAmount(tr("%1:").arg(words.Settled));
    open_ = money->AddReadOnly(tr("%1:").arg(words.Open));
    // The remark under the lines, Tab reaching it after the paid amount.
    QWidget::setTabOrder(paid_, remark_);

    LayOut(lines,
           {money, BuildPartyPanel(), MakeOperatorPanel(words.OperatorLabel, words.DateLabel)});

    // Any change to the count, price or extra cost recomputes the totals at once, and this also
    // rewrites the paid box with the new total.
    for (QLineEdit* box : {count_, price_, extra_})
        connect(box, &QLineEdit::textChanged, this, [this] { ShowTotals(); });
    // Every change to the paid box recomputes the open amount, whether the user typed it or
    // ShowTotals set it.
    connect(paid_, &QLineEdit::textChanged, this, [this] { PaidChanged(); });
    connect(code_, &QLineEdit::editingFinished, this, [this] {
        // Leaving the code box shows the typed product's stock and price; an
        // unknown code is told when the line is added, not on the way out.
        Dialogs::Guard([this] { FindTypedProduct(false); });
    });
    // Enter keys are told by the widget they went to; the line panel acts on
    // the ones its fields leave (a box still holding a refused key keeps them).
    for (QWidget* field : lines->findChildren<QWidget*>())
        if (field->focusPolicy() != Qt::NoFocus)
            field->installEventFilter(this);
    // The panel itself is filtered too: an Enter that no field handled propagates up to it, and
    // eventFilter acts on it there.
    lines->installEventFilter(this);
    QList<QWidget*> watched = {code_, count_, price_, extra_, paid_, remark_, party_};
    // The source list exists only for client kinds, so it is watched only when it was built.
    if (source_)
        watched << source_;
    Watch(watched);
    if (vip_)
        connect(vip_, &QRadioButton::toggled, this, [this] { ClearSaved(); });
}

bool TTradeDocFrm::IsClientKind() const {
    // Sales and client returns deal with clients; purchases and supplier returns deal with
    // suppliers.
    return kind_ == DocKind::Sale || kind_ == DocKind::ClientReturn;
}

// Supplier kinds get only the supplier list and its edit button. Client kinds get the ordinary/Vip
// choice, the client list, the source list and the edit button. This sets party_, and for clients
// also ordinary_, vip_ and source_, which later code tests for null.
EntryPanel* TTradeDocFrm::BuildPartyPanel() {
    if (!IsClientKind()) {
        auto* panel = new EntryPanel(tr("客户信息", "supplier"), this, 1);
        party_ = panel->AddList(tr("供应商:"));
        editParties_ = new TMyButton1(0, panel, tr("供应商不在列表中?点此编辑"),
                                      [this] { OpenSupplierList(party_); });
        panel->AddRow(editParties_, Qt::AlignHCenter);
        return panel;
    }
    auto* panel = new EntryPanel(tr("客户信息"), this, 1);
    auto* kind = new QWidget(panel);
    auto* row = new QHBoxLayout(kind);
    row->setContentsMargins(0, 0, 0, 0);
    ordinary_ = new QRadioButton(tr("普通客户"), kind);
    vip_ = new QRadioButton(tr("Vip客户"), kind);
    party_ = new QComboBox(panel);
    party_->setMinimumWidth(140);
    row->addWidget(ordinary_);
    row->addWidget(vip_);
    row->addStretch(1);
    panel->AddRow(kind);
    // A row of its own: the column beside the lines stays narrow.
    panel->AddRow(party_);
    // Ordinary is the default, so the client list starts disabled; the toggled connection then
    // keeps it enabled exactly while Vip is checked.
    ordinary_->setChecked(true);
    party_->setEnabled(false);
    connect(vip_, &QRadioButton::toggled, party_, &QComboBox::setEnabled);
    source_ = panel->AddList(tr("顾客来源:"));
    if (kind_ == DocKind::Sale) {
        // The sale's source list takes typed text too; the save accepts only an entry's text.
        source_->setEditable(true);
        source_->setInsertPolicy(QComboBox::NoInsert);
        // A sale's last price depends on Vip and on the chosen client, so a change to either
        // refreshes it.
        connect(vip_, &QRadioButton::toggled, this, [this] { ShowLastPrice(); });
        connect(party_, &QComboBox::currentIndexChanged, this, [this] { ShowLastPrice(); });
    }
    FillCodeCombo(source_, QStringLiteral("ComeFrom"), false);
    editParties_ = new TMyButton1(0, panel, tr("若客户不在列表中，点此编辑"),
                                  [this] { OpenClientList(party_); });
    panel->AddRow(editParties_, Qt::AlignHCenter);
    return panel;
}

// Builds the two-column line panel: code box, count, price, the last-price and profit boxes for
// sales, extra cost, grid, buttons and remark. It sets linePanel_ so that eventFilter can tell an
// Enter that reached the panel.
QWidget* TTradeDocFrm::BuildLinePanel() {
    const KindWords words = WordsOf(kind_);
    auto* panel = new EntryPanel(words.Panel, this, 2);
    linePanel_ = panel;
    code_ = new QLineEdit(panel);
    panel->AddField(tr("商品编码:"), code_);
    products_ = new QStringListModel(this);
    // The completer matches any part of "code name", ignoring case, against the list OfferProducts
    // fills.
    auto* completer = new QCompleter(products_, code_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    code_->setCompleter(completer);
    count_ = panel->AddAmount(tr("%1：").arg(words.Count));
    price_ = panel->AddAmount(tr("%1：").arg(words.Price));
    if (kind_ == DocKind::Sale) {
        lastPrice_ = panel->AddReadOnly(tr("上次售价："));
        lastPrice_->setToolTip(tr("该Vip客户上次购买此规格商品的价格"));
    }
    extra_ = panel->AddAmount(tr("额外费用:"));
    // The extra cost starts at "0", and ClearLineFields puts it back after each line.
    extra_->setText(QStringLiteral("0"));
    if (kind_ == DocKind::Sale)
        profit_ = panel->AddReadOnly(tr("单件利润："));

    grid_ = new LineTable(0, ColumnCount, panel);
    grid_->setHorizontalHeaderLabels({tr("商品编码"), tr("商品名称"), tr("规格"), words.Count,
                                      words.Price, tr("额外费用"), tr("金额")});
    // Rows are read-only and selected one whole row at a time, so currentRow names the single line
    // that DeleteLine removes.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setVisible(false);
    // Four lines show; a longer document scrolls (the form fits a 1024x768 screen).
    grid_->setMinimumHeight(110);
    // Every column but the name has a fixed width, and the name stretches; FitGridWidth sets those
    // widths.
    grid_->horizontalHeader()->setStretchLastSection(false);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    FitGridWidth();
    panel->AddRow(grid_);

    auto* buttons = new QWidget(panel);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    addLine_ = new QPushButton(tr("加入明细"), buttons);
    deleteLine_ = new QPushButton(tr("删除行"), buttons);
    lastDocument_ = new QPushButton(tr("查看/打印上一张单据…"), buttons);
    // Stays disabled until Save posts a document; lastPosted_ is -1 until then.
    lastDocument_->setEnabled(false);
    // None of the buttons is auto-default, so an Enter reaching the dialog does not press one of
    // them; eventFilter decides what Enter does.
    addLine_->setAutoDefault(false);
    deleteLine_->setAutoDefault(false);
    lastDocument_->setAutoDefault(false);
    row->addWidget(addLine_);
    row->addWidget(deleteLine_);
    row->addStretch(1);
    row->addWidget(lastDocument_);
    panel->AddRow(buttons);
    remark_ = panel->AddMemo(tr("备注："));
    connect(addLine_, &QPushButton::clicked, this,
            [this] { Dialogs::Guard([this] { AddLine(); }); });
    // With no row selected, currentRow is -1, and DeleteLine ignores it.
    connect(deleteLine_, &QPushButton::clicked, this, [this] { DeleteLine(grid_->currentRow()); });
    connect(lastDocument_, &QPushButton::clicked, this, [this] {
        Dialogs::Guard([this] {
            // Shows the view only when it is reachable and accepts the last posted id.
            if (auto* view = AppForms::Instance().Reach<TDocumentViewFrm>();
                view && view->ShowDocument(lastPosted_))
                Dialogs::Current().ShowModal(view);
        });
    });
    return panel;
}

// Each column as wide as its header needs, in the font the grid shows (the
// style's own hint leaves too little room for the margins); the name takes the rest.
void TTradeDocFrm::FitGridWidth() {
    QHeaderView* header = grid_->horizontalHeader();
    // ensurePolished settles the header's font before anything is measured.
    header->ensurePolished();
    const int margins = header->fontMetrics().horizontalAdvance(QLatin1Char('M')) + 4;
    int least = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < ColumnCount; ++c) {
        const QString text = grid_->horizontalHeaderItem(c)->text();
        // Takes the larger of the header's hint and the text width plus one 'M' and 4 pixels. For
        // example, with text 60 and 'M' 10, the width is 74 unless the hint is larger. The name
        // column is not resized, but its measure still counts toward the minimum, as do both
        // frames and the scroll bar.
        const int width = std::max(header->sectionSizeHint(c),
                                   header->fontMetrics().horizontalAdvance(text) + margins);
        if (c != NameColumn)
            header->resizeSection(c, width);
        least += width;
    }
    grid_->setMinimumWidth(least);
}

void TTradeDocFrm::showEvent(QShowEvent* event) {
    // Measures again each time the form is shown, so the widths follow the font in use at that
    // time.
    FitGridWidth();
    StockEntryForm::showEvent(event);
}

void TTradeDocFrm::StartWith(const QList<DocumentLine>& lines, const QStringList& names) {
    // Only stores the lines; ResetEntry takes them later. names needs one entry per line, because
    // ShowLines indexes both lists together.
    startLines_ = lines;
    startNames_ = names;
}

void TTradeDocFrm::ResetEntry() {
    // std::exchange moves the stored lines in and empties the store, so they start only one
    // showing.
    lines_ = std::exchange(startLines_, {});
    lineNames_ = std::exchange(startNames_, {});
    ShowLines();
    remark_->clear();
    code_->clear();
    ClearLineFields(true);
    // Purchases keep their date: often entered for an earlier day in a row.
    if (IsClientKind())
        DateEdit()->setDate(QDate::currentDate());
    ResetProduct();
    // The profit box is shown only when the login holds ShowProfit, and this is checked at every
    // reset.
    if (profit_)
        linePanel_->SetFieldShown(profit_,
                                  CommonInfo::Instance().Login().Has(Permission::ShowProfit));
    // The product list is rebuilt at every reset, so products added since the last one are
    // offered.
    OfferProducts();
    // Parties registered since the form was last shown are offered too.
    if (IsClientKind())
        FillClientCombo(party_);
    else
        FillSupplierCombo(party_);
    OfferPrice();
    code_->setFocus();
}

// The code box completes "code name" of every product as the user types a
// part of either.
void TTradeDocFrm::OfferProducts() {
    QStringList products;
    ProductTree::ForEachBelow(Tree()->Tree().Root(), [&products](const PdtNode* node) {
        // Nodes with SortFlg set are skipped, as ProductChosen also writes no code for them.
        if (!node->Info().SortFlg)
            products << node->Info().PdtCode + QLatin1Char(' ') + node->Info().Pdt_Name;
    });
    products_->setStringList(products);
}

// A product chosen in the tree starts a new line; one the user typed the
// code of keeps what was typed beside it.
void TTradeDocFrm::ProductChosen() {
    const PdtDefineInfo& product = Product();
    // While FindTypedProduct selects a typed code, choosingTyped_ keeps the code, count and price
    // that were typed.
    if (!choosingTyped_) {
        ClearLineFields(true);
        code_->setText(product.SortFlg ? QString() : product.PdtCode);
    }
    OfferPrice();
}

void TTradeDocFrm::StyleChanged() {
    if (choosingTyped_)
        return; // the typed product's own lists being filled
    // A new style of the same product clears the count and extra cost but keeps the price;
    // OfferPrice then replaces the price only if it was the one offered.
    ClearLineFields(false);
    OfferPrice();
}

bool TTradeDocFrm::VariantChosen() const {
    // A variant needs a real product (SortFlg not set) and Qry() reporting every style chosen.
    return !Product().SortFlg && Qry()->AllStylesChosen();
}

void TTradeDocFrm::OfferPrice() {
    if (kind_ != DocKind::Sale)
        return;
    std::optional<double> retail;
    if (VariantChosen())
        retail = variants_.Read(Product().PdtCode, StyleString()).RetailPrice;
    // A price the user typed stays; one this form offered follows the variant.
    const bool untouched = price_->text().isEmpty() || price_->text() == offered_;
    // offered_ is updated even when the user's price stays. For example, if "12.5" was offered and
    // the box still holds "12.5", it is replaced; a typed "13" is kept.
    offered_ = retail ? MoneyText(*retail) : QString();
    if (untouched)
        price_->setText(offered_);
    ShowLastPrice();
}

void TTradeDocFrm::ShowLastPrice() {
    if (!lastPrice_)
        return;
    std::optional<double> last;
    // lastPrice_ exists only for sales, which always build vip_ and party_. Without a full
    // variant, a Vip client and a chosen client, the box is emptied.
    if (VariantChosen() && vip_->isChecked() && party_->currentIndex() >= 0)
        last = variants_.LastSalePrice(ComboId(party_), Product().PdtCode, StyleString());
    lastPrice_->setText(last ? MoneyText(*last) : QString());
}

bool TTradeDocFrm::FindTypedProduct(bool tell) {
    // A completed entry is "code name".
    const QString code = code_->text().trimmed().section(QLatin1Char(' '), 0, 0);
    // An empty box, or the product already chosen, needs no lookup and counts as found.
    if (code.isEmpty() || code == Product().PdtCode)
        return true; // the tree's choice
    const PdtNode* node = Tree()->Tree().FindCode(code);
    // A barcode is taken on Enter only (AddScanned), not while it is typed.
    if (!node && tell && SelectScanned(code_->text()))
        return true;
    if (!node) {
        if (tell)
            Check(false, tr("商品编码不存在: %1").arg(code));
        return false;
    }
    // choosingTyped_ is true only during the selection and the signal, so ProductChosen and
    // StyleChanged keep the typed fields; the rollback restores it on return.
    QScopedValueRollback typed(choosingTyped_, true);
    Tree()->SelectNode(node);
    // Emitted directly after the selection so that the handlers of a chosen node run for it; the
    // signal takes a non-const node.
    emit Tree()->NodeChosen(const_cast<PdtNode*>(node));
    return true;
}

bool TTradeDocFrm::AddScanned() {
    const QString text = code_->text().trimmed();
    // Choosing the variant empties the line fields: a count typed first stays.
    const QString count = count_->text();
    // Text that is a product code is not treated as a barcode here; it takes the code path in
    // EnterInLine instead.
    if (Tree()->Tree().FindCode(text) || !SelectScanned(text))
        return false;
    count_->setText(count);
    // A scan with no count typed adds one piece.
    if (count_->text().trimmed().isEmpty())
        count_->setText(QStringLiteral("1"));
    // The price unless typed: a sale's retail price, a purchase's stock cost.
    std::optional<double> price;
    // Client kinds take the variant's retail price. Supplier kinds take the shown cost, and only
    // when the login may see costs and that cost is above 0.
    if (IsClientKind())
        price = VariantSettingDao().Read(Product().PdtCode, StyleString()).RetailPrice;
    else if (CommonInfo::Instance().Login().Has(Permission::ShowCost) && ShownCost() > 0)
        price = ShownCost();
    if (price_->text().trimmed().isEmpty() && price)
        price_->setText(MoneyText(*price));
    // If the line is refused, focus moves to the price box. The scan still returns true, so the
    // Enter does nothing more.
    if (!AddLine())
        price_->setFocus();
    return true;
}

bool TTradeDocFrm::LineTyped() const {
    // The extra cost does not count toward a typed line, because it holds "0" by default.
    return !count_->text().trimmed().isEmpty() || !price_->text().trimmed().isEmpty();
}

std::optional<DocumentLine> TTradeDocFrm::CollectLine() {
    const KindWords words = WordsOf(kind_);
    // The checks stop at the first failure: product found, price filled, count filled, then
    // CheckProduct. The price is parsed only after the count parses, so the user gets one message
    // at a time.
    if (!FindTypedProduct() || !Filled(price_, tr("%1不能为空!").arg(words.Price)) ||
        !Filled(count_, tr("%1不能为空!").arg(words.Count)) || !CheckProduct())
        return std::nullopt;
    const std::optional<double> count = Number(count_, words.Count);
    const std::optional<double> price = count ? Number(price_, words.Price) : std::nullopt;
    if (!price)
        return std::nullopt;
    std::optional<double> extra = AmountOr(extra_->text());
    // Kinds that read amounts strictly parse the extra cost with Number, which can refuse it.
    // Other kinds keep AmountOr's lenient value.
    if (DocumentDraft::ReadsAmountsStrictly(kind_))
        extra = Number(extra_, tr("额外费用"));
    if (!extra)
        return std::nullopt;

    const DocumentLine line{Product().PdtCode, StyleString(), StyleName(), *count, *price, *extra};
    using DocumentDraft::LineProblem;
    // Each problem CheckLine reports gets its own message, named with the kind's word for count or
    // price.
    switch (DocumentDraft::CheckLine(kind_, line)) {
    case LineProblem::None:
        return line;
    case LineProblem::NoProduct:
        Check(false, Messages::NotOnACategory());
        break;
    case LineProblem::CountNotPositive:
        Check(false, tr("%1必须大于0!").arg(words.Count));
        break;
    case LineProblem::PriceNegative:
        Check(false, tr("%1不能小于0!").arg(words.Price));
        break;
    case LineProblem::PriceNotPositive:
        Check(false, tr("%1必须大于0!").arg(words.Price));
        break;
    case LineProblem::ExtraNegative:
        Check(false, tr("额外费用不能小于0!"));
        break;
    }
    return std::nullopt;
}

bool TTradeDocFrm::AddLine() {
    const std::optional<DocumentLine> line = CollectLine();
    if (!line)
        return false;
    // Appends the line and its product name together, so lines_ and lineNames_ keep the same
    // length. ClearLineFields then recomputes the totals from the grid.
    lines_.append(*line);
    lineNames_.append(Product().Pdt_Name);
    ShowLines();
    ClearLineFields(true);
    code_->clear();
    code_->setFocus();
    return true;
}

void TTradeDocFrm::EnterInLine(QObject* field) {
    // A scanner types the barcode and Enter: its line goes in at once.
    if (field == code_ && AddScanned())
        return;
    // In the code box with no count yet, Enter selects the product and moves to the count. If the
    // count is already typed, or Enter came from another line field, the line is added.
    if (field == code_ && count_->text().trimmed().isEmpty()) {
        if (FindTypedProduct())
            count_->setFocus();
        return;
    }
    AddLine();
}

void TTradeDocFrm::DeleteLine(int row) {
    // Rows out of range, including -1, do nothing; the name at the same index goes too, so both
    // lists stay aligned.
    if (row < 0 || row >= lines_.size())
        return;
    lines_.removeAt(row);
    lineNames_.removeAt(row);
    ShowLines();
    // ShowLines does not touch the totals, so ShowTotals follows it.
    ShowTotals();
    ClearSaved();
}

void TTradeDocFrm::ShowLines() {
    // Rebuilds every cell from lines_ on each call, and setRowCount drops any surplus rows.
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

// As a single sale always did: the typed line counts at once (a box that
// holds no number as 0), and the whole amount counts as settled until the
// user says otherwise.
void TTradeDocFrm::ShowTotals() {
    // Skipped while ClearLineFields empties the boxes; otherwise each textChanged would recompute
    // from a half-cleared line.
    if (clearing_)
        return;
    QList<DocumentLine> lines = lines_;
    if (LineTyped())
        lines.append({QString(), QString(), QString(), AmountOr(count_->text()),
                      AmountOr(price_->text()), AmountOr(extra_->text())});
    const double total = DocumentDraft::Total(kind_, lines);
    total_->setText(GeneralText(total));
    // Setting paid to the total triggers PaidChanged, which leaves an open amount of zero. Any
    // paid amount typed by hand is overwritten by the next change to a line field.
    paid_->setText(GeneralText(total));
    if (profit_) {
        // Profit per unit is the price minus the cost shown; for example, a price of 15 and a cost
        // of 10 gives 5.
        if (price_->text().trimmed().isEmpty())
            profit_->clear();
        else
            profit_->setText(ShortDecimalText(AmountOr(price_->text()) - ShownCost()));
    }
}

void TTradeDocFrm::PaidChanged() {
    if (clearing_)
        return;
    // Both inputs are read back from their boxes as text, so the open amount follows whatever the
    // boxes show.
    open_->setText(
        GeneralText(DocumentDraft::Open(AmountOr(total_->text()), AmountOr(paid_->text()))));
}

void TTradeDocFrm::ClearLineFields(bool withPrice) {
    {
        // clearing_ silences ShowTotals and PaidChanged while several boxes change; the rollback
        // restores it at the inner closing brace.
        QScopedValueRollback quiet(clearing_, true);
        count_->clear();
        if (withPrice)
            price_->clear();
        extra_->setText(QStringLiteral("0"));
        if (profit_)
            profit_->clear();
        // With no lines left, the totals go blank rather than showing 0.
        if (lines_.isEmpty())
            for (QLineEdit* box : {total_, paid_, open_})
                box->clear();
    }
    // One recomputation runs after the quiet block, and only when lines remain.
    if (!lines_.isEmpty())
        ShowTotals();
}

bool TTradeDocFrm::CheckHeader() {
    // Supplier kinds need only a chosen supplier.
    if (!IsClientKind())
        return Check(party_->currentIndex() >= 0, Messages::SupplierRequired());
    if (!Check(!vip_->isChecked() || party_->currentIndex() >= 0, Messages::VipClientRequired()))
        return false;
    // What the form shows open: only nothing at all passes for a walk-in client.
    const QString open = open_->text().trimmed();
    // An ordinary client passes only when the open box is empty or exactly "0"; any other text,
    // such as "0.5", is refused.
    if (!Check(!ordinary_->isChecked() || open.isEmpty() || open == QStringLiteral("0"),
               tr("%1金额不为0,此客户有账务往来,请把客户类型更改为vip用户,"
                  "若用户不在列表中，请先添加用户!")
                   .arg(WordsOf(kind_).Open)))
        return false;
    // A sale's source list is editable, so its text must match an entry exactly; the other client
    // kind needs a selected index.
    if (kind_ == DocKind::Sale)
        return Check(source_->findText(source_->currentText(), Qt::MatchExactly) >= 0,
                     tr("顾客来源不在列表中,请从列表中选择!"));
    return Check(source_->currentIndex() >= 0, Messages::ClientSourceRequired());
}

void TTradeDocFrm::Save() {
    const KindWords words = WordsOf(kind_);
    QList<DocumentLine> lines = lines_;
    // A line still in the fields is validated and posted with the grid's lines, without entering
    // the grid; if it is refused, nothing is saved.
    if (LineTyped()) {
        const std::optional<DocumentLine> typed = CollectLine();
        if (!typed)
            return;
        lines.append(*typed);
    }
    if (!Check(!lines.isEmpty(), tr("请先加入商品明细!")) ||
        !Filled(paid_, tr("%1不能为空!").arg(words.Settled)))
        return;
    std::optional<double> paid = AmountOr(paid_->text());
    // As with the extra cost, strict kinds parse paid with Number, and the others use AmountOr.
    if (DocumentDraft::ReadsAmountsStrictly(kind_))
        paid = Number(paid_, words.Settled);
    if (!paid || !CheckHeader())
        return;

    Document document;
    document.Kind = kind_;
    document.Date = DateEdit()->date();
    // An ordinary client posts with party -1; a Vip client or a supplier posts with the chosen
    // list entry's id.
    document.PartyId = (IsClientKind() && ordinary_->isChecked()) ? -1 : ComboId(party_);
    if (IsClientKind()) {
        // The source is found again by its text, matching CheckHeader, because the editable sale
        // list may hold typed text.
        const int source = source_->findText(source_->currentText(), Qt::MatchExactly);
        document.ClientFromType =
            static_cast<int>(source_->itemData(source, ComboFill::IdRole).toLongLong());
    }
    document.OperatorId = ComboId(OperatorList());
    document.Rem = remark_->toPlainText();
    document.Paid = *paid;
    document.Lines = lines;
    // Only client returns ask about returning more than was bought, and they ask before the stock
    // question.
    if (kind_ == DocKind::ClientReturn && !MayReturn(document))
        return;
    if (!MayGoNegative(document))
        return;

    // Post runs the lambda and shows the message it returns, which includes the document's number.
    // The lambda also records the id for the last-document button.
    Post([&] {
        const PostedDocument posted = DocumentDao().Post(document);
        // The next document starts empty; the chosen product stays chosen.
        lines_.clear();
        lineNames_.clear();
        ShowLines();
        remark_->clear();
        code_->clear();
        ClearLineFields(true);
        // ShowTotals runs after the clearing, so the totals reflect the now empty document.
        ShowTotals();
        ShowStock();
        code_->setFocus();
        lastPosted_ = posted.Id;
        lastDocument_->setEnabled(true);
        return words.Posted.arg(posted.Number);
    });
}

bool TTradeDocFrm::MayGoNegative(const Document& document) {
    if (!DocumentDraft::TakesStock(kind_) || !BooksDao().AllowsNegativeStock())
        return true; // where the books forbid it the ledger refuses the document and says why
    PdtStockDao stock;
    // Stock is read for each code and style that a line names.
    const QList<DocumentDraft::Shortfall> shortfalls = DocumentDraft::Shortfalls(
        kind_, document.Lines, [&stock](const QString& code, const QString& style) {
            return stock.GetPdtCount(code, style).Count;
        });
    for (const DocumentDraft::Shortfall& shortfall : shortfalls)
        if (!Dialogs::Current().Question(tr("库存不足"),
                                         tr("库存不足(当前库存 %1),确认继续吗?")
                                             .arg(QString::number(shortfall.Stock, 'g', 12))))
            return false;
    return true;
}

// More back than the client bought is allowed (the goods may come from
// elsewhere) but rarely meant.
bool TTradeDocFrm::MayReturn(const Document& document) {
    FinanceDao finance;
    const bool more = DocumentDraft::ReturnsMoreThanBought(
        document.Lines, [&finance, &document](const QString& code, const QString& style) {
            // Sold quantities are looked up for document.PartyId, which is -1 for an ordinary
            // client.
            return finance.SoldToClient(document.PartyId, code, style);
        });
    return !more || Dialogs::Current().Question(tr("确认退货"), Messages::ReturnMoreThanBought());
}

bool TTradeDocFrm::MayDropLines() {
    // The count covers only the grid's lines; a typed line not yet added is not counted.
    return lines_.isEmpty() ||
           Dialogs::Current().Question(tr("确认关闭"),
                                       tr("有%1行明细尚未保存,确认放弃吗?").arg(lines_.size()));
}

void TTradeDocFrm::reject() {
    // dropping_ is true while closeEvent runs, so a reject reached during the close does not ask a
    // second time.
    if (!dropping_ && !MayDropLines())
        return;
    QDialog::reject();
}

void TTradeDocFrm::closeEvent(QCloseEvent* event) {
    if (!MayDropLines()) {
        event->ignore();
        return;
    }
    // dropping_ is set only around the base close, after the user has already agreed.
    dropping_ = true;
    StockEntryForm::closeEvent(event);
    dropping_ = false;
}

// Keys the focused widget leaves to the form (the boxes, the tree, the lists).
void TTradeDocFrm::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Enter or F9 saves from any widget that passes its keys up; other keys go to the base
    // form.
    if (IsPostKey(event)) {
        Dialogs::Guard([this] { SaveClicked(); });
        return;
    }
    StockEntryForm::keyPressEvent(event);
}

bool TTradeDocFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A press first lands on a field and is only recorded there. If the field leaves it
        // unhandled, it propagates to the panel, where it is acted on.
        if (watched == linePanel_) {
            // An Enter a widget of the line panel left unhandled.
            if (IsEnter(key) && !IsPostKey(key)) {
                // enterFrom_ is taken and cleared at once, so a stale origin never acts on a later
                // key.
                QObject* from = std::exchange(enterFrom_, nullptr);
                if (from == code_ || from == count_ || from == price_ || from == extra_)
                    Dialogs::Guard([this, from] { EnterInLine(from); });
                else if (auto* button = qobject_cast<QPushButton*>(from))
                    button->click();
                // The Enter is consumed at the panel, so the dialog never receives it.
                return true;
            }
            return StockEntryForm::eventFilter(watched, event);
        }
        if (IsEnter(key))
            enterFrom_ = watched;
        // Delete in the grid removes the current line and is consumed.
        if (watched == grid_ && key->key() == Qt::Key_Delete) {
            DeleteLine(grid_->currentRow());
            return true;
        }
    }
    return StockEntryForm::eventFilter(watched, event);
}
