#pragma once

#include "dao/VariantSettingDao.h"

#include <QDate>
#include <QDialog>

class QLabel;
class QTableWidget;
class Toolbar;

// "库存预警": every variant whose stock is at or below its minimum, with
// the count, the minimum, the sales of the last 30 days and the suggested
// order (enough to reach minimum + reorder count). The list is read when the
// form shows and on "刷新".
class TLowStockFrm : public QDialog {
    Q_OBJECT
public:
    // The days the sales column covers: today and the 29 before it.
    static constexpr int SalesDays = 30;
    enum Column { Code, Name, Style, Count, Minimum, Sold, Suggested, ColumnCount };

    explicit TLowStockFrm(QWidget* parent = nullptr);

    // Reads the list as of `today`.
    void Refresh(const QDate& today = QDate::currentDate());
    const QList<LowStockRow>& Rows() const { return rows_; }

    Toolbar* Bar() const { return toolbar_; }
    QTableWidget* Table() const { return table_; }
    QLabel* Caption() const { return caption_; }
    QWidget* RefreshPicture() const { return refresh_; }
    // Opens a purchase document of the suggested orders.
    QWidget* PurchasePicture() const { return purchase_; }
    void MakePurchase();

    // The notice after login: once a day (the day is remembered in the
    // settings file), when the list is not empty, tells how many variants it
    // holds and offers to open the form. Returns whether it told.
    static bool NoticeOnce(const QDate& today = QDate::currentDate());

protected:
    void showEvent(QShowEvent* event) override;

private:
    Toolbar* toolbar_;
    QWidget* refresh_;
    QWidget* purchase_;
    QWidget* close_;
    QLabel* caption_;
    QTableWidget* table_;
    QList<LowStockRow> rows_;
};
