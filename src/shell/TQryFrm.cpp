/*
 * Builds the query frame that product forms show above their results. It has a row of read-only
 * name and code boxes, a row of style lists with one combo box per style group of the chosen
 * product, a row of date pickers with preset radio buttons, and a scope row with a summary box and
 * a query button. SetupQryFrm configures the frame for its host: handlers, visible rows, layout,
 * width and colour. SetQryProduct rebuilds the style lists for a record. Every date, preset, style
 * or product change ends in RefreshScope, which rewrites the summary. Dates go through today_, a
 * replaceable clock.
 */
#include "shell/TQryFrm.h"

#include "core/query/QueryScope.h"
#include "dao/PdtStyleDao.h"
#include "dao/StyleStrings.h"
#include "shell/Dialogs.h"
#include "shell/FlowLayout.h"
#include "shell/KeyFilterValidator.h"
#include "shell/TMyButton1.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Pixel sizes: the minimum width of each style list, the floor for the shared style label width,
// and the minimum box widths for one-line and two-line product rows.
constexpr int ListWidth = 80;
constexpr int LeastLabelWidth = 50;
constexpr int OneLineBoxWidth = 138;
constexpr int TwoLineBoxWidth = 113;

QLineEdit* ReadOnlyBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    SetKeyFilter(box, KeyFilter::ReadOnly);
    // Tab goes to the choices; a click still lets the user select and copy.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

QDateEdit* DatePicker(QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return picker;
}

// A label and its control kept together when a row wraps.
QWidget* Pair(const QString& caption, QWidget* control) {
    auto* pair = new QWidget;
    auto* row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(new QLabel(caption, pair));
    row->addWidget(control);
    return pair;
}

// A list with no current entry gives StyleStrings::AnyId. Any entry, including 不限 whose data is
// -1, gives its data as a decimal string.
QString ItemId(const QComboBox* list) {
    if (list->currentIndex() < 0)
        return StyleStrings::AnyId;
    return QString::number(list->currentData().toLongLong());
}

} // namespace

// The clock defaults to the system date. The dates are set only after all rows exist, because
// setDate emits dateChanged, and RefreshScope needs every row.
TQryFrm::TQryFrm(QWidget* parent) : QFrame(parent), today_([] { return QDate::currentDate(); }) {
    setFrameShape(QFrame::StyledPanel);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 3, 4, 3);
    rows->setSpacing(2);
    rows->addWidget(productRow_ = BuildProductRow());
    rows->addWidget(styleRow_ = BuildStyleRow());
    rows->addWidget(dateRow_ = BuildDateRow());
    rows->addWidget(scopeRow_ = BuildScopeRow());
    ArrangeProductRow(false);
    start_->setDate(Today());
    end_->setDate(Today());
    RefreshScope();
}

TQryFrm::~TQryFrm() = default;

QWidget* TQryFrm::BuildProductRow() {
    auto* row = new QWidget(this);
    productGrid_ = new QGridLayout(row);
    productGrid_->setContentsMargins(0, 0, 0, 0);
    productGrid_->setHorizontalSpacing(5);
    productGrid_->setVerticalSpacing(2);
    nameLabel_ = new QLabel(tr("商品名称："), row);
    codeLabel_ = new QLabel(tr("商品编码："), row);
    name_ = ReadOnlyBox(row);
    code_ = ReadOnlyBox(row);
    return row;
}

// The widgets are removed and every stretch is zeroed first, so switching layouts leaves no stale
// stretch behind. For example, going from one line (stretches 3, 2, 3 on columns 1, 3, 4) to two
// lines leaves only column 1 stretched. In one line, 80 spare pixels split into 30, 20 and 30, and
// the empty column 4 takes its share.
void TQryFrm::ArrangeProductRow(bool twoLine) {
    for (QWidget* widget : {static_cast<QWidget*>(nameLabel_), static_cast<QWidget*>(name_),
                            static_cast<QWidget*>(codeLabel_), static_cast<QWidget*>(code_)})
        productGrid_->removeWidget(widget);
    for (int column = 0; column < productGrid_->columnCount(); ++column)
        productGrid_->setColumnStretch(column, 0);
    productGrid_->addWidget(nameLabel_, 0, 0);
    productGrid_->addWidget(name_, 0, 1);
    if (twoLine) {
        productGrid_->addWidget(codeLabel_, 1, 0);
        productGrid_->addWidget(code_, 1, 1);
        name_->setMinimumWidth(TwoLineBoxWidth);
        code_->setMinimumWidth(TwoLineBoxWidth);
        productGrid_->setColumnStretch(1, 1);
    } else {
        productGrid_->addWidget(codeLabel_, 0, 2);
        productGrid_->addWidget(code_, 0, 3);
        name_->setMinimumWidth(OneLineBoxWidth);
        code_->setMinimumWidth(OneLineBoxWidth);
        // Long names get room; the rest of the row stays blank.
        productGrid_->setColumnStretch(1, 3);
        productGrid_->setColumnStretch(3, 2);
        productGrid_->setColumnStretch(4, 3);
    }
}

