/*
 * Edits the commission method and its two values in one dialog. Each programmatic show reloads the
 * stored settings into the combo and boxes and keeps a copy in seen_. OK validates the input,
 * saves against seen_ and re-reads it, so a second save from the same open dialog is compared with
 * what was just written. MethodChanged keeps only the box of the chosen method enabled.
 */
#include "staff/TSalarySettingFrm.h"

#include "core/entry/EntryValues.h"
#include "core/messages/Messages.h"
#include "dao/Commission.h"
#include "dao/SysDao.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/FormLook.h"
#include "shell/KeyFilterValidator.h"
#include "shell/TMyButton1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include <QCoreApplication>
#include <optional>

namespace {

// The number in the box (empty reads as 0); none with a message when it is
// not a number or negative.
std::optional<double> Read(const QLineEdit* box, const QString& name) {
    // Example: "" reads as 0 and "12.5" as 12.5. "-1" or unparsable text warns with the field's
    // name and yields none.
    const QString text = box->text().trimmed();
    const std::optional<double> value = text.isEmpty() ? 0.0 : ParseAmount(text);
    if (!value || *value < 0) {
        Dialogs::Warn(
            QCoreApplication::translate("TSalarySettingFrm", "%1应为不小于0的数字,请重新输入!")
                .arg(name));
        return std::nullopt;
    }
    return value;
}

} // namespace

TSalarySettingFrm::TSalarySettingFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("客服提成设置"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(12);
    layout->addWidget(FormLook::Header(tr("客服提成设置"), this));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    method_ = new QComboBox(this);
    rate_ = new QLineEdit(this);
    amount_ = new QLineEdit(this);
    SetKeyFilter(rate_, KeyFilter::Number);
    SetKeyFilter(amount_, KeyFilter::Number);
    method_->setMinimumWidth(160);
    grid->addWidget(new QLabel(tr("员工工资提成方式："), this), 0, 0);
    grid->addWidget(method_, 0, 1);
    grid->addWidget(new QLabel(tr("员工工资按销售额提成比率："), this), 1, 0);
    grid->addWidget(rate_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    grid->addWidget(new QLabel(tr("员工工资按件提成金额："), this), 2, 0);
    grid->addWidget(amount_, 2, 1);
    grid->addWidget(new QLabel(tr("元"), this), 2, 2);
    layout->addLayout(grid);
    // Connected once the boxes exist, since MethodChanged enables and disables them.
    connect(method_, &QComboBox::currentIndexChanged, this, [this] { MethodChanged(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new TMyButton1(0, this, tr("确定"), [this] { OkClicked(); });
    ok->SetDefault(true);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setTabOrder(method_, rate_);
    setTabOrder(rate_, amount_);
    setTabOrder(amount_, ok);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSalarySettingFrm::showEvent(QShowEvent* event) {
    // Only a show the code asks for reloads the settings; a window-system show, such as restoring
    // from minimised, keeps the user's edits.
    if (!event->spontaneous()) {
        Dialogs::Guard([this] {
            // Filled before the selection so SelectComboId can find the stored method's id.
            FillCodeCombo(method_, QStringLiteral("SalaryAddType"), false);
            const EmployeeSettingInfo settings = SysDao().GetSalarySetting();
            seen_ = settings;
            SelectComboId(method_, settings.SalaryAddType);
            rate_->setText(GeneralText(settings.SalaryAddRate));
            amount_->setText(GeneralText(settings.SalaryAddAmount));
            // Called directly because the selection may leave the index unchanged, and then no
            // change signal fires.
            MethodChanged();
            method_->setFocus();
        });
    }
    QDialog::showEvent(event);
}

void TSalarySettingFrm::MethodChanged() {
    // A method matching neither constant disables both boxes.
    const QString method = ComboShortName(method_);
    rate_->setEnabled(method == Commission::BySellAmount);
    amount_->setEnabled(method == Commission::ByPdtCount);
}

void TSalarySettingFrm::OkClicked() {
    const qint64 method = ComboId(method_);
    if (method == -1) {
        Dialogs::Warn(tr("请先选择提成方式!"));
        return;
    }
    // Both boxes are checked whatever the method, so bad text in a disabled box still blocks the
    // save.
    const std::optional<double> rate = Read(rate_, tr("提成比率"));
    if (!rate)
        return;
    const std::optional<double> amount = Read(amount_, tr("按件提成金额"));
    if (!amount)
        return;
    EmployeeSettingInfo settings;
    // The combo id is narrowed to the int the settings hold.
    settings.SalaryAddType = static_cast<int>(method);
    settings.SalaryAddRate = *rate;
    settings.SalaryAddAmount = *amount;
    SysDao dao;
    dao.SetSalarySetting(settings, seen_);
    seen_ = dao.GetSalarySetting();
    Dialogs::Info(Messages::Saved());
}
