/*
 * Builds the form used to edit one database server connection: host, port, database, user,
 * password, TLS mode and CA file. Show writes a ServerParams into the fields and Params reads them
 * back. Each TLS choice stores its enum value as item data so the two directions agree. The CA
 * file fields are enabled only for the server-verifying mode, kept in step by EnableCaFile on
 * every mode change and every Show.
 */
#include "app/ServerBoxes.h"

#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

ServerBoxes::ServerBoxes(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    host_ = new QLineEdit(this);
    port_ = new QSpinBox(this);
    // Valid ports are 1 to 65535. The minimum width fits the text "65535" plus 40 pixels.
    port_->setRange(1, 65535);
    port_->setMinimumWidth(port_->fontMetrics().horizontalAdvance(QStringLiteral("65535")) + 40);
    database_ = new QLineEdit(this);
    user_ = new QLineEdit(this);
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    tls_ = new QComboBox(this);
    // The item data holds the enum's int value, which Params converts back and Show finds with
    // findData.
    tls_->addItem(tr("不加密"), int(ServerParams::Tls::None));
    tls_->addItem(tr("加密"), int(ServerParams::Tls::Required));
    tls_->addItem(tr("加密并验证服务器证书"), int(ServerParams::Tls::VerifyServer));
    caFile_ = new QLineEdit(this);
    browseCa_ = new TMyButton1(0, this, tr("浏览"), [this] { BrowseCaFile(); });

    // A narrow field sits beside a stretch so it keeps its own width instead of filling the
    // column. Only the port uses this.
    const auto row = [&](int at, const QString& label, QWidget* field, bool narrow = false) {
        grid->addWidget(new QLabel(label, this), at, 0);
        if (!narrow) {
            grid->addWidget(field, at, 1);
            return;
        }
        auto* line = new QHBoxLayout;
        line->addWidget(field);
        line->addStretch(1);
        grid->addLayout(line, at, 1);
    };
    row(0, tr("服务器地址:"), host_);
    row(1, tr("端口:"), port_, true);
    row(2, tr("数据库名:"), database_);
    row(3, tr("用户名:"), user_);
    row(4, tr("密码:"), password_);
    row(5, tr("加密连接:"), tls_);
    auto* ca = new QHBoxLayout;
    ca->addWidget(caFile_, 1);
    ca->addWidget(browseCa_);
    grid->addWidget(new QLabel(tr("CA证书文件:"), this), 6, 0);
    grid->addLayout(ca, 6, 1);
    grid->setColumnStretch(1, 1);
    // The CA fields follow each change of encryption mode.
    connect(tls_, &QComboBox::currentIndexChanged, this, [this] { EnableCaFile(); });
    setTabOrder(host_, port_);
    setTabOrder(port_, database_);
    setTabOrder(database_, user_);
    setTabOrder(user_, password_);
    setTabOrder(password_, tls_);
    setTabOrder(tls_, caFile_);
    setTabOrder(caFile_, browseCa_);
    // Filling the fields from a default ServerParams also sets the CA fields' enabled state for
    // the default mode.
    Show(ServerParams());
}

QWidget* ServerBoxes::Last() const {
    // Browse is the last widget in this form's tab order, so a containing dialog can continue its
    // tab chain from it.
    return browseCa_;
}

ServerParams ServerBoxes::Params() const {
    ServerParams params;
    params.Host = host_->text().trimmed();
    params.Port = port_->value();
    params.Database = database_->text().trimmed();
    params.User = user_->text().trimmed();
    // Every text is trimmed except the password, whose spaces are kept as typed.
    params.Password = password_->text();
    params.Encryption = ServerParams::Tls(tls_->currentData().toInt());
    params.CaFile = caFile_->text().trimmed();
    return params;
}

void ServerBoxes::Show(const ServerParams& params) {
    host_->setText(params.Host);
    port_->setValue(params.Port);
    database_->setText(params.Database);
    user_->setText(params.User);
    password_->setText(params.Password);
    // If the mode is not among the three items, findData gives -1 and the combo is left with no
    // selection.
    tls_->setCurrentIndex(tls_->findData(int(params.Encryption)));
    caFile_->setText(params.CaFile);
    EnableCaFile();
}

void ServerBoxes::EnableCaFile() {
    // Only VerifyServer uses the CA file. The other two modes disable both the path field and its
    // Browse button.
    const bool verify = tls_->currentData().toInt() == int(ServerParams::Tls::VerifyServer);
    caFile_->setEnabled(verify);
    browseCa_->setEnabled(verify);
}

void ServerBoxes::BrowseCaFile() {
    const QString file =
        Dialogs::Current().OpenFile(tr("选择CA证书文件"), QFileInfo(caFile_->text()).absolutePath(),
                                    tr("证书文件 (*.pem *.crt);;所有文件 (*)"));
    // A cancelled dialog returns an empty name, which leaves the current path unchanged.
    if (!file.isEmpty())
        caFile_->setText(file);
}