QWidget* TQryFrm::BuildStyleRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    auto* header = new QLabel(tr("规格列表："), row);
    // Level with the first row's labels.
    header->setFixedHeight(QComboBox().sizeHint().height());
    layout->addWidget(header, 0, Qt::AlignTop);
    styleArea_ = new QWidget(row);
    styleFlow_ = new FlowLayout(styleArea_, 10, 1);
    // The row stays at least one list high when the product has no styles, so the frame does not
    // shrink and grow as products change.
    styleArea_->setMinimumHeight(QComboBox().sizeHint().height());
    layout->addWidget(styleArea_, 1);
    return row;
}

// Each button's id is its position in QryFrmPresets. PresetClicked and SelectedPreset index the
// table by that id, so the two must stay in the same order.
QWidget* TQryFrm::BuildDateRow() {
    auto* row = new QWidget(this);
    auto* flow = new FlowLayout(row, 12, 2);
    start_ = DatePicker(row);
    end_ = DatePicker(row);
    flow->addWidget(Pair(tr("时间段起始："), start_));
    flow->addWidget(Pair(tr("时间段结束："), end_));

    auto* choices = new QWidget(row);
    auto* line = new QHBoxLayout(choices);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    presets_ = new QButtonGroup(this);
    int index = 0;
    for (QryFrmPreset preset : QryFrmPresets) {
        auto* button = new QRadioButton(QryFrmPresetCaption(preset), choices);
        presets_->addButton(button, index++);
        line->addWidget(button);
    }
    presets_->button(0)->setChecked(true); // "自定义"
    flow->addWidget(choices);

    // idClicked comes only from user clicks, not from setChecked, so SelectPreset calls
    // PresetClicked itself.
    connect(presets_, &QButtonGroup::idClicked, this, &TQryFrm::PresetClicked);
    // Editing a date refreshes the summary but leaves the checked preset as it is.
    connect(start_, &QDateEdit::dateChanged, this, &TQryFrm::RefreshScope);
    connect(end_, &QDateEdit::dateChanged, this, &TQryFrm::RefreshScope);
    return row;
}

QWidget* TQryFrm::BuildScopeRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* caption = new QLabel(tr("查询范围："), row);
    caption->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    scope_ = ReadOnlyBox(row);
    layout->addWidget(caption);
    layout->addWidget(scope_, 1);
    return row;
}

// The clock affects only later calls: presets and setups. Dates already shown keep their values.
void TQryFrm::SetClock(std::function<QDate()> today) {
    today_ = std::move(today);
}

QDate TQryFrm::Today() const {
    return today_();
}

// May run again for the same frame: the boxes and dates are reset, and the button is rebuilt.
// Width example: no width given, one-line product row, dates hidden, scope shown gives 574.
void TQryFrm::SetupQryFrm(QueryHandler onQuery, StyleChangeHandler onStyleChange, bool showDates,
                          bool showScope, bool twoLineProduct, int width, const QColor& colour) {
    name_->clear();
    code_->clear();
    start_->setDate(Today());
    end_->setDate(Today());
    onQuery_ = std::move(onQuery);
    onStyleChange_ = std::move(onStyleChange);
    showDates_ = showDates;
    showScope_ = showScope;

    delete button_;
    // The handler reads onQuery_ at click time. Each setup makes a new button, so its default flag
    // follows this call.
    button_ = new TMyButton1(0, scopeRow_, tr("查询"), [this] {
        if (onQuery_)
            onQuery_();
    });
    scopeRow_->layout()->addWidget(button_);
    // Enter anywhere in a query form runs the query.
    button_->SetDefault(showScope);
    // This runs after showDates_ is set, so the summary it refreshes includes the dates when they
    // are shown.
    SelectPreset(QryFrmPreset::Today);

    dateRow_->setVisible(showDates);
    scopeRow_->setVisible(showScope);
    ArrangeProductRow(twoLineProduct);
    if (width > 0)
        preferredWidth_ = width;
    else if (twoLineProduct)
        preferredWidth_ = 235;
    else
        preferredWidth_ = showDates ? 793 : showScope ? 574 : 465;
    // An invalid colour leaves the palettes as they are, so a colour painted by an earlier setup
    // stays.
    if (colour.isValid())
        Paint(colour);
    ChainTabOrder();
    updateGeometry();
    RefreshScope();
}

