#pragma once

#include "app/ServerBoxes.h"
#include "dao/ServerDatabase.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;

// "迁移到数据库服务器": the server to move the open shop file to; the copy
// runs with a progress dialog that can stop it, and only a finished copy
// switches the setting to the server. Also "导出为本机数据文件" from the
// server the program runs on.
class TServerMoveFrm : public QDialog {
    Q_OBJECT
public:
    explicit TServerMoveFrm(QWidget* parent = nullptr);

    QLineEdit* HostBox() const { return boxes_->Host(); }
    QSpinBox* PortBox() const { return boxes_->Port(); }
    QLineEdit* DatabaseBox() const { return boxes_->Database(); }
    QLineEdit* UserBox() const { return boxes_->User(); }
    QLineEdit* PasswordBox() const { return boxes_->Password(); }
    QComboBox* TlsBox() const { return boxes_->Tls(); }
    QLineEdit* CaFileBox() const { return boxes_->CaFile(); }

    ServerParams Params() const;
    // Checks the boxes, copies the open shop file into the server's empty
    // database and switches the setting; closes the form when done.
    void Move();

    // Writes the server database the program runs on into a new shop file
    // the user chooses. True when the file was written.
    static bool ExportToFile(QWidget* parent);

private:
    ServerBoxes* boxes_;
};
