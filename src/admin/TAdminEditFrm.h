#pragma once

#include "dao/AdminInfo.h"

#include <QDialog>
#include <QList>

class QListWidget;

// The administrators ("管理员维护"): one line per administrator and the
// buttons to add, change and delete one. The system administrator (AdminId 1),
// the last administrator who can log in and the login in use are never deleted.
class TAdminEditFrm : public QDialog {
    Q_OBJECT
public:
    explicit TAdminEditFrm(QWidget* parent = nullptr);

    QListWidget* List() const { return list_; }
    // The buttons' handlers.
    void AddClicked();
    void ChangeClicked();
    void DeleteClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the administrators again and selects the line of `adminId`, else `row`.
    void Refill(qint64 adminId, int row);
    void Edit(const AdminInfo& info);

    QListWidget* list_;
    QList<AdminInfo> admins_;
};
