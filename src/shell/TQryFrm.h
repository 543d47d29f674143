#pragma once

#include "core/query/QueryPresets.h"
#include "dao/PdtDefineInfo.h"
#include "shell/TMyButton1.h"

#include <QColor>
#include <QDate>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class FlowLayout;

// The query frame of the product forms, top to bottom:
//   product row    "商品名称：" and "商品编码：" (read-only boxes)
//   specifications "规格列表：" and one label and drop-down per group bound to
//                  the product; the lists wrap into rows as the width requires
//   date row       start and end pickers and the presets "自定义" … "今天"
//   scope row      "查询范围：", the read-only scope text and the "查询" button
// The frame's height follows its width (height for width): hosts put it in a
// layout and it grows when the lists wrap. Most forms get it set up by
// LayoutQueryForm or LayoutEntryForm (FormLayouts.h); by hand:
//
//     qry_->SetupQryFrm([this] { RunQuery(); }, {}, true, true, false);
//     qry_->SetQryProduct(&tree_->GetSelectedPdt(), true);       // "不限" offered, first selected
//     ... qry_->StartDate(), qry_->EndDate(), qry_->GetChosenStyleIds()
//
// Handlers are plain callables (run through Dialogs::Guard, so a database
// error is shown, not thrown into the event loop). StylesRebuilt() tells that
// SetQryProduct rebuilt the lists; LayoutEntryForm refits its form on it.
// "Today" comes from the clock (SetClock), the system date by default.
class TQryFrm : public QFrame {
    Q_OBJECT
public:
    using QueryHandler = std::function<void()>;
    // Told the list whose choice changed (after the scope text was refreshed).
    using StyleChangeHandler = std::function<void(QComboBox* list)>;
    // SetQryProduct's count for "select the first entry of every list".
    static constexpr int SelectFirst = -1;

    explicit TQryFrm(QWidget* parent = nullptr);
    ~TQryFrm() override;

    void SetClock(std::function<QDate()> today);
    QDate Today() const;

    // Empties the product boxes, sets both dates to today and selects "今天";
    // shows the date row and the scope row (with the "查询" picture button
    // running onQuery, also on Enter anywhere in the window) as asked; the product row on one line
    // or two. `width` is the width the frame asks for (-1: 793 with dates, 574 with only the scope
    // row, 465 with neither, 235 for a two-line product); its layout decides the rest. A valid
    // colour paints the rows.
    void SetupQryFrm(QueryHandler onQuery, StyleChangeHandler onStyleChange, bool showDates,
                     bool showScope, bool twoLineProduct, int width = -1,
                     const QColor& colour = QColor());

    // Shows the record (a copy is kept; none clears the boxes) with one list
    // per bound group, in binding order, "不限" first when offerAny. Selection
    // per list: the group found among the first n of groupIds gets the value
    // valueIds holds at the same position; n < 0 selects the first entry;
    // otherwise the list stays without selection. Refreshes the scope text.
    void SetQryProduct(const PdtDefineInfo* record, bool offerAny,
                       const QList<qint64>& groupIds = {}, const QList<qint64>& valueIds = {},
                       int n = SelectFirst);

    // One entry per list: the chosen value's id, "-1" for "不限" or no selection.
    QStringList GetChosenStyleIds() const;
    // PdtStyleString ("3:12,5:20"), PdtStyleStringName ("红 XL") and the
    // picture name ("颜色[红]尺码[XL]") of the current choice.
    QString GetChosenStyleString() const;
    QString GetChosenStyleName() const;
    QString GetChosenPictureName() const;
    // Every list names a concrete value (entry forms book nothing else).
    bool AllStylesChosen() const;

    // Removes the specification lists; `full` also the "查询" button.
    void ClearQryFrm(bool full);

    // The record shown; null when none.
    const PdtDefineInfo* Product() const { return product_ ? &*product_ : nullptr; }
    QDate StartDate() const;
    QDate EndDate() const;
    // Sets the range as a preset does (the end date, then the start date).
    void SelectPreset(QryFrmPreset preset);
    std::optional<QryFrmPreset> SelectedPreset() const;
    QString ScopeText() const;
    bool ShowsDates() const { return showDates_; }
    bool ShowsScope() const { return showScope_; }

    QLineEdit* NameBox() const { return name_; }
    QLineEdit* CodeBox() const { return code_; }
    QLineEdit* ScopeBox() const { return scope_; }
    QDateEdit* StartEdit() const { return start_; }
    QDateEdit* EndEdit() const { return end_; }
    QWidget* StyleArea() const { return styleArea_; }
    const QList<QComboBox*>& StyleLists() const { return lists_; }
    const QList<QLabel*>& StyleLabels() const { return labels_; }
    QRadioButton* PresetButton(QryFrmPreset preset) const;
    TMyButton1* QueryButton() const { return button_; }

    QSize sizeHint() const override;

signals:
    void StylesRebuilt();

private:
    QWidget* BuildProductRow();
    QWidget* BuildStyleRow();
    QWidget* BuildDateRow();
    QWidget* BuildScopeRow();
    void ArrangeProductRow(bool twoLine);
    void RemoveStyleLists();
    void AddStyleList(const StyleInfo& group, bool offerAny);
    void ChainTabOrder();
    void SizeChanged();
    void PresetClicked(int index);
    void StyleChanged(QComboBox* list);
    void RefreshScope();
    void Paint(const QColor& colour);

    std::function<QDate()> today_;
    QueryHandler onQuery_;
    StyleChangeHandler onStyleChange_;
    std::optional<PdtDefineInfo> product_;
    bool offerAny_ = true;
    bool showDates_ = true;
    bool showScope_ = true;
    int preferredWidth_ = 793;

    QWidget* productRow_;
    QGridLayout* productGrid_;
    QLabel* nameLabel_;
    QLabel* codeLabel_;
    QLineEdit* name_;
    QLineEdit* code_;
    QWidget* styleRow_;
    QWidget* styleArea_;
    FlowLayout* styleFlow_;
    QList<QWidget*> styleItems_;
    QList<QLabel*> labels_;
    QList<QComboBox*> lists_;
    QWidget* dateRow_;
    QDateEdit* start_;
    QDateEdit* end_;
    QButtonGroup* presets_;
    QWidget* scopeRow_;
    QLineEdit* scope_;
    QPointer<TMyButton1> button_;
};
