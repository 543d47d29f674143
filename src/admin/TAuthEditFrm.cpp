/*
 * Edits the authority groups. The left side holds one check box per permission code, and the right
 * side holds the group list, a name box and the group buttons. list_ keeps all groups and their
 * unsaved changes, and the lines of groups_ sit at the same indexes, so the current row indexes
 * list_. loading_ is set around every change the code makes to groups_, so currentRowChanged and
 * the other handlers ignore it. SaveGroups writes through list_.Save, and done() saves before the
 * dialog closes.
 */
#include "admin/TAuthEditFrm.h"

#include "admin/TAuthNewFrm.h"
#include "core/messages/Messages.h"
#include "dao/DbError.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/FormLook.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The background of the permission area while its boxes take no clicks.
const QColor InactiveArea(0xD7, 0xE4, 0xF2);

// setColor without a group changes the role in every colour group. The two disabled-group colours
// then override it for locked widgets.
void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    // Read-only texts stay readable on the tinted backgrounds.
    colours.setColor(QPalette::Disabled, QPalette::Text, QColor(0x1A, 0x3A, 0x6E));
    colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x3A, 0x4A, 0x62));
    widget->setPalette(colours);
}

} // namespace

TAuthEditFrm::TAuthEditFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("系统权限组管理"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Save, tr("保存"), [this] { SaveGroups(); });
    toolbar_->Add(ToolKind::SaveClose, tr("保存并关闭"), [this] {
        SaveGroups();
        close();
    });
    layout->addWidget(toolbar_);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->setSpacing(14);
    layout->addLayout(body, 1);

    // Left: the permissions.
    auto* left = new QVBoxLayout;
    left->addWidget(FormLook::Header(tr("权限列表"), this));
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    hint_->setStyleSheet(QStringLiteral("QLabel { color: #B22222; }"));
    // Keeps its line while hidden: the boxes do not jump when editing starts.
    QSizePolicy keep = hint_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    hint_->setSizePolicy(keep);
    left->addWidget(hint_);
    area_ = new QWidget;
    area_->setAutoFillBackground(true);
    auto* boxes = new QVBoxLayout(area_);
    boxes->setContentsMargins(10, 8, 10, 8);
    boxes->setSpacing(2);
    SysDao dao;
    // Boxes are made in the order the codes come back. A box's index in boxes_ is the permission
    // number that Permissions returns and PermissionString takes.
    for (const CodeInfo& code : dao.GetCodes(QStringLiteral("AuthType"))) {
        auto* box = new QCheckBox(code.FullName, area_);
        connect(box, &QCheckBox::clicked, this, &TAuthEditFrm::PermissionClicked);
        boxes->addWidget(box);
        boxes_.append(box);
    }
    boxes->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(area_);
    scroll->setWidgetResizable(true);
    // The scroll area is at least as wide as the boxes want plus 24 pixels.
    scroll->setMinimumWidth(area_->sizeHint().width() + 24);
    scroll->setMinimumHeight(420);
    left->addWidget(scroll, 1);
    body->addLayout(left, 3);

    // Right: the groups and the operations.
    auto* right = new QVBoxLayout;
    right->addWidget(FormLook::Header(tr("权限组列表"), this));
    groups_ = new QListWidget(this);
    groups_->setMinimumWidth(200);
    right->addWidget(groups_, 1);
    right->addWidget(FormLook::Header(tr("基本操作"), this));
    auto* add = new TMyButton1(0, this, tr("新增自定义权限组"), [this] { NewGroup(); });
    auto* change = new TMyButton1(0, this, tr("修改自定义权限组"), [this] { ChangeGroup(); });
    name_ = new QLineEdit(this);
    name_->setAutoFillBackground(true);
    auto* remove = new TMyButton1(0, this, tr("删除自定义权限组"), [this] { DeleteGroup(); });
    for (QWidget* widget : {static_cast<QWidget*>(add), static_cast<QWidget*>(change),
                            static_cast<QWidget*>(name_), static_cast<QWidget*>(remove)})
        right->addWidget(widget);
    body->addLayout(right, 2);
    connect(name_, &QLineEdit::textEdited, this, &TAuthEditFrm::NameEdited);
    // Row changes made by the code, or to -1 when the list empties, do not select a group.
    connect(groups_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!loading_ && row >= 0)
            SelectGroup(row);
    });
    setTabOrder(groups_, add);
    setTabOrder(add, change);
    setTabOrder(change, name_);
    setTabOrder(name_, remove);

    // While loading_ is set, the lines added here are not handled as user selections.
    loading_ = true;
    list_.Load(dao);
    for (int i = 0; i < list_.Count(); ++i)
        groups_->addItem(list_.At(i).AuthGroupName);
    loading_ = false;
    // The first group is shown read-only. With no groups, the boxes are only locked.
    if (list_.Count() > 0)
        SelectGroup(0);
    else
        SetEditing(false);
    resize(640, 560);
}

int TAuthEditFrm::Current() const {
    return groups_->currentRow();
}

