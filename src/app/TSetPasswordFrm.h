#pragma once

#include <QDialog>

class QLineEdit;

// Asks a user whose login has no password to choose one (the administrator
// of a new database has none). Accepted only with a password typed twice
// alike that is neither empty nor "0" (the stored "no password" value).
class TSetPasswordFrm : public QDialog {
    Q_OBJECT
public:
    explicit TSetPasswordFrm(QWidget* parent = nullptr);
    QString Password() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void okClicked();

    QLineEdit* password_;
    QLineEdit* confirm_;
};
