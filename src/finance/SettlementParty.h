#pragma once

#include <QCoreApplication>
#include <QGroupBox>

class QComboBox;
class QLabel;

// The framed "支出对象：" / "收入对象：" line of the finance entry forms: a client
// list and a supplier list at the same place. A settlement kind shows the
// list of its party; any other kind hides both.
class SettlementParty : public QGroupBox {
    Q_DECLARE_TR_FUNCTIONS(SettlementParty)

public:
    SettlementParty(const QString& title, int clientKind, int supplierKind,
                    QWidget* parent = nullptr);

    // Refills both lists (first entries chosen) and shows "支付对象 无".
    void Reset();
    // Shows the list that `kind` settles with, or none.
    void ShowFor(int kind);

    // The party ids a posting of `kind` carries (-1 where it has none).
    qint64 ClientIdFor(int kind) const;
    qint64 SupplierIdFor(int kind) const;

    QComboBox* ClientList() const { return clients_; }
    QComboBox* SupplierList() const { return suppliers_; }
    QLabel* Caption() const { return caption_; }

private:
    int clientKind_;
    int supplierKind_;
    QLabel* caption_;
    QComboBox* clients_;
    QComboBox* suppliers_;
};
