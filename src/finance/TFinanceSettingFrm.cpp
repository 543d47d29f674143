/*
 * Edits three books-wide settings in one dialog: the opening cash amount and its date, the month
 * through which the books are closed, and whether stock may go negative. Each non-spontaneous show
 * reloads everything through ShowSettings. Each of the four write buttons writes through a fresh
 * BooksDao with the logged-in user id, then calls ShowSettings again, so after a successful write
 * the dialog shows the stored state. The opening cash seen at the last load is kept and passed
 * back when the cash is saved.
 */
#include "finance/TFinanceSettingFrm.h"

#include "core/entry/EntryValues.h"
#include "core/settings/CommonInfo.h"
#include "dao/BooksDao.h"
#include "dao/Money.h"
#include "shell/Dialogs.h"
#include "shell/FormLook.h"
#include "shell/KeyFilterValidator.h"
#include "shell/TMyButton1.h"
#include "shell/YearList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The date edit's least date stands for "no date": the books' beginning.
const QDate NoDate(1900, 1, 1);

// Wrapped grey explanation placed under each group.
QLabel* Note(const QString& text, QWidget* parent) {
    auto* note = new QLabel(text, parent);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("QLabel { color: #555555; }"));
    return note;
}

// User id passed to each BooksDao write.
qint64 LoggedInUser() {
    return CommonInfo::Instance().Login().UserId;
}

} // namespace

