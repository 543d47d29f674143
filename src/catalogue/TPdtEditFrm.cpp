/*
 * A reusable dialog for adding or changing one node of the product tree. ShowEdit creates a
 * PdtNodeEditor from the frame's edit tree, selected node and action, takes every caption and
 * initial value from it, and runs the dialog modally. ConfirmClicked hands the fields, the
 * auto-code choice and the bindings to the editor, which either returns a refusal to show or
 * accepts. Only after an accepted confirm does ShowEdit pass the result to frame.ShowNode.
 * bindings_ is the working list of bound style groups changed by BindStyle and UnbindStyle, and
 * allStyles_ caches the style list from CommonInfo for the right-hand list.
 */
#include "catalogue/TPdtEditFrm.h"

#include "core/settings/CommonInfo.h"
#include "shell/Dialogs.h"
#include "shell/FormLook.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// Field captions share one blue colour.
QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #20448E;"));
    return label;
}

} // namespace

TPdtEditFrm::TPdtEditFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("商品信息"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 14);
    layout->setSpacing(10);
    // The dialog shrinks when a category hides the binding area, and grows back.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    header_ = new QLabel(this);
    QFont big = header_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.25);
    header_->setFont(big);
    header_->setContentsMargins(16, 10, 16, 10);
    header_->setAutoFillBackground(true);
    header_->setStyleSheet(QStringLiteral("background: #20448E; color: white;"));
    layout->addWidget(header_);

    auto* fields = new QGridLayout;
    fields->setContentsMargins(18, 0, 18, 0);
    fields->setHorizontalSpacing(10);
    nameLabel_ = Caption(QString(), this);
    name_ = new QLineEdit(this);
    name_->installEventFilter(this);
    codeLabel_ = Caption(QString(), this);
    code_ = new QLineEdit(this);
    autoCode_ = new QCheckBox(tr("自动生成"), this);
    rem_ = new QPlainTextEdit(this);
    rem_->setTabChangesFocus(true);
    // Three text lines plus 12 pixels for frame and margins.
    rem_->setFixedHeight(rem_->fontMetrics().lineSpacing() * 3 + 12);
    fields->addWidget(nameLabel_, 0, 0);
    fields->addWidget(name_, 0, 1, 1, 2);
    fields->addWidget(codeLabel_, 1, 0);
    fields->addWidget(code_, 1, 1);
    fields->addWidget(autoCode_, 1, 2);
    auto* remLabel = Caption(tr("附加说明:"), this);
    fields->addWidget(remLabel, 2, 0, Qt::AlignTop);
    fields->addWidget(rem_, 2, 1, 1, 2);
    fields->setColumnStretch(1, 1);
    layout->addLayout(fields);

    // Products only: the groups bound to the product, and every group.
    auto* binding = new QGroupBox(tr("规格绑定"), this);
    binding_ = binding;
    auto* bindingGrid = new QGridLayout(binding);
    bound_ = new QListWidget(binding);
    all_ = new QListWidget(binding);
    for (QListWidget* list : {bound_, all_})
        list->setMinimumSize(170, 150);
    auto* bind = new TMyButton1(0, binding, tr("<-绑定到商品"), [this] { BindStyle(); });
    auto* unbind = new TMyButton1(0, binding, tr("移除绑定->"), [this] { UnbindStyle(); });
    // One width for both, the wider caption's.
    const int bindWidth = std::max(bind->sizeHint().width(), unbind->sizeHint().width());
    bind->setFixedWidth(bindWidth);
    unbind->setFixedWidth(bindWidth);
    bindingGrid->addWidget(Caption(tr("当前商品包含的规格组"), binding), 0, 0);
    bindingGrid->addWidget(Caption(tr("所有定义的规格组"), binding), 0, 2);
    bindingGrid->addWidget(bound_, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(bind);
    middle->addWidget(unbind);
    middle->addStretch(1);
    bindingGrid->addLayout(middle, 1, 1);
    bindingGrid->addWidget(all_, 1, 2);
    auto* bindingRow = new QHBoxLayout;
    bindingRow->setContentsMargins(18, 0, 18, 0);
    bindingRow->addWidget(binding);
    layout->addLayout(bindingRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    confirm_ = new TMyButton1(0, this, tr("确认添加"), [this] { ConfirmClicked(); });
    cancel_ = new TMyButton1(0, this, tr("取消返回"), [this] { reject(); });
    // Wide enough for either confirm caption.
    const int width = std::max(confirm_->sizeHint().width(), cancel_->sizeHint().width());
    confirm_->setFixedWidth(width);
    cancel_->setFixedWidth(width);
    confirm_->SetDefault(true);
    buttons->addWidget(confirm_);
    buttons->addSpacing(24);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    // Tab moves through this array in order, each widget following the one before it.
    QWidget* order[] = {name_, code_,  autoCode_, rem_,     bound_,
                        bind,  unbind, all_,      confirm_, cancel_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(autoCode_, &QCheckBox::toggled, this, &TPdtEditFrm::AutoCodeToggled);
    connect(all_, &QListWidget::itemDoubleClicked, this, [this] { BindStyle(); });
    connect(bound_, &QListWidget::itemDoubleClicked, this, [this] { UnbindStyle(); });
    // Runs before any editor exists, so the code box starts white and enabled and no proposal is
    // fetched.
    AutoCodeToggled(false);
    name_->setMinimumWidth(300);
    FillAllStyles();
}

TPdtEditFrm::~TPdtEditFrm() = default;

// A new editor is built for each call, so nothing carries over from the previous node. confirmed_
// is reset because the dialog is reused, and true is returned only after ConfirmClicked accepted.
// The style list is refilled only when CommonInfo's list differs from the cached one.
bool TPdtEditFrm::ShowEdit(TPdtTreeFrm& frame, PdtNodeEditor::Action action, bool sortFlg) {
    editor_ =
        std::make_unique<PdtNodeEditor>(frame.EditTree(), frame.SelectedNode(), action, sortFlg);
    if (CommonInfo::Instance().GetAllStyles() != allStyles_)
        FillAllStyles();
    binding_->setVisible(editor_->ShowsBinding());
    bindings_ = editor_->InitialBindings();
    FillBound();

    confirm_->SetCaption(editor_->ConfirmText());
    header_->setText(editor_->HeaderText());
    setWindowTitle(editor_->Caption());
    nameLabel_->setText(editor_->NameLabel());
    codeLabel_->setText(editor_->CodeLabel());
    name_->setText(editor_->InitialName());
    rem_->setPlainText(editor_->InitialRem());
    code_->setText(editor_->ProposedCode());
    confirmed_ = false;
    name_->selectAll();
    name_->setFocus();

    Dialogs::Current().ShowModal(this);
    if (confirmed_)
        frame.ShowNode(editor_->Result());
    return confirmed_;
}

// Rows are added in allStyles_ order, which BindStyle relies on to map the current row to
// allStyles_->at(row).
void TPdtEditFrm::FillAllStyles() {
    allStyles_ = CommonInfo::Instance().GetAllStyles();
    all_->clear();
    for (const StyleInfo& style : *allStyles_)
        all_->addItem(style.StyleName);
    if (all_->count() > 0)
        all_->setCurrentRow(0);
}

// The last row is selected, so a group just bound becomes current.
void TPdtEditFrm::FillBound() {
    bound_->clear();
    for (const StyleInfo& style : bindings_)
        bound_->addItem(style.StyleName);
    if (bound_->count() > 0)
        bound_->setCurrentRow(bound_->count() - 1);
}

// When switched on, the code is replaced by the editor's proposal and the box is disabled on a
// sky-blue background, with a dark disabled text colour so it stays readable. Switching off keeps
// the text and makes it editable again.
void TPdtEditFrm::AutoCodeToggled(bool on) {
    if (on && editor_)
        code_->setText(editor_->ProposedCode());
    QPalette colours = code_->palette();
    colours.setColor(QPalette::Base, on ? FormLook::SkyBlue() : QColor(Qt::white));
    colours.setColor(QPalette::Disabled, QPalette::Base,
                     on ? FormLook::SkyBlue() : QColor(Qt::white));
    colours.setColor(QPalette::Disabled, QPalette::Text, QColor(0x1A, 0x3A, 0x6E));
    code_->setPalette(colours);
    code_->setEnabled(!on);
}

void TPdtEditFrm::BindStyle() {
    const int row = all_->currentRow();
    if (!allStyles_ || row < 0 || row >= allStyles_->size())
        return;
    // PdtNodeEditor decides whether the group may be added to bindings_; a non-empty result is the
    // refusal shown to the user.
    const QString refused = PdtNodeEditor::BindStyle(bindings_, allStyles_->at(row));
    if (!refused.isEmpty()) {
        Dialogs::Warn(refused);
        return;
    }
    FillBound();
}

// The selection stays at the same position after removal, clamped to the last row: removing row 2
// of 3 selects the new row 1.
void TPdtEditFrm::UnbindStyle() {
    const int row = bound_->currentRow();
    if (row < 0 || row >= bindings_.size())
        return;
    bindings_.removeAt(row);
    FillBound();
    if (bound_->count() > 0)
        bound_->setCurrentRow(std::min(row, bound_->count() - 1));
}

void TPdtEditFrm::ConfirmClicked() {
    if (!editor_)
        return;
    const QString refused = editor_->Confirm(name_->text(), code_->text(), rem_->toPlainText(),
                                             autoCode_->isChecked(), bindings_);
    if (!refused.isEmpty()) {
        Dialogs::Warn(refused);
        return;
    }
    // accept() closes the modal run, and ShowEdit then reads confirmed_.
    confirmed_ = true;
    accept();
}

bool TPdtEditFrm::eventFilter(QObject* watched, QEvent* event) {
    // Every name becomes a picture folder name: keys the file system refuses are dropped.
    if (watched == name_ && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Returning true swallows the whole key press, so no refused character reaches the box;
        // keys with no text, such as the arrow keys, pass through.
        if (std::any_of(text.begin(), text.end(), PdtNodeEditor::IsRefusedNameChar)) {
            Dialogs::Warn(PdtNodeEditor::RefusedCharMessage());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
