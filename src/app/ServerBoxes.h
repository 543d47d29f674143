#pragma once

#include "dao/ServerDatabase.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QSpinBox;
class TMyButton1;

// The labelled boxes that name a database server: host, port, database,
// user, password, TLS and the CA file it verifies against (enabled only when
// the server's certificate is to be verified). The database settings and the
// move to a server both ask with them.
class ServerBoxes : public QWidget {
    Q_OBJECT
public:
    explicit ServerBoxes(QWidget* parent);

    ServerParams Params() const;
    void Show(const ServerParams& params);

    QLineEdit* Host() const { return host_; }
    QSpinBox* Port() const { return port_; }
    QLineEdit* Database() const { return database_; }
    QLineEdit* User() const { return user_; }
    QLineEdit* Password() const { return password_; }
    QComboBox* Tls() const { return tls_; }
    QLineEdit* CaFile() const { return caFile_; }
    // The last box in tab order (the CA file's browse button).
    QWidget* Last() const;

private:
    void BrowseCaFile();
    void EnableCaFile();

    QLineEdit* host_;
    QSpinBox* port_;
    QLineEdit* database_;
    QLineEdit* user_;
    QLineEdit* password_;
    QComboBox* tls_;
    QLineEdit* caFile_;
    TMyButton1* browseCa_;
};
