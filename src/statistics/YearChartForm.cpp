/*
 * Implements the shared year-and-month chart dialog: subclasses supply only Draw, while this base
 * builds the toolbar, the condition row and the chart panel. Redraw copies the row's choices into
 * a ListingChoice and hands its Year and Month to Draw. Every non-spontaneous show resets the row
 * to the date today_ returns and then draws, so SetClock must be called before showing to affect
 * that first chart.
 */
#include "statistics/YearChartForm.h"

#include "shell/ConditionRow.h"
#include "shell/Dialogs.h"
#include "shell/Toolbar.h"
#include "statistics/ChartPanel.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The year condition always comes first. A month condition follows unless the choice is None;
// AllOrMonth gives MonthOrAll and Month gives Month.
QList<ListingCondition> Choices(YearChartForm::MonthChoice monthChoice) {
    QList<ListingCondition> choices = {
        {ConditionKind::Year, YearChartForm::tr("统计年份："), {}, {}, {}}};
    if (monthChoice != YearChartForm::MonthChoice::None)
        choices.append({monthChoice == YearChartForm::MonthChoice::AllOrMonth
                            ? ConditionKind::MonthOrAll
                            : ConditionKind::Month,
                        YearChartForm::tr("统计月份："),
                        {},
                        {},
                        {}});
    return choices;
}

} // namespace

YearChartForm::YearChartForm(const QString& caption, MonthChoice monthChoice, QWidget* parent)
    : QDialog(parent), today_([] { return QDate::currentDate(); }) {
    setWindowTitle(caption);
    // A chart is worth a larger window.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Save, tr("保存图片"), [this] { SaveImage(); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
    choices_ = new ConditionRow(
        Choices(monthChoice), [this] { Redraw(); }, this, tr("重新生成"));
    // A changed choice redraws under Dialogs::Guard, while the row's own button callback calls
    // Redraw directly.
    connect(choices_, &ConditionRow::ChoiceChanged, this,
            [this] { Dialogs::Guard([this] { Redraw(); }); });

    panel_ = new ChartPanel(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(toolbar_);
    column->addWidget(choices_);
    column->addWidget(panel_, 1);
    resize(1000, 660);
}

QComboBox* YearChartForm::YearList() const {
    return choices_->YearList();
}

QComboBox* YearChartForm::MonthList() const {
    return choices_->MonthList();
}

TMyButton1* YearChartForm::RedrawButton() const {
    return choices_->QueryButton();
}

void YearChartForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) // back from minimised: keep the user's choices
        return;
    // Reset runs before drawing, so the first chart is of the clock's year (and month).
    choices_->Reset(today_());
    Dialogs::Guard([this] { Redraw(); });
}

void YearChartForm::Redraw() {
    ListingChoice choice;
    // Fill writes the row's current choices into the struct, so the condition row must exist
    // before any Redraw call.
    choices_->Fill(choice);
    Draw(choice.Year, choice.Month);
}

void YearChartForm::SaveImage() {
    panel_->AskAndSaveImage(windowTitle());
}
