#pragma once

#include "core/listing/Listing.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class TMyButton1;

// The row of conditions of a listing form (and of the year charts): each
// condition's caption and field in the listing's order (the date range, the
// year and month lists, a pick list, a choice of buttons), then the default
// button ("查询" unless told otherwise) that runs onQuery. Product and period
// conditions are not in the row: the listing form places their frames.
class ConditionRow : public QWidget {
    Q_OBJECT
public:
    // More option buttons than this go on a row of their own below.
    static constexpr int MaxOptionsInRow = 5;

    ConditionRow(const QList<ListingCondition>& conditions, std::function<void()> onQuery,
                 QWidget* parent = nullptr, const QString& buttonCaption = {});

    // Takes the captions and lists of another listing with the same kinds of
    // conditions; the pick list is emptied.
    void Retell(const QList<ListingCondition>& conditions);

    // What a showing does: the date range a month up to today, the current
    // year and month, the pick list refilled.
    void Reset(const QDate& today);
    // Puts the row's values into the choice.
    void Fill(ListingChoice& choice) const;
    // The warning that keeps the listing from running (a start after the end,
    // nobody picked); empty when it may run.
    QString Problem() const;
    // Whether a pick list is there and offers nothing or has no choice.
    bool NothingPicked() const;

    QDateEdit* StartEdit() const { return start_; }
    QDateEdit* EndEdit() const { return end_; }
    QComboBox* YearList() const { return year_; }
    QComboBox* MonthList() const { return month_; }
    QComboBox* PickList() const { return pick_; }
    QLabel* PickCaption() const { return pickCaption_; }
    QRadioButton* OptionButton(int index) const;
    TMyButton1* QueryButton() const { return button_; }
    // The fields in reading order, the button last.
    QList<QWidget*> TabChain() const { return chain_; }

signals:
    // The user chose another year, month, entry or button (not by Reset).
    void ChoiceChanged();

private:
    void Add(const QString& caption, QWidget* field, QLabel** label = nullptr);

    QList<ListingCondition> conditions_;
    QHBoxLayout* row_;
    QList<QWidget*> chain_;
    QDateEdit* start_ = nullptr;
    QDateEdit* end_ = nullptr;
    QComboBox* year_ = nullptr;
    QComboBox* month_ = nullptr;
    QComboBox* pick_ = nullptr;
    QLabel* pickCaption_ = nullptr;
    QButtonGroup* options_ = nullptr;
    TMyButton1* button_;
    bool resetting_ = false;
};
