/*
 * Shows the staff logins from SysDao::EmployeeAuthSql in a grid, with toolbar, double-click and
 * key shortcuts to edit or delete the current row. Every show made by the program and every edit
 * or delete reopens the query, keeping the selected row's position where it still exists. Editing
 * hands the record to the shared TEmployeeAuthEditFrm. Deleting asks LoginRules, then the user,
 * and then removes the login and clears CommonInfo's system users.
 */
#include "admin/TEmployeeAuthQryFrm.h"

#include "admin/EmployeeAuthRow.h"
#include "admin/TEmployeeAuthEditFrm.h"
#include "core/admin/LoginRules.h"
#include "core/messages/Messages.h"
#include "core/settings/CommonInfo.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/FormLayouts.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/Toolbar.h"

#include <QKeyEvent>
#include <QShowEvent>

TEmployeeAuthQryFrm::TEmployeeAuthQryFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("客服权限维护"));
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Change, tr("修改"), [this] { EditClicked(); });
    toolbar_->Add(ToolKind::Delete, tr("删除"), [this] { DeleteClicked(); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
    grid_ = new QueryGrid(this);
    grid_->SetColumns(
        {{QStringLiteral("EmployeeName"), tr("客服名称"), 100, ColumnFormat::Plain, {}},
         {QStringLiteral("AuthGroupName"), tr("所属权限组名称"), 150, ColumnFormat::Plain, {}},
         {QStringLiteral("LoginName"), tr("系统登录名称"), 150, ColumnFormat::Plain, {}}});
    // Watching the grid lets eventFilter take Enter and Delete before the grid does.
    grid_->installEventFilter(this);
    connect(grid_, &QueryGrid::doubleClicked, this,
            [this] { Dialogs::Guard([this] { EditClicked(); }); });
    LayoutGridForm(toolbar_, grid_, this);
    resize(560, 460);
}

void TEmployeeAuthQryFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Dialogs::Guard([this] { Refresh(); });
    QDialog::showEvent(event);
}

bool TEmployeeAuthQryFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and the keypad Enter edit. Returning true keeps the grid from
        // also handling the key.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Dialogs::Guard([this] { EditClicked(); });
            return true;
        }
        if (key == Qt::Key_Delete) {
            Dialogs::Guard([this] { DeleteClicked(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TEmployeeAuthQryFrm::Refresh() {
    // The row is taken before Close and is 0 when none is current. After reopening it is clamped,
    // so row 5 with 4 rows selects row 3.
    const int row = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
    grid_->Close();
    grid_->Open(SysDao::EmployeeAuthSql());
    if (grid_->RowCount() > 0)
        grid_->selectRow(std::min(row, grid_->RowCount() - 1));
}

void TEmployeeAuthQryFrm::EditClicked() {
    const QSqlRecord row = grid_->CurrentRecord();
    if (row.isEmpty())
        return;
    auto* editor = AppForms::Instance().Reach<TEmployeeAuthEditFrm>();
    if (!editor)
        return;
    editor->SetGridRow(row);
    Dialogs::Current().ShowModal(editor);
    // The grid is reread however the editor closed.
    Refresh();
}

void TEmployeeAuthQryFrm::DeleteClicked() {
    const QSqlRecord row = grid_->CurrentRecord();
    if (row.isEmpty())
        return;
    // This is the same conversion the editor uses, so missing ids read -1 in the checks that
    // follow.
    const EmployeeAuthInfo info = EmployeeAuthRow(row);
    // The refusal is judged from the row and the current login alone, without reading the
    // database.
    const QString refused =
        LoginRules::EmployeeLoginDeleteError(info, CommonInfo::Instance().Login());
    if (!refused.isEmpty()) {
        Dialogs::Warn(refused);
        return;
    }
    if (!Dialogs::Current().Question(Messages::ConfirmDeleteTitle(),
                                     tr("确认删除此客服使用系统权限吗？")))
        return;
    SysDao().DeleteEmployeeLogin(info);
    CommonInfo::Instance().ClearSysUsers();
    Refresh();
}
