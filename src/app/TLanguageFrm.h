#pragma once

#include <QDialog>

class QComboBox;
class TMyButton1;

// "界面语言": the language of this workstation's interface, Chinese or
// English. It is kept in the settings file and applied at the next start
// (forms made before then keep their texts). Every user may change it.
class TLanguageFrm : public QDialog {
    Q_OBJECT
public:
    explicit TLanguageFrm(QWidget* parent = nullptr);

    QComboBox* LanguageList() const { return list_; }
    TMyButton1* OkButton() const { return ok_; }
    TMyButton1* CancelButton() const { return cancel_; }
    // "确定": stores the choice and says when it takes effect.
    void Save();

protected:
    // Shows the stored choice each time the form opens.
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* list_;
    TMyButton1* ok_;
    TMyButton1* cancel_;
};
