/*
 * Editor of specification groups and their values. The group list is filled from CommonInfo's list
 * of all groups, and the value list is read from PdtStyleDao for the selected group. Each
 * operation passes the box text to StyleEditor, which returns an empty string when it went through
 * or a refusal that Done shows; on success the affected list is refilled and a row reselected. The
 * editor is built with a callback that marks CommonInfo's styles stale. While a list is being
 * rebuilt the filling_ flag makes the selection handlers return, and the fill methods then call
 * them once themselves.
 */
#include "catalogue/TStyleEditFrm.h"

#include "core/settings/CommonInfo.h"
#include "dao/PdtStyleDao.h"
#include "shell/Dialogs.h"
#include "shell/FormLook.h"
#include "shell/TMyButton1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <iterator>
#include <tuple>

namespace {

// A name box and its button on one row; Enter in the box clicks the button.
TMyButton1* BoxRow(QGridLayout* grid, int row, QLineEdit* box, const QString& caption,
                   std::function<void()> onClick) {
    // The button is parented to the box's own parent, the group box that holds the row.
    auto* button = new TMyButton1(0, box->parentWidget(), caption, onClick);
    // Enter in the box runs the same handler as clicking its button.
    QObject::connect(box, &QLineEdit::returnPressed, button, &TMyButton1::Click);
    grid->addWidget(box, row, 0);
    grid->addWidget(button, row, 1);
    return button;
}

} // namespace

TStyleEditFrm::TStyleEditFrm(QWidget* parent)
    : QDialog(parent), editor_([] { CommonInfo::Instance().SetStylesStale(); }) {
    setWindowTitle(tr("规格编辑"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(14, 12, 14, 14);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);

    // Left: the groups over the values of the selected group.
    groups_ = new QListWidget(this);
    items_ = new QListWidget(this);
    // Row 0 holds the groups and row 1 the values of the selected group, both in column 0 under
    // their headers.
    for (auto [row, title, list] : {std::tuple{0, tr("所有规格组列表"), groups_},
                                    std::tuple{1, tr("各规格组包含的所有规格"), items_}}) {
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        column->addWidget(FormLook::Header(title, this));
        list->setMinimumSize(220, 170);
        column->addWidget(list, 1);
        grid->addLayout(column, row, 0);
    }

    // Right: the operations, each box beside its list.
    auto* groupBox = new QGroupBox(tr("规格组列表基本操作"), this);
    auto* groupGrid = new QGridLayout(groupBox);
    newGroup_ = new QLineEdit(groupBox);
    newGroup_->setPlaceholderText(tr("新规格组名称"));
    groupName_ = new QLineEdit(groupBox);
    groupName_->setPlaceholderText(tr("所选规格组名称"));
    TMyButton1* addGroup =
        BoxRow(groupGrid, 0, newGroup_, tr("增加新规格组"), [this] { AddGroup(); });
    TMyButton1* renameGroup =
        BoxRow(groupGrid, 1, groupName_, tr("修改此规格组名称"), [this] { RenameGroup(); });
    auto* deleteGroup = new TMyButton1(0, groupBox, tr("删除此规格组"), [this] { DeleteGroup(); });
    groupGrid->addWidget(deleteGroup, 2, 1);
    groupGrid->setRowStretch(3, 1);
    grid->addWidget(groupBox, 0, 1);

    auto* itemBox = new QGroupBox(tr("规格列表基本操作"), this);
    auto* itemGrid = new QGridLayout(itemBox);
    newItem_ = new QLineEdit(itemBox);
    newItem_->setPlaceholderText(tr("新规格名称"));
    itemName_ = new QLineEdit(itemBox);
    itemName_->setPlaceholderText(tr("所选规格名称"));
    TMyButton1* addItem = BoxRow(itemGrid, 0, newItem_, tr("增加新规格"), [this] { AddItem(); });
    TMyButton1* renameItem =
        BoxRow(itemGrid, 1, itemName_, tr("修改此规格名称"), [this] { RenameItem(); });
    auto* deleteItem = new TMyButton1(0, itemBox, tr("删除此规格"), [this] { DeleteItem(); });
    itemGrid->addWidget(deleteItem, 2, 1);
    itemGrid->setRowStretch(3, 1);
    grid->addWidget(itemBox, 1, 1);

    // The buttons of a column share the widest caption's width.
    const QList<TMyButton1*> buttons = {addGroup, renameGroup, deleteGroup,
                                        addItem,  renameItem,  deleteItem};
    // All six buttons get the widest size hint: if the widest caption needs 130 pixels, each
    // button is fixed at 130.
    int width = 0;
    for (TMyButton1* button : buttons)
        width = std::max(width, button->sizeHint().width());
    for (TMyButton1* button : buttons)
        button->setFixedWidth(width);
    for (QLineEdit* box : {newGroup_, groupName_, newItem_, itemName_})
        box->setMinimumWidth(160);
    grid->setColumnStretch(0, 1);

    // Reading order: each list, then the operations beside it.
    QWidget* order[] = {groups_, newGroup_, addGroup, groupName_, renameGroup, deleteGroup,
                        items_,  newItem_,  addItem,  itemName_,  renameItem,  deleteItem};
    // Links each widget to the one before it, so the twelve entries give eleven tab steps.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(groups_, &QListWidget::currentRowChanged, this, &TStyleEditFrm::GroupChosen);
    // Clicking the already current row emits no currentRowChanged, so itemClicked chooses it
    // again, which reloads its name and values.
    connect(groups_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { GroupChosen(groups_->row(item)); });
    connect(items_, &QListWidget::currentRowChanged, this, &TStyleEditFrm::ItemChosen);
    connect(items_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ItemChosen(items_->row(item)); });

    // Filled once at construction; later fills follow each operation.
    FillGroups(0);
}

