#pragma once

#include "dao/PdtDirInfo.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

// "商品图片根目录设定": the program's own folder or a folder the user picks.
// Opened modally with the picture settings, which it updates on "确定".
class TPdtRootDirEditFrm : public QDialog {
    Q_OBJECT
public:
    explicit TPdtRootDirEditFrm(QWidget* parent = nullptr);

    void SetInfo(PdtDirInfo* info);

    QRadioButton* ProgramOption() const { return program_; }
    QRadioButton* CustomOption() const { return custom_; }
    QLineEdit* ProgramBox() const { return programBox_; }
    QLineEdit* CustomBox() const { return customBox_; }
    void Browse();
    void Confirm();

private:
    void ShowChoice();

    PdtDirInfo* info_ = nullptr;
    QRadioButton* program_;
    QRadioButton* custom_;
    QLineEdit* programBox_;
    QLineEdit* customBox_;
};
