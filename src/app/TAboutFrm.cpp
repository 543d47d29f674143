/*
 * Builds the about dialog: the logo on the left, and on the right the product name, a read-only
 * version box, the list of library licences and a 确定 button. The version text is filled on every
 * show rather than at construction. An event filter on the version box consumes its key presses
 * but still lets Enter and Esc close the dialog.
 */
#include "app/TAboutFrm.h"

#include "core/settings/CommonInfo.h"
#include "shell/Artwork.h"
#include "shell/TMyButton1.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QString LicenceText() {
    // tr keeps the text translatable. The Qt version comes from qVersion at run time, so it names
    // the library actually loaded rather than the one the program was built against.
    return TAboutFrm::tr("本程序使用以下软件库：\n"
                         "Qt %1 — GNU LGPL 3.0\n"
                         "SQLite — 公有领域 (public domain)\n"
                         "libxlsxwriter — BSD 2-Clause\n"
                         "libcurl — curl 许可证 (MIT/X 派生)\n"
                         "libsodium — ISC 许可证")
        .arg(QString::fromLatin1(qVersion()));
}

} // namespace

TAboutFrm::TAboutFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("关于..."));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    auto* picture = new QLabel(this);
    picture->setPixmap(Artwork::Pixmap(QStringLiteral("logo"), QSize(110, 140)));
    layout->addWidget(picture, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    auto* name = new QLabel(tr("Vendalo网店管理系统"), this);
    name->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    right->addWidget(name);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("版本号："), this));
    version_ = new QLineEdit(this);
    version_->setReadOnly(true);
    version_->installEventFilter(this);
    row->addWidget(version_, 1);
    right->addLayout(row);
    auto* licences = new QLabel(LicenceText(), this);
    licences->setWordWrap(true);
    right->addWidget(licences);
    right->addStretch(1);
    auto* ok = new TMyButton1(0, this, tr("确定"), [this] { accept(); });
    ok->SetDefault(true);
    right->addWidget(ok, 0, Qt::AlignRight);
    layout->addLayout(right, 1);
}

void TAboutFrm::showEvent(QShowEvent* event) {
    // Read again on each show, so the box holds CommonInfo's version text as it stands when the
    // dialog opens.
    version_->setText(CommonInfo::Instance().VersionTextPlain());
    QDialog::showEvent(event);
}

bool TAboutFrm::eventFilter(QObject* watched, QEvent* event) {
    // The version box takes no key at all, not even a paste; Enter and Esc
    // still close the box, as "确定" and the window do.
    if (watched == version_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            accept();
        else if (key == Qt::Key_Escape)
            reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