// Shows a group read-only, with its boxes locked, the name box locked and the hint up. loading_
// stops setCurrentRow from re-entering here through the row signal.
void TAuthEditFrm::SelectGroup(int index) {
    loading_ = true;
    groups_->setCurrentRow(index);
    ShowPermissions(index);
    SetNameBoxEditable(false);
    SetEditing(false);
    name_->setText(list_.At(index).AuthGroupName);
    loading_ = false;
}

void TAuthEditFrm::ShowPermissions(int index) {
    for (QCheckBox* box : boxes_)
        box->setChecked(false);
    // Stored numbers outside the range of boxes are skipped.
    for (int n : AuthGroupList::Permissions(list_.At(index).AuthString))
        if (n >= 0 && n < boxes_.size())
            boxes_[n]->setChecked(true);
}

void TAuthEditFrm::SetEditing(bool on) {
    editing_ = on;
    Paint(area_, QPalette::Window, on ? QColor(Qt::white) : InactiveArea);
    for (QCheckBox* box : boxes_)
        box->setEnabled(on);
    const int index = Current();
    // Hidden, the hint keeps its last text and so its height.
    hint_->setVisible(!on && index >= 0);
    // While editing, or with no group, the hint text is left as it was.
    if (on || index < 0)
        return;
    hint_->setText(list_.At(index).IsBuiltIn() ? tr("系统权限组只能查看，不能修改。")
                                               : tr("请先点击“修改自定义权限组”，再勾选权限。"));
}

void TAuthEditFrm::SetNameBoxEditable(bool on) {
    Paint(name_, QPalette::Base, on ? QColor(Qt::white) : FormLook::SkyBlue());
    name_->setEnabled(on);
}

// Rebuilds the whole permission string from every ticked box. Ticking boxes 0 and 3 stores
// PermissionString({0, 3}) in list_ until the next save.
void TAuthEditFrm::PermissionClicked() {
    const int index = Current();
    if (loading_ || index < 0)
        return;
    QList<int> ticked;
    for (int n = 0; n < boxes_.size(); ++n)
        if (boxes_[n]->isChecked())
            ticked << n;
    list_.SetPermissions(index, AuthGroupList::PermissionString(ticked));
}

void TAuthEditFrm::NameEdited(const QString& text) {
    const int index = Current();
    // The list line takes the new text only when list_ accepts the rename.
    if (index < 0 || !list_.Rename(index, text))
        return;
    groups_->item(index)->setText(text);
}

void TAuthEditFrm::NewGroup() {
    auto* names = AppForms::Instance().Reach<TAuthNewFrm>();
    if (!names)
        return;
    Dialogs::Current().ShowModal(names);
    // Name() is read however the prompt closed. Text that is empty after trimming adds no group.
    const QString name = names->Name().trimmed();
    if (name.isEmpty())
        return;
    // The new line is appended to groups_ and given the index AddNew returned, which keeps both
    // lists at the same indexes.
    const int index = list_.AddNew(name);
    loading_ = true;
    groups_->addItem(name);
    groups_->setCurrentRow(index);
    ShowPermissions(index);
    name_->setText(name);
    loading_ = false;
    // Made to be filled in: its boxes and name take edits at once.
    SetEditing(true);
    SetNameBoxEditable(true);
}

void TAuthEditFrm::ChangeGroup() {
    const int index = Current();
    if (index < 0)
        return;
    if (list_.At(index).IsBuiltIn()) {
        Dialogs::Warn(tr("系统权限组不能被修改!"));
        return;
    }
    // Only a user-made group gets here. Its boxes and name box are unlocked and the name box takes
    // focus.
    SetEditing(true);
    SetNameBoxEditable(true);
    name_->setFocus();
}

void TAuthEditFrm::DeleteGroup() {
    const int index = Current();
    if (index < 0)
        return;
    if (list_.At(index).IsBuiltIn()) {
        Dialogs::Warn(tr("系统权限组不能被删除!"));
        return;
    }
    if (!Dialogs::Current().Question(Messages::ConfirmDeleteTitle(), tr("确认删除此权限组吗？")))
        return;
    SysDao dao;
    try {
        // Remove is passed dao. If it throws a DbError with code 0, the group and its line both
        // stay.
        list_.Remove(dao, index);
    } catch (const DbError& e) {
        // Any code other than 0 is rethrown to the caller.
        if (e.Code() != 0)
            throw;
        Dialogs::Warn(e.Text()); // the data layer's refusal, e.g. a group still in use
        return;
    }
    loading_ = true;
    // Removing the current line moves the current row, and loading_ keeps that from being handled
    // as a selection.
    delete groups_->takeItem(index);
    loading_ = false;
    if (list_.Count() > 0)
        SelectGroup(0);
}

void TAuthEditFrm::SaveGroups() {
    SysDao dao;
    // Each refused group's message is shown on its own. The success note appears only when
    // something was written.
    const AuthGroupList::SaveResult result = list_.Save(dao);
    for (const QString& refused : result.Refused)
        Dialogs::Warn(refused);
    if (result.AnyWritten)
        Dialogs::Info(tr("操作信息已保存!"));
}

void TAuthEditFrm::done(int result) {
    // Closing the editor saves pending changes without asking.
    Dialogs::Guard([this] { SaveGroups(); });
    QDialog::done(result);
}
