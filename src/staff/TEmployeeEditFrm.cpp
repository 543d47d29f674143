/*
 * Shows employees in a query grid with toolbar pictures for add, change, delete, export and close.
 * Refresh reopens the grid from EmployeeDao's query and keeps the selection on the same Id,
 * falling back to the first row. It runs on each show made by the program and after every add,
 * change or deletion. Editing goes through the TEmployeeInfoEditFrm reached through AppForms.
 * Enter or Delete on the grid act like the matching pictures.
 */
#include "staff/TEmployeeEditFrm.h"

#include "core/messages/Messages.h"
#include "core/settings/CommonInfo.h"
#include "dao/EmployeeDao.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/ExportGrid.h"
#include "shell/FormLayouts.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/Toolbar.h"
#include "staff/TEmployeeInfoEditFrm.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace {

const QString IdField = QStringLiteral("Id");

} // namespace

TEmployeeEditFrm::TEmployeeEditFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("员工信息维护"));
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Add, tr("增加"), [this] { AddClicked(); });
    toolbar_->Add(ToolKind::Change, tr("修改"), [this] { ChangeClicked(); });
    toolbar_->Add(ToolKind::Delete, tr("删除"), [this] { DeleteClicked(); });
    toolbar_->Add(ToolKind::Export, tr("导出"), [this] { ExportClicked(); });
    // The stretch puts Close at the far right, apart from the editing pictures.
    toolbar_->AddStretch();
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });

    grid_ = new QueryGrid(this);
    const auto text = [](const char* field, const QString& title, int width) {
        return ListingColumn{QString::fromLatin1(field), title, width, ColumnFormat::Plain, {}};
    };
    const QList<ListingColumn> columns = {
        text("EmployeeName", tr("客服名称:"), 100),
        text("EmployeeType", tr("客服类型:"), 80),
        text("EMail", tr("电子邮箱:"), 120),
        text("MSN", tr("MSN号:"), 120),
        text("QQ", tr("QQ号:"), 90),
        text("WangWang", tr("旺旺号:"), 90),
        text("Phone", tr("手机号:"), 100),
        {QStringLiteral("Salary"), tr("底薪:"), 70, ColumnFormat::TwoDecimals, {}},
        text("Rem", tr("备注:"), 150)};
    grid_->SetColumns(columns);
    grid_->installEventFilter(this);
    connect(grid_, &QueryGrid::doubleClicked, this,
            [this] { Dialogs::Guard([this] { ChangeClicked(); }); });
    LayoutGridForm(toolbar_, grid_, this);
    // 40 plus the column widths: 40 + 920 = 960 pixels wide.
    int width = 40;
    for (const ListingColumn& column : columns)
        width += column.Width;
    resize(width, 480);
}

void TEmployeeEditFrm::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, such as restoring a minimised window; only a
    // show by the program requeries.
    if (!event->spontaneous())
        Dialogs::Guard([this] { Refresh(); });
    QDialog::showEvent(event);
}

bool TEmployeeEditFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad Enter carries KeypadModifier, so it counts as a plain Enter. A key with any other
        // modifier goes on to the grid.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Dialogs::Guard([this] { ChangeClicked(); });
                // Returning true consumes the key, so the grid does not also handle it.
                return true;
            }
            if (key->key() == Qt::Key_Delete) {
                Dialogs::Guard([this] { DeleteClicked(); });
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TEmployeeEditFrm::Refresh() {
    // Read before the grid is closed and reopened, so the same employee can be selected again
    // afterwards.
    const qint64 id = CurrentId();
    grid_->Close();
    grid_->Open(EmployeeDao::GetEmployeeQrySql());
    SelectId(id);
}

qint64 TEmployeeEditFrm::CurrentId() const {
    const QSqlRecord row = grid_->CurrentRecord();
    // -1 stands for no current row, which SelectId then treats as an Id not found.
    return row.isEmpty() ? -1 : row.value(IdField).toLongLong();
}

void TEmployeeEditFrm::SelectId(qint64 id) {
    const QueryGridModel* model = grid_->GridModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->record(row).value(IdField).toLongLong() == id) {
            grid_->selectRow(row);
            return;
        }
    }
    // An Id no longer listed, or -1, selects the first row; an empty grid selects nothing.
    if (model->rowCount() > 0)
        grid_->selectRow(0);
}

void TEmployeeEditFrm::AddClicked() {
    auto* dialog = AppForms::Instance().Reach<TEmployeeInfoEditFrm>();
    if (!dialog)
        return;
    const int result = dialog->ShowEmployeeEdit();
    // Refreshes whether or not the dialog was accepted; only an accepted save moves the selection
    // to the saved Id.
    Refresh();
    if (result == QDialog::Accepted)
        SelectId(dialog->SavedId());
    grid_->setFocus();
}

void TEmployeeEditFrm::ChangeClicked() {
    const QSqlRecord row = grid_->CurrentRecord();
    if (row.isEmpty()) {
        Dialogs::Warn(tr("请先选择要修改的客服!"));
        return;
    }
    auto* dialog = AppForms::Instance().Reach<TEmployeeInfoEditFrm>();
    if (!dialog)
        return;
    dialog->ShowEmployeeEdit(row);
    Refresh();
    grid_->setFocus();
}

void TEmployeeEditFrm::DeleteClicked() {
    const qint64 id = CurrentId();
    if (id == -1) {
        Dialogs::Warn(tr("请先选择要删除的客服!"));
        return;
    }
    Dialogs& dialogs = Dialogs::Current();
    // Up to three questions in order: deleting at all, existing attendance or sales, an assigned
    // login. Any no leaves everything as it was.
    if (!dialogs.Question(Messages::ConfirmDeleteTitle(), tr("确认删除此供客服信息吗？")))
        return;
    EmployeeDao dao;
    if (dao.HasEmployeeRecords(id) &&
        !dialogs.Question(Messages::ConfirmDeleteTitle(), tr("该员工有考勤或销售记录,确定删除吗?")))
        return;
    // A system user id other than -1 means the employee has a login, and this question also names
    // its removal.
    if (SysDao().GetSysUserIdOf(id) != -1 &&
        !dialogs.Question(Messages::ConfirmDeleteTitle(),
                          tr("此客服已分配系统使用权限,确认删除此客服"
                             "并删除此客服权限和登录信息吗？")))
        return;
    dao.DeleteEmployee(id);
    // The cached user list may hold the login just removed.
    CommonInfo::Instance().ClearSysUsers();
    Refresh();
}

void TEmployeeEditFrm::ExportClicked() {
    ExportGrid(this, grid_);
}