TFinanceSettingFrm::TFinanceSettingFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("财务设置"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(12);
    layout->addWidget(FormLook::Header(tr("财务设置"), this));

    auto* cashBox = new QGroupBox(tr("期初现金"), this);
    auto* cashGrid = new QGridLayout(cashBox);
    cashGrid->setHorizontalSpacing(8);
    cashGrid->setVerticalSpacing(8);
    cash_ = new QLineEdit(cashBox);
    SetKeyFilter(cash_, KeyFilter::Number);
    cashDate_ = new QDateEdit(cashBox);
    cashDate_->setCalendarPopup(true);
    cashDate_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    cashDate_->setMinimumDate(NoDate);
    // With NoDate as the minimum, the edit shows "账簿开始" instead of that date whenever it is
    // chosen.
    cashDate_->setSpecialValueText(tr("账簿开始"));
    auto* saveCash = new TMyButton1(0, cashBox, tr("保存期初现金"), [this] { SaveCashClicked(); });
    auto* cashLabel = new QLabel(tr("期初现金："), cashBox);
    cashLabel->setBuddy(cash_);
    auto* dateLabel = new QLabel(tr("期初日期："), cashBox);
    dateLabel->setBuddy(cashDate_);
    cashGrid->addWidget(cashLabel, 0, 0);
    cashGrid->addWidget(cash_, 0, 1);
    cashGrid->addWidget(new QLabel(tr("元"), cashBox), 0, 2);
    cashGrid->addWidget(dateLabel, 1, 0);
    cashGrid->addWidget(cashDate_, 1, 1);
    cashGrid->addWidget(saveCash, 1, 3);
    cashGrid->addWidget(Note(tr("资产负债表的“总净收入”是月末的现金余额：期初现金加上"
                                "到该月末为止的全部收款减付款。期初日期为期初现金"
                                "所在的那一天；选“账簿开始”表示第一笔记录之前。"),
                             cashBox),
                        2, 0, 1, 4);
    cashGrid->setColumnStretch(1, 1);
    layout->addWidget(cashBox);

    auto* closeBox = new QGroupBox(tr("结账"), this);
    auto* closeGrid = new QGridLayout(closeBox);
    closeGrid->setHorizontalSpacing(8);
    closeGrid->setVerticalSpacing(8);
    closed_ = new QLabel(closeBox);
    year_ = new QComboBox(closeBox);
    month_ = new QComboBox(closeBox);
    // The item data is the month number, but ChosenMonth and ShowSettings use the row index, which
    // matches because rows are added in order from 1 to 12.
    for (int month = 1; month <= 12; ++month)
        month_->addItem(tr("%1月").arg(month), month);
    auto* close = new TMyButton1(0, closeBox, tr("结账"), [this] { CloseClicked(); });
    auto* reopen = new TMyButton1(0, closeBox, tr("反结账"), [this] { ReopenClicked(); });
    auto* monthLabel = new QLabel(tr("月份："), closeBox);
    monthLabel->setBuddy(year_);
    closeGrid->addWidget(new QLabel(tr("已结账至："), closeBox), 0, 0);
    closeGrid->addWidget(closed_, 0, 1, 1, 2);
    closeGrid->addWidget(monthLabel, 1, 0);
    closeGrid->addWidget(year_, 1, 1);
    closeGrid->addWidget(month_, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(close);
    buttons->addWidget(reopen);
    closeGrid->addLayout(buttons, 1, 3);
    closeGrid->addWidget(Note(tr("结账：所选月份及以前各月的销售、采购、退货、库存损耗、调入调出、"
                                 "库存修改和收支都不能再录入或更改。反结账：重新开放所选月份及以后"
                                 "各月。结账和反结账都记入操作日志。"),
                              closeBox),
                         2, 0, 1, 4);
    closeGrid->setColumnStretch(1, 1);
    layout->addWidget(closeBox);

    auto* stockBox = new QGroupBox(tr("库存"), this);
    auto* stockGrid = new QGridLayout(stockBox);
    negative_ = new QCheckBox(tr("允许负库存"), stockBox);
    auto* saveStock =
        new TMyButton1(0, stockBox, tr("保存库存设置"), [this] { SaveStockClicked(); });
    stockGrid->addWidget(negative_, 0, 0);
    stockGrid->addWidget(saveStock, 0, 2);
    stockGrid->addWidget(Note(tr("不允许负库存时，销售、退货给供应商、库存损耗和调出都不能使"
                                 "库存数量小于 0。"),
                              stockBox),
                         1, 0, 1, 3);
    stockGrid->setColumnStretch(1, 1);
    layout->addWidget(stockBox);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* done = new TMyButton1(0, this, tr("关闭"), [this] { accept(); });
    bottom->addWidget(done);
    bottom->addStretch(1);
    layout->addLayout(bottom);

    // The tab order follows the visual order, group by group.
    setTabOrder(cash_, cashDate_);
    setTabOrder(cashDate_, saveCash);
    setTabOrder(saveCash, year_);
    setTabOrder(year_, month_);
    setTabOrder(month_, close);
    setTabOrder(close, reopen);
    setTabOrder(reopen, negative_);
    setTabOrder(negative_, saveStock);
    setTabOrder(saveStock, done);
    setMinimumWidth(560);
    // With a fixed size constraint the dialog sizes itself to its contents, at least 560 wide.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The log keeps the books' own text; the screen says "not closed" in its language.
QString TFinanceSettingFrm::ClosedShown(const QDate& closedThrough) {
    return closedThrough.isValid() ? BooksDao::ClosedText(closedThrough) : tr("未结账");
}

void TFinanceSettingFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Dialogs::Guard([this] { ShowSettings(); });
    QDialog::showEvent(event);
}

void TFinanceSettingFrm::ShowSettings() {
    BooksDao books;
    const OpeningCashInfo opening = books.GetOpeningCash();
    // Kept so it can be handed back to SetOpeningCash together with the new values.
    seenCash_ = opening;
    cash_->setText(MoneyText(opening.Amount));
    // An invalid stored date is shown as NoDate, which is "账簿开始".
    cashDate_->setDate(opening.Date.isValid() ? opening.Date : NoDate);
    const QDate closed = books.ClosedThrough();
    closed_->setText(ClosedShown(closed));
    // The month to close next: the one after the closed ones, at most last month.
    const QDate lastMonth = QDate::currentDate().addMonths(-1);
    // addDays(1) on the last closed day gives the first day of the next month; for example, books
    // closed through the end of March give the first of April. Books that were never closed start
    // at last month.
    QDate next = closed.isValid() ? closed.addDays(1) : lastMonth;
    // The comparison is by day, but only the year and month of next are used below, so clamping to
    // a day in last month is enough.
    if (next > lastMonth)
        next = lastMonth;
    FillYearCombo(year_, next);
    // The row is the month minus one, because months were added from 1 to 12.
    month_->setCurrentIndex(next.month() - 1);
    negative_->setChecked(books.AllowsNegativeStock());
    cash_->setFocus();
    cash_->selectAll();
}

QDate TFinanceSettingFrm::ChosenMonth() const {
    // Always the first day of the chosen month, which is what the close and reopen calls receive.
    return QDate(SelectedYear(year_), month_->currentIndex() + 1, 1);
}

void TFinanceSettingFrm::SaveCashClicked() {
    const QString text = cash_->text().trimmed();
    // An empty box means zero. Otherwise an empty result from ParseAmount triggers the warning.
    const std::optional<double> amount = text.isEmpty() ? 0.0 : ParseAmount(text);
    if (!amount) {
        Dialogs::Warn(tr("期初现金不是有效的数字!"));
        return;
    }
    OpeningCashInfo info;
    info.Amount = *amount;
    // NoDate is stored as an invalid date, which ShowSettings turns back into NoDate.
    info.Date = cashDate_->date() == NoDate ? QDate() : cashDate_->date();
    // A false result from Guard ends the handler with no message and no reload.
    if (!Dialogs::Guard([&] { BooksDao().SetOpeningCash(info, LoggedInUser(), seenCash_); }))
        return;
    Dialogs::Info(tr("期初现金已保存!"));
    ShowSettings();
}

void TFinanceSettingFrm::CloseClicked() {
    const QDate month = ChosenMonth();
    // Last day of the chosen month, used only in the messages; for example, February of a leap
    // year gives the 29th.
    const QDate end(month.year(), month.month(), month.daysInMonth());
    if (!Dialogs::Current().Question(
            tr("确认结账"), tr("结账至 %1 后，该日及以前的数据都不能再录入或更改。确定结账吗？")
                                .arg(end.toString(Qt::ISODate))))
        return;
    if (!Dialogs::Guard([&] { BooksDao().CloseThrough(month, LoggedInUser()); }))
        return;
    Dialogs::Info(tr("已结账至 %1!").arg(end.toString(Qt::ISODate)));
    ShowSettings();
}

void TFinanceSettingFrm::ReopenClicked() {
    const QDate month = ChosenMonth();
    if (!Dialogs::Current().Question(
            tr("确认反结账"),
            tr("重新开放 %1年%2月及以后各月的账目吗？").arg(month.year()).arg(month.month())))
        return;
    if (!Dialogs::Guard([&] { BooksDao().ReopenFrom(month, LoggedInUser()); }))
        return;
    // The closed-through date is read again, because after reopening it comes from the books, not
    // from the chosen month.
    Dialogs::Info(tr("已反结账，账目结账至：%1").arg(ClosedShown(BooksDao().ClosedThrough())));
    ShowSettings();
}

void TFinanceSettingFrm::SaveStockClicked() {
    // Read before the write, so the lambda and the message use the same value.
    const bool allow = negative_->isChecked();
    if (!Dialogs::Guard([&] { BooksDao().SetAllowNegativeStock(allow, LoggedInUser()); }))
        return;
    Dialogs::Info(allow ? tr("已允许负库存!") : tr("已设置为不允许负库存!"));
    ShowSettings();
}
