/*
 * Builds a widget of listing conditions, keeping a pointer to each field it made so later calls
 * touch only fields that exist. The constructor lays out captions and fields, then the query
 * button, then any long run of option buttons on a line below, and chains tab order in that
 * sequence. Reset and Retell refill fields with resetting_ raised, so ChoiceChanged reports only
 * the user's changes; Fill and Problem read the fields back.
 */
#include "shell/ConditionRow.h"

#include "shell/ComboFill.h"
#include "shell/TMyButton1.h"
#include "shell/YearList.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

QDateEdit* DatePicker(QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return picker;
}

} // namespace

ConditionRow::ConditionRow(const QList<ListingCondition>& conditions, std::function<void()> onQuery,
                           QWidget* parent, const QString& buttonCaption)
    : QWidget(parent), conditions_(conditions), row_(new QHBoxLayout) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addLayout(row_);
    row_->setContentsMargins(10, 2, 10, 2);
    row_->setSpacing(6);
    const QDate today = QDate::currentDate();
    QList<QWidget*> below; // tabbed to after the row above, in reading order
    bool spaced = false;
    for (const ListingCondition& condition : conditions) {
        // Set after each Add, whose trailing spacing already follows the field; cases that add
        // none clear it.
        spaced = true;
        switch (condition.Kind) {
        case ConditionKind::DateRange:
            start_ = DatePicker(this);
            end_ = DatePicker(this);
            Add(tr("起始日期:"), start_);
            Add(tr("结束日期:"), end_);
            break;
        case ConditionKind::Year:
            year_ = new QComboBox(this);
            year_->setMinimumWidth(90);
            FillYearCombo(year_, today);
            Add(condition.Caption, year_);
            break;
        case ConditionKind::Month:
        case ConditionKind::MonthOrAll:
            month_ = new QComboBox(this);
            FillMonthCombo(month_, today.month());
            // The "all months" entry goes first with data 0; choosing by data still lands on the
            // current month, e.g. findData(3) in March.
            if (condition.Kind == ConditionKind::MonthOrAll)
                month_->insertItem(0, tr("所有月份"), 0);
            month_->setCurrentIndex(month_->findData(today.month()));
            Add(condition.Caption, month_);
            break;
        case ConditionKind::Pick:
            pick_ = new QComboBox(this);
            pick_->setMinimumWidth(150);
            Add(condition.Caption, pick_, &pickCaption_);
            break;
        case ConditionKind::Options: {
            // A few buttons sit in the row; many get a row of their own below
            // it rather than widen the window past the screen.
            QHBoxLayout* line = row_;
            // With the limit at 5, six options get a line of their own, reached by Tab after the
            // button; five stay in the row.
            if (condition.Options.size() > MaxOptionsInRow) {
                line = new QHBoxLayout;
                line->setContentsMargins(10, 2, 10, 2);
                line->setSpacing(10);
                rows->addLayout(line);
            }
            options_ = new QButtonGroup(this);
            for (const QString& caption : condition.Options) {
                auto* button = new QRadioButton(caption, this);
                // Each id is the button's position, 0 for the first, as Fill and OptionButton
                // expect.
                options_->addButton(button, static_cast<int>(options_->buttons().size()));
                line->addWidget(button);
                (line == row_ ? chain_ : below) << button;
            }
            if (line != row_)
                line->addStretch(1);
        }
            // setChecked sends no idClicked, so checking the first option raises no ChoiceChanged.
            if (!options_->buttons().isEmpty())
                options_->buttons().first()->setChecked(true);
            spaced = false;
            break;
        case ConditionKind::Product:
        case ConditionKind::ProductDates:
        case ConditionKind::Period:
            spaced = false; // placed by the form
            break;
        }
    }
    // If the last thing placed left no spacing, 10 pixels part the fields from the button; with an
    // empty chain the button starts the row.
    if (!spaced && !chain_.isEmpty())
        row_->addSpacing(10);
    button_ = new TMyButton1(0, this, buttonCaption.isEmpty() ? tr("查询") : buttonCaption,
                             std::move(onQuery));
    // Enter anywhere in the window runs the query.
    button_->SetDefault(true);
    row_->addWidget(button_);
    row_->addStretch(1);
    // Tab order: the row's fields, the button, then the buttons on the line below.
    chain_ << button_ << below;
    for (int i = 1; i < chain_.size(); ++i)
        QWidget::setTabOrder(chain_.at(i - 1), chain_.at(i));
    const auto changed = [this] {
        if (!resetting_)
            emit ChoiceChanged();
    };
    for (QComboBox* list : {year_, month_, pick_})
        if (list)
            connect(list, &QComboBox::currentIndexChanged, this, changed);
    if (options_)
        connect(options_, &QButtonGroup::idClicked, this, changed);
}

// The caption is the field's buddy, and the field joins the tab chain in the order added.
void ConditionRow::Add(const QString& caption, QWidget* field, QLabel** label) {
    auto* buddy = new QLabel(caption, this);
    buddy->setBuddy(field);
    row_->addWidget(buddy);
    row_->addWidget(field);
    row_->addSpacing(10);
    chain_ << field;
    if (label)
        *label = buddy;
}

void ConditionRow::Retell(const QList<ListingCondition>& conditions) {
    // The rollback restores resetting_ on every exit, so clearing the pick list emits no
    // ChoiceChanged.
    const QScopedValueRollback<bool> resetting(resetting_, true);
    conditions_ = conditions;
    for (const ListingCondition& condition : conditions)
        if (condition.Kind == ConditionKind::Pick && pickCaption_)
            pickCaption_->setText(condition.Caption);
    if (pick_)
        pick_->clear();
}

void ConditionRow::Reset(const QDate& today) {
    const QScopedValueRollback<bool> resetting(resetting_, true);
    // end_ is made together with start_, so one check covers both; the range becomes a month back
    // to today.
    if (start_) {
        start_->setDate(today.addMonths(-1));
        end_->setDate(today);
    }
    if (year_)
        FillYearCombo(year_, today);
    if (month_)
        month_->setCurrentIndex(month_->findData(today.month()));
    // The pick list is refilled from its condition's Choices source, asked anew each time, when
    // that source is set.
    for (const ListingCondition& condition : conditions_)
        if (condition.Kind == ConditionKind::Pick && condition.Choices)
            FillChoice(pick_, condition.Choices());
}

void ConditionRow::Fill(ListingChoice& choice) const {
    if (start_) {
        choice.Start = start_->date();
        choice.End = end_->date();
    }
    if (year_)
        choice.Year = SelectedYear(year_);
    if (month_)
        choice.Month = SelectedMonth(month_);
    if (pick_)
        choice.Picked = ComboId(pick_);
    if (options_)
        choice.Option = std::max(0, options_->checkedId());
}

bool ConditionRow::NothingPicked() const {
    return pick_ && ComboId(pick_) == -1;
}

QString ConditionRow::Problem() const {
    // Date order is checked first, so only one problem shows; a missing pick reports the first
    // Pick condition's Missing text.
    if (start_ && start_->date() > end_->date())
        return tr("起始日期不能晚于结束日期!");
    if (NothingPicked())
        for (const ListingCondition& condition : conditions_)
            if (condition.Kind == ConditionKind::Pick)
                return condition.Missing;
    return {};
}

QRadioButton* ConditionRow::OptionButton(int index) const {
    return options_ ? qobject_cast<QRadioButton*>(options_->button(index)) : nullptr;
}
