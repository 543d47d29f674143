#pragma once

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

    QLineEdit* HostBox() const { return host_; }
    QSpinBox* PortBox() const { return port_; }
    QLineEdit* DatabaseBox() const { return database_; }
    QLineEdit* UserBox() const { return user_; }
    QLineEdit* PasswordBox() const { return password_; }
    QComboBox* TlsBox() const { return tls_; }
    QLineEdit* CaFileBox() const { return caFile_; }

    ServerParams Params() const;
    // Checks the boxes, copies the open shop file into the server's empty
    // database and switches the setting; closes the form when done.
    void Move();

    // Writes the server database the program runs on into a new shop file
    // the user chooses. True when the file was written.
    static bool ExportToFile(QWidget* parent);

private:
    void BrowseCaFile();

    QLineEdit* host_;
    QSpinBox* port_;
    QLineEdit* database_;
    QLineEdit* user_;
    QLineEdit* password_;
    QComboBox* tls_;
    QLineEdit* caFile_;
};
