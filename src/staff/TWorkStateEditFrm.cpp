/*
 * Sets one employee's attendance state for one day. Each programmatic show refills the employee
 * list from EmployeeDao, keeping the earlier choice while that employee still exists. It also
 * reloads the state codes and resets the date to today. OK checks both choices and writes through
 * EmployeeDao::SetWorkState.
 */
#include "staff/TWorkStateEditFrm.h"

#include "core/messages/Messages.h"
#include "dao/EmployeeDao.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/FormLook.h"
#include "shell/TMyButton1.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

TWorkStateEditFrm::TWorkStateEditFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("考勤状态修改"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(12);
    layout->addWidget(FormLook::Header(tr("考勤状态修改"), this));

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    employee_ = new QComboBox(this);
    date_ = new QDateEdit(this);
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    state_ = new QComboBox(this);
    // One minimum width for all three inputs so the form's column lines up.
    for (QWidget* input : {static_cast<QWidget*>(employee_), static_cast<QWidget*>(date_),
                           static_cast<QWidget*>(state_)})
        input->setMinimumWidth(180);
    form->addRow(tr("客服名称："), employee_);
    form->addRow(tr("考勤日期："), date_);
    form->addRow(tr("考勤状态："), state_);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new TMyButton1(0, this, tr("确定"), [this] { OkClicked(); });
    ok->SetDefault(true);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setTabOrder(employee_, date_);
    setTabOrder(date_, state_);
    setTabOrder(state_, ok);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TWorkStateEditFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        Dialogs::Guard([this] {
            // Read before clearing, so a reopened dialog keeps the employee chosen last time.
            const qint64 chosen = ComboId(employee_);
            employee_->clear();
            for (const EmployeeInfo& info : EmployeeDao().GetEmployeeList())
                employee_->addItem(info.EmployeeName, info.Id);
            // When that employee is gone, the first one is taken, or none when the list is empty.
            if (!SelectComboId(employee_, chosen))
                employee_->setCurrentIndex(employee_->count() > 0 ? 0 : -1);
            FillCodeCombo(state_, QStringLiteral("WorkState"), false);
            // The date is reset on every open rather than kept like the employee.
            date_->setDate(QDate::currentDate());
            employee_->setFocus();
        });
    }
    QDialog::showEvent(event);
}

void TWorkStateEditFrm::OkClicked() {
    // ComboId gives -1 when nothing is chosen. The employee is checked first, so with both missing
    // only the employee warning shows.
    const qint64 employee = ComboId(employee_);
    const qint64 state = ComboId(state_);
    if (employee == -1) {
        Dialogs::Warn(tr("请先选择客服!"));
        return;
    }
    if (state == -1) {
        Dialogs::Warn(tr("请先选择考勤状态!"));
        return;
    }
    EmployeeDao().SetWorkState(employee, date_->date(), static_cast<int>(state));
    Dialogs::Info(Messages::Saved());
}
