#include "staff/TEmployeeEditFrm.h"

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

constexpr int IdColumn = 9;
const QString DeleteTitle = QStringLiteral("确认删除");

} // namespace

TEmployeeEditFrm::TEmployeeEditFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("员工信息维护"));
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Add, tr("增加"), [this] { AddClicked(); });
    toolbar_->Add(ToolKind::Change, tr("修改"), [this] { ChangeClicked(); });
    toolbar_->Add(ToolKind::Delete, tr("删除"), [this] { DeleteClicked(); });
    toolbar_->Add(ToolKind::Export, tr("导出"), [this] { ExportClicked(); });
    toolbar_->AddStretch();
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });

    grid_ = new QueryGrid(this);
    const QList<int> widths = {100, 80, 120, 120, 90, 90, 100, 70, 150};
    grid_->SetGridTitles(
        {QStringLiteral("客服名称:"), QStringLiteral("客服类型:"), QStringLiteral("电子邮箱:"),
         QStringLiteral("MSN号:"), QStringLiteral("QQ号:"), QStringLiteral("旺旺号:"),
         QStringLiteral("手机号:"), QStringLiteral("底薪:"), QStringLiteral("备注:")},
        widths);
    grid_->SetHiddenColumns({IdColumn});
    grid_->SetDisplayFormat(7, QStringLiteral("0.00"));
    grid_->installEventFilter(this);
    connect(grid_, &QueryGrid::doubleClicked, this,
            [this] { Dialogs::Guard([this] { ChangeClicked(); }); });
    LayoutGridForm(toolbar_, grid_, this);
    int width = 40;
    for (int column : widths)
        width += column;
    resize(width, 480);
}

void TEmployeeEditFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Dialogs::Guard([this] { Refresh(); });
    QDialog::showEvent(event);
}

bool TEmployeeEditFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Dialogs::Guard([this] { ChangeClicked(); });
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
    const qint64 id = CurrentId();
    grid_->Close();
    grid_->Open(EmployeeDao::GetEmployeeQrySql());
    SelectId(id);
}

qint64 TEmployeeEditFrm::CurrentId() const {
    const QSqlRecord row = grid_->CurrentRecord();
    return row.isEmpty() ? -1 : row.value(IdColumn).toLongLong();
}

void TEmployeeEditFrm::SelectId(qint64 id) {
    const QueryGridModel* model = grid_->GridModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->record(row).value(IdColumn).toLongLong() == id) {
            grid_->selectRow(row);
            return;
        }
    }
    if (model->rowCount() > 0)
        grid_->selectRow(0);
}

void TEmployeeEditFrm::AddClicked() {
    auto* dialog = AppForms::Instance().Reach<TEmployeeInfoEditFrm>();
    if (!dialog)
        return;
    const int result = dialog->ShowEmployeeEdit();
    Refresh();
    if (result == QDialog::Accepted)
        SelectId(dialog->SavedId());
    grid_->setFocus();
}

void TEmployeeEditFrm::ChangeClicked() {
    const QSqlRecord row = grid_->CurrentRecord();
    if (row.isEmpty()) {
        Dialogs::Warn(QStringLiteral("请先选择要修改的客服!"));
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
        Dialogs::Warn(QStringLiteral("请先选择要删除的客服!"));
        return;
    }
    Dialogs& dialogs = Dialogs::Current();
    if (!dialogs.Question(DeleteTitle, QStringLiteral("确认删除此供客服信息吗？")))
        return;
    EmployeeDao dao;
    if (dao.HasEmployeeRecords(id) &&
        !dialogs.Question(DeleteTitle, QStringLiteral("该员工有考勤或销售记录,确定删除吗?")))
        return;
    if (SysDao().GetSysUserIdOf(id) != -1 &&
        !dialogs.Question(DeleteTitle, QStringLiteral("此客服已分配系统使用权限,确认删除此客服"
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
