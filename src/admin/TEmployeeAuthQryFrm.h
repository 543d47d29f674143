#pragma once

#include <QDialog>

class QueryGrid;
class Toolbar;

// The staff logins ("客服权限维护"): every staff member not deleted with his
// group and login name. Edit opens the login dialog for the current row;
// delete removes the member's login (never the staff record).
class TEmployeeAuthQryFrm : public QDialog {
    Q_OBJECT
public:
    explicit TEmployeeAuthQryFrm(QWidget* parent = nullptr);

    QueryGrid* Grid() const { return grid_; }
    Toolbar* Pictures() const { return toolbar_; }
    void Refresh();
    // The pictures' handlers.
    void EditClicked();
    void DeleteClicked();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Toolbar* toolbar_;
    QueryGrid* grid_;
};