// Without autoFillBackground, a row would not fill its Window colour.
void TQryFrm::Paint(const QColor& colour) {
    for (QWidget* row : {productRow_, styleRow_, dateRow_, scopeRow_}) {
        QPalette colours = row->palette();
        colours.setColor(QPalette::Window, colour);
        row->setPalette(colours);
        row->setAutoFillBackground(true);
    }
}

// Example: groupIds {7,9}, valueIds {70}, n = 5 gives given = min(5, min(2,1)) = 1. Group 7's list
// selects item 70 (or stays empty if findData misses). Group 9's list is left empty because n ≥ 0.
// With n < 0, each list without a given value selects its first entry, which is 不限 when offerAny
// is set.
void TQryFrm::SetQryProduct(const PdtDefineInfo* record, bool offerAny,
                            const QList<qint64>& groupIds, const QList<qint64>& valueIds, int n) {
    RemoveStyleLists();
    offerAny_ = offerAny;
    if (record) {
        product_ = *record;
        // The fixed root is the program's, its name said in the interface's language.
        name_->setText(record->PdtCode == PdtDefineInfo::Root().PdtCode ? record->ShownName()
                                                                        : record->Pdt_Name);
        code_->setText(record->PdtCode);
        name_->setCursorPosition(0);
        const int given = n < 0 ? 0 : std::min<int>(n, std::min(groupIds.size(), valueIds.size()));
        PdtStyleDao dao;
        for (const StyleInfo& group : product_->Styles) {
            const int at = static_cast<int>(groupIds.mid(0, given).indexOf(group.Id));
            std::optional<qint64> value;
            if (at >= 0)
                value = valueIds.at(at);
            AddStyleList(group, offerAny);
            QComboBox* list = lists_.last();
            // Signals are blocked while filling, and the connection is made after unblocking, so
            // building the lists never calls StyleChanged.
            list->blockSignals(true);
            const StyleAttrList items = dao.GetStyleItems(group.Id);
            for (const StyleAttrInfo& item : items)
                list->addItem(item.ItemName, item.Id);
            if (value)
                list->setCurrentIndex(list->findData(*value));
            else if (n < 0)
                list->setCurrentIndex(list->count() > 0 ? 0 : -1);
            else
                list->setCurrentIndex(-1);
            list->blockSignals(false);
            connect(list, &QComboBox::currentIndexChanged, this,
                    [this, list] { StyleChanged(list); });
        }
        // One label width for all, so the lists line up.
        int widest = LeastLabelWidth;
        for (const QLabel* label : labels_)
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(label->text()));
        for (QLabel* label : labels_)
            label->setFixedWidth(widest);
    } else {
        product_.reset();
        name_->clear();
        code_->clear();
    }
    ChainTabOrder();
    SizeChanged();
    RefreshScope();
    emit StylesRebuilt();
}

// The item needs show() because styleArea_ may already be visible, and a child added to a shown
// widget stays hidden until shown. styleItems_, labels_ and lists_ stay index-aligned.
// RefreshScope pairs labels_[i] with lists_[i].
void TQryFrm::AddStyleList(const StyleInfo& group, bool offerAny) {
    auto* item = new QWidget(styleArea_);
    auto* pair = new QHBoxLayout(item);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(5);
    auto* label = new QLabel(group.StyleName + QStringLiteral(":"), item);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* list = new QComboBox(item);
    list->setMinimumWidth(ListWidth);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (offerAny)
        list->addItem(tr("不限"), qint64(-1));
    pair->addWidget(label);
    pair->addWidget(list);
    styleFlow_->addWidget(item);
    item->show();
    styleItems_ << item;
    labels_ << label;
    lists_ << list;
}

void TQryFrm::RemoveStyleLists() {
    for (QWidget* item : std::as_const(styleItems_)) {
        styleFlow_->removeWidget(item);
        item->hide();
        // A list may be reporting its own change right now.
        item->deleteLater();
    }
    // Disconnecting keeps a list that is waiting for deletion from calling StyleChanged.
    for (QComboBox* list : std::as_const(lists_))
        list->disconnect(this);
    styleItems_.clear();
    labels_.clear();
    lists_.clear();
}

// The product is forgotten, but the name and code boxes and the summary keep their text.
// deleteLater lets a call made from the button's own handler finish first.
void TQryFrm::ClearQryFrm(bool full) {
    RemoveStyleLists();
    product_.reset();
    if (full && button_) {
        button_->hide();
        button_->deleteLater();
        button_ = nullptr;
    }
    SizeChanged();
}

// Tells the layouts up to the form's now, not on the next event loop turn, so
// a host may refit its form right away.
void TQryFrm::SizeChanged() {
    styleFlow_->invalidate();
    styleArea_->updateGeometry();
    styleRow_->updateGeometry();
    updateGeometry();
}

