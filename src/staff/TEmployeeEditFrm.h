#pragma once

#include <QDialog>

class QueryGrid;
class Toolbar;

// The employee list ("员工信息维护"): add, change, delete, export. Deleting
// asks first; an employee with attendance or sales is deleted only after a
// second question (its records stay), one with a staff login only after the
// question about the login, which is removed with it.
class TEmployeeEditFrm : public QDialog {
    Q_OBJECT
public:
    explicit TEmployeeEditFrm(QWidget* parent = nullptr);

    QueryGrid* Grid() const { return grid_; }
    Toolbar* Pictures() const { return toolbar_; }

    void Refresh();
    void AddClicked();
    void ChangeClicked();
    void DeleteClicked();
    void ExportClicked();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint64 CurrentId() const;
    void SelectId(qint64 id);

    Toolbar* toolbar_;
    QueryGrid* grid_;
};
