#pragma once

#include "core/query/QueryPresets.h"
#include "shell/TMyButton1.h"

#include <QDate>
#include <QFrame>
#include <QPointer>

#include <functional>
#include <optional>

class QButtonGroup;
class QDateEdit;
class QHBoxLayout;
class QRadioButton;

// The date-range frame of the period queries (income, expenses, receivables,
// payables), in two rows:
//   "时间起始段：" and "时间结束段：" pickers, "统计方式：" 每笔/每天/每月/每年, "查询"
//   "时间范围：" the presets "自定义" … "所有年份" (they set dates and grouping)
//
//     period_->SetupQryFrm3([this] { RunQuery(); });   // or LayoutPeriodForm
//     dao.GetIncomeSql(period_->StartDate(), period_->EndDate(), period_->PeriodKind());
//
// The query handler runs through Dialogs::Guard. "Today" comes from the
// clock (SetClock), the system date by default.
class TQryFrm3 : public QFrame {
    Q_OBJECT
public:
    explicit TQryFrm3(QWidget* parent = nullptr);
    ~TQryFrm3() override;

    void SetClock(std::function<QDate()> today);
    QDate Today() const;

    // Both dates today, "每笔" and "今天" selected; the "查询" picture button
    // (and Enter anywhere in the window) runs onQuery.
    void SetupQryFrm3(std::function<void()> onQuery);
    // Removes the "查询" button.
    void FreeQryFrm3();

    QDate StartDate() const;
    QDate EndDate() const;
    // The grouping chosen: 0 "每笔" (also when none is), 1 "每天", 2 "每月", 3 "每年".
    int PeriodKind() const;
    void SelectGrouping(int kind);
    // As a click on the preset: sets dates and grouping ("自定义" changes nothing).
    void SelectPreset(QryFrm3Preset preset);
    std::optional<QryFrm3Preset> SelectedPreset() const;

    QDateEdit* StartEdit() const { return start_; }
    QDateEdit* EndEdit() const { return end_; }
    QRadioButton* GroupingButton(int kind) const;
    QRadioButton* PresetButton(QryFrm3Preset preset) const;
    TMyButton1* QueryButton() const { return button_; }

private:
    QWidget* BuildRangeRow();
    QWidget* BuildPresetRow();
    void PresetClicked(int index);

    std::function<QDate()> today_;
    std::function<void()> onQuery_;
    QDateEdit* start_;
    QDateEdit* end_;
    QButtonGroup* groupings_;
    QButtonGroup* presets_;
    QHBoxLayout* buttonSlot_;
    QPointer<TMyButton1> button_;
};