// Reading order: the lists, the dates, the presets, the button; anchored at
// the name box so the frame keeps its place in the form's order.
void TQryFrm::ChainTabOrder() {
    QList<QWidget*> chain{name_, code_};
    for (QComboBox* list : std::as_const(lists_))
        chain << list;
    chain << start_ << end_;
    for (QAbstractButton* preset : presets_->buttons())
        chain << preset;
    if (button_)
        chain << button_;
    // Consecutive pairs are linked. Hidden rows' widgets stay in the chain, and Qt skips them when
    // tabbing.
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Returns one id per list, in the order of product_->Styles, because the lists were built in that
// order.
QStringList TQryFrm::GetChosenStyleIds() const {
    QStringList ids;
    for (const QComboBox* list : lists_)
        ids << ItemId(list);
    return ids;
}

QString TQryFrm::GetChosenStyleString() const {
    return product_ ? StyleStrings::PdtStyleString(product_->Styles, GetChosenStyleIds())
                    : QString();
}

QString TQryFrm::GetChosenStyleName() const {
    QStringList names;
    for (const QComboBox* list : lists_)
        names << list->currentText();
    return StyleStrings::PdtStyleStringName(GetChosenStyleIds(), names);
}

QString TQryFrm::GetChosenPictureName() const {
    if (!product_)
        return {};
    QStringList names;
    for (const QComboBox* list : lists_)
        names << list->currentText();
    return StyleStrings::PictureName(product_->Styles, names);
}

// True when no list is empty. A frame with no lists gives true.
bool TQryFrm::AllStylesChosen() const {
    return std::none_of(lists_.begin(), lists_.end(),
                        [](const QComboBox* list) { return ItemId(list) == StyleStrings::AnyId; });
}

QDate TQryFrm::StartDate() const {
    return start_->date();
}

QDate TQryFrm::EndDate() const {
    return end_->date();
}

// A preset's button id is its position in QryFrmPresets.
QRadioButton* TQryFrm::PresetButton(QryFrmPreset preset) const {
    const auto* at = std::find(std::begin(QryFrmPresets), std::end(QryFrmPresets), preset);
    return qobject_cast<QRadioButton*>(
        presets_->button(static_cast<int>(at - std::begin(QryFrmPresets))));
}

void TQryFrm::SelectPreset(QryFrmPreset preset) {
    PresetButton(preset)->setChecked(true);
    PresetClicked(presets_->checkedId());
}

// An id of -1 means no button is checked.
std::optional<QryFrmPreset> TQryFrm::SelectedPreset() const {
    const int id = presets_->checkedId();
    if (id < 0)
        return std::nullopt;
    return QryFrmPresets[id];
}

// A preset with no range leaves the dates untouched. Each setDate also emits dateChanged, so
// RefreshScope may run up to three times.
void TQryFrm::PresetClicked(int index) {
    const std::optional<DateSpan> range = QryFrmPresetRange(QryFrmPresets[index], Today());
    if (range) {
        end_->setDate(range->End);
        start_->setDate(range->Start);
    }
    RefreshScope();
}

// The summary is refreshed before the handler runs, so ScopeText already shows the new choice.
void TQryFrm::StyleChanged(QComboBox* list) {
    RefreshScope();
    if (onStyleChange_)
        Dialogs::Guard([&] { onStyleChange_(list); });
}

QString TQryFrm::ScopeText() const {
    return scope_->text();
}

// No product means all products, and a record with SortFlg set means a category. The root shows
// its interface-language name, as in the name box. Dates are included only when their row is
// shown. The tooltip carries the full text for a box that is too narrow.
void TQryFrm::RefreshScope() {
    ScopeKind kind = ScopeKind::AllProducts;
    if (product_)
        kind = product_->SortFlg ? ScopeKind::Category : ScopeKind::Product;
    std::optional<DateSpan> dates;
    if (showDates_)
        dates = DateSpan{StartDate(), EndDate()};
    QList<ScopeChoice> choices;
    for (int i = 0; i < lists_.size(); ++i)
        choices.append({labels_[i]->text(), lists_[i]->currentText()});
    const QString text =
        QueryScopeText(kind,
                       !product_                                            ? QString()
                       : product_->PdtCode == PdtDefineInfo::Root().PdtCode ? product_->ShownName()
                                                                            : product_->Pdt_Name,
                       dates, choices);
    scope_->setText(text);
    scope_->setCursorPosition(0);
    scope_->setToolTip(text);
}

// The width is at least preferredWidth_. When the layout does height-for-width (wrapping flow
// rows), the height is recomputed for that width, so a wider hint needs fewer wrapped lines.
QSize TQryFrm::sizeHint() const {
    QSize hint = QFrame::sizeHint();
    hint.setWidth(std::max(hint.width(), preferredWidth_));
    if (hasHeightForWidth())
        hint.setHeight(heightForWidth(hint.width()));
    return hint;
}
