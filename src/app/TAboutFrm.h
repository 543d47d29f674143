#pragma once

#include <QDialog>

class QLineEdit;

// "关于...": the product name, the version and the licences of the
// libraries shipped with the program.
class TAboutFrm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutFrm(QWidget* parent = nullptr);

    QLineEdit* VersionBox() const { return version_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* version_;
};