void TStyleEditFrm::showEvent(QShowEvent* event) {
    // Reset on showing, not when the window system shows it again (restored from the task bar).
    if (!event->spontaneous()) {
        for (QLineEdit* box : {newGroup_, groupName_, newItem_, itemName_})
            box->clear();
        groups_->setFocus();
    }
    QDialog::showEvent(event);
}

bool TStyleEditFrm::Done(const QString& message) {
    // An empty message from the editor means the operation went through.
    if (message.isEmpty())
        return true;
    Dialogs::Warn(message);
    return false;
}

const StyleInfo* TStyleEditFrm::SelectedGroup() const {
    const int row = groups_->currentRow();
    // Null before the first fill and for any row outside the list, including -1 when nothing is
    // selected.
    return styles_ && row >= 0 && row < styles_->size() ? &styles_->at(row) : nullptr;
}

const StyleAttrInfo* TStyleEditFrm::SelectedItem() const {
    const int row = items_->currentRow();
    return row >= 0 && row < values_.size() ? &values_.at(row) : nullptr;
}

void TStyleEditFrm::FillGroups(int row) {
    // A fresh list pointer on each fill; a pointer from SelectedGroup is only valid until the next
    // FillGroups.
    styles_ = CommonInfo::Instance().GetAllStyles();
    // Clearing and refilling the list emit currentRowChanged; the flag makes GroupChosen ignore
    // them until the list is complete.
    filling_ = true;
    groups_->clear();
    for (const StyleInfo& style : *styles_)
        groups_->addItem(style.StyleName);
    filling_ = false;
    // With no groups there is no selection, so the name box is cleared and FillItems empties the
    // value list.
    if (styles_->isEmpty()) {
        groupName_->clear();
        FillItems(0);
        return;
    }
    filling_ = true;
    // An out-of-range row selects the first group: asking for row 5 of 3 groups selects row 0.
    groups_->setCurrentRow(row >= 0 && row < styles_->size() ? row : 0);
    filling_ = false;
    // Called directly because the signal was suppressed above, and because setting an unchanged
    // row emits nothing.
    GroupChosen(groups_->currentRow());
}

void TStyleEditFrm::FillItems(int row) {
    const StyleInfo* group = SelectedGroup();
    // Values are read from the database on every fill; with no group the list is empty.
    values_ = group ? PdtStyleDao().GetStyleItems(group->Id) : StyleAttrList();
    filling_ = true;
    items_->clear();
    for (const StyleAttrInfo& value : values_)
        items_->addItem(value.ItemName);
    // A row is only selected when there are values; otherwise the current row stays -1 and
    // ItemChosen clears the name box.
    if (!values_.isEmpty())
        items_->setCurrentRow(row >= 0 && row < values_.size() ? row : 0);
    filling_ = false;
    ItemChosen(items_->currentRow());
}

void TStyleEditFrm::GroupChosen(int row) {
    if (filling_)
        return;
    const StyleInfo* group = SelectedGroup();
    // A row that is no longer current is a stale notification and is ignored.
    if (!group || row != groups_->currentRow())
        return;
    groupName_->setText(group->StyleName);
    // Choosing a group selects its first value.
    FillItems(0);
}

void TStyleEditFrm::ItemChosen(int) {
    if (filling_)
        return;
    const StyleAttrInfo* value = SelectedItem();
    itemName_->setText(value ? value->ItemName : QString());
}

void TStyleEditFrm::AddGroup() {
    // The same trimmed name is given to the editor and searched for below; the last group with
    // that name wins, and if none matches the current row stays.
    const QString name = newGroup_->text().trimmed();
    if (!Done(editor_.AddGroup(name)))
        return;
    newGroup_->clear();
    // The new group is selected, so the next value goes into it.
    const StyleListPtr styles = CommonInfo::Instance().GetAllStyles();
    int row = groups_->currentRow();
    for (int i = 0; i < styles->size(); ++i)
        if (styles->at(i).StyleName == name)
            row = i;
    FillGroups(row);
}

void TStyleEditFrm::RenameGroup() {
    const StyleInfo* group = SelectedGroup();
    if (!group || !Done(editor_.RenameGroup(group->Id, groupName_->text())))
        return;
    // Keeps the same row selected after the rename.
    FillGroups(groups_->currentRow());
}

void TStyleEditFrm::DeleteGroup() {
    const StyleInfo* group = SelectedGroup();
    if (!group || !Done(editor_.DeleteGroup(group->Id)))
        return;
    // After a deletion the first group is selected.
    FillGroups(0);
}

void TStyleEditFrm::AddItem() {
    const StyleInfo* group = SelectedGroup();
    if (!group || !Done(editor_.AddItem(group->Id, newItem_->text())))
        return;
    newItem_->clear();
    // Reselects the row that was current before the add, not necessarily the new value.
    FillItems(items_->currentRow());
}

void TStyleEditFrm::RenameItem() {
    const StyleInfo* group = SelectedGroup();
    const StyleAttrInfo* value = SelectedItem();
    if (!group || !value || !Done(editor_.RenameItem(group->Id, value->Id, itemName_->text())))
        return;
    FillItems(items_->currentRow());
}

void TStyleEditFrm::DeleteItem() {
    const StyleAttrInfo* value = SelectedItem();
    if (!value || !Done(editor_.DeleteItem(value->Id)))
        return;
    // After a deletion the first value is selected.
    FillItems(0);
}
