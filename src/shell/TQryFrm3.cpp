/*
 * Builds a two-row period frame and runs its presets. The first row holds the start and end
 * pickers, the grouping radio buttons and an empty slot on the right for the query button. The
 * second row holds the preset radio buttons. Button ids are positions in QryFrm3GroupingCaptions
 * and QryFrm3Presets, which PresetButton, SelectedPreset and PresetClicked use to map back. A
 * preset click goes through PresetClicked, which asks QryFrm3PresetChoice for dates and grouping
 * relative to Today(). SetupQryFrm3 adds the query button and FreeQryFrm3 removes it.
 */
#include "shell/TQryFrm3.h"

#include "shell/FlowLayout.h"
#include "shell/TMyButton1.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QDateEdit* DatePicker(QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return picker;
}

// A caption and its controls, kept together when a row wraps.
QWidget* Block(const QString& caption, const QList<QWidget*>& controls, int spacing = 5) {
    auto* block = new QWidget;
    auto* row = new QHBoxLayout(block);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->addWidget(new QLabel(caption, block));
    for (QWidget* control : controls)
        row->addWidget(control);
    return block;
}

QGroupBox* RowBox(QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setFlat(false);
    return box;
}

} // namespace

// The clock defaults to the system date. The rows must be built first because they create start_
// and end_, which are then set to Today().
TQryFrm3::TQryFrm3(QWidget* parent) : QFrame(parent), today_([] { return QDate::currentDate(); }) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    rows->addWidget(BuildRangeRow());
    rows->addWidget(BuildPresetRow());
    start_->setDate(Today());
    end_->setDate(Today());
}

TQryFrm3::~TQryFrm3() = default;

QWidget* TQryFrm3::BuildRangeRow() {
    QGroupBox* panel = RowBox(this);
    auto* line = new QHBoxLayout(panel);
    line->setContentsMargins(8, 4, 8, 4);
    auto* flow = new FlowLayout(nullptr, 16, 2);
    start_ = DatePicker(panel);
    end_ = DatePicker(panel);
    flow->addWidget(Block(tr("时间起始段："), {start_}));
    flow->addWidget(Block(tr("时间结束段："), {end_}));
    groupings_ = new QButtonGroup(this);
    QList<QWidget*> buttons;
    int kind = 0;
    for (const QString& caption : QryFrm3GroupingCaptions()) {
        auto* button = new QRadioButton(caption, panel);
        // Ids run 0, 1, 2 … in caption order, so a grouping kind is simply its button's id.
        groupings_->addButton(button, kind++);
        buttons << button;
    }
    flow->addWidget(Block(tr("统计方式："), buttons, 8));
    line->addLayout(flow, 1);
    // Stays empty until SetupQryFrm3 puts the query button here, to the right of the flow that
    // takes the spare width.
    buttonSlot_ = new QHBoxLayout;
    line->addLayout(buttonSlot_);
    groupings_->button(0)->setChecked(true); // "每笔"
    return panel;
}

QWidget* TQryFrm3::BuildPresetRow() {
    QGroupBox* panel = RowBox(this);
    auto* line = new QHBoxLayout(panel);
    line->setContentsMargins(8, 4, 8, 4);
    auto* caption = new QLabel(tr("时间范围："), panel);
    // Level with the first row of choices.
    caption->setFixedHeight(QRadioButton(tr("今天")).sizeHint().height());
    line->addWidget(caption, 0, Qt::AlignTop);
    auto* choices = new QWidget(panel);
    auto* flow = new FlowLayout(choices, 10, 2);
    presets_ = new QButtonGroup(this);
    int index = 0;
    for (QryFrm3Preset preset : QryFrm3Presets) {
        auto* button = new QRadioButton(QryFrm3PresetCaption(preset), choices);
        // The id is the preset's index in QryFrm3Presets; SelectedPreset and PresetClicked index
        // that array with it.
        presets_->addButton(button, index++);
        flow->addWidget(button);
    }
    presets_->button(0)->setChecked(true); // "自定义"
    line->addWidget(choices, 1);
    // idClicked fires on clicks but not on setChecked, so SelectPreset calls PresetClicked itself.
    connect(presets_, &QButtonGroup::idClicked, this, &TQryFrm3::PresetClicked);
    return panel;
}

void TQryFrm3::SetClock(std::function<QDate()> today) {
    today_ = std::move(today);
}

QDate TQryFrm3::Today() const {
    return today_();
}

void TQryFrm3::SetupQryFrm3(std::function<void()> onQuery) {
    start_->setDate(Today());
    end_->setDate(Today());
    onQuery_ = std::move(onQuery);
    // Dropping any earlier button first leaves one button in the slot after repeated setups. The
    // new button's lambda reads onQuery_ at click time.
    FreeQryFrm3();
    button_ = new TMyButton1(0, this, tr("查询"), [this] {
        if (onQuery_)
            onQuery_();
    });
    buttonSlot_->addWidget(button_, 0, Qt::AlignVCenter);
    // Enter anywhere in the window runs the query.
    button_->SetDefault(true);
    SelectGrouping(GroupingKind::EachRecord);
    // setChecked emits no click, so this only marks the preset: the dates come from the lines
    // above and the grouping stays EachRecord.
    PresetButton(QryFrm3Preset::Today)->setChecked(true);
}

void TQryFrm3::FreeQryFrm3() {
    if (!button_)
        return;
    button_->hide();
    // It may be running its own click right now.
    button_->deleteLater();
    // Clearing the pointer now, before deleteLater runs, lets QueryButton and a later SetupQryFrm3
    // see no button at once.
    button_ = nullptr;
}

QDate TQryFrm3::StartDate() const {
    return start_->date();
}

QDate TQryFrm3::EndDate() const {
    return end_->date();
}

int TQryFrm3::PeriodKind() const {
    return GroupingKindOf(groupings_->checkedId());
}

void TQryFrm3::SelectGrouping(int kind) {
    if (QAbstractButton* button = groupings_->button(kind))
        button->setChecked(true);
}

QRadioButton* TQryFrm3::GroupingButton(int kind) const {
    return qobject_cast<QRadioButton*>(groupings_->button(kind));
}

QRadioButton* TQryFrm3::PresetButton(QryFrm3Preset preset) const {
    // The button id is the preset's position in QryFrm3Presets. A preset not in the array gives an
    // id past the end, the group has no button for it, and the result is null.
    const auto* at = std::find(std::begin(QryFrm3Presets), std::end(QryFrm3Presets), preset);
    return qobject_cast<QRadioButton*>(
        presets_->button(static_cast<int>(at - std::begin(QryFrm3Presets))));
}

void TQryFrm3::SelectPreset(QryFrm3Preset preset) {
    PresetButton(preset)->setChecked(true);
    PresetClicked(presets_->checkedId());
}

std::optional<QryFrm3Preset> TQryFrm3::SelectedPreset() const {
    const int id = presets_->checkedId();
    // checkedId is -1 when no preset is checked.
    if (id < 0)
        return std::nullopt;
    return QryFrm3Presets[id];
}

void TQryFrm3::PresetClicked(int index) {
    const std::optional<PeriodChoice> choice = QryFrm3PresetChoice(QryFrm3Presets[index], Today());
    // When the preset yields no choice, dates and grouping stay as they are.
    if (!choice)
        return;
    start_->setDate(choice->Range.Start);
    end_->setDate(choice->Range.End);
    SelectGrouping(choice->Grouping);
}
