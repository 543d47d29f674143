#pragma once

#include <QDialog>

class QLineEdit;

// Asks for the name of a new user-made authority group. "确定" refuses a
// name that is empty after trimming. There is no cancel: however the dialog
// is closed, the caller reads Name(); the box keeps its text between openings.
class TAuthNewFrm : public QDialog {
    Q_OBJECT
public:
    explicit TAuthNewFrm(QWidget* parent = nullptr);
    QString Name() const;
    QLineEdit* NameBox() const { return name_; }

private:
    void okClicked();

    QLineEdit* name_;
};
