/*
 * Picks the interface language. The combo box items carry the UiLanguage value as int data.
 * showEvent selects the stored value each time the dialog opens, and Save writes the chosen value,
 * tells the user and accepts.
 */
#include "app/TLanguageFrm.h"

#include "core/settings/UiLanguage.h"
#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TLanguageFrm::TLanguageFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("界面语言"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);

    auto* row = new QHBoxLayout;
    list_ = new QComboBox(this);
    list_->addItem(tr("中文"), int(UiLanguage::Chinese));
    // Named in its own language, whatever the interface's.
    list_->addItem(QStringLiteral("English"), int(UiLanguage::English));
    list_->setMinimumWidth(140);
    row->addWidget(new QLabel(tr("界面语言："), this));
    row->addWidget(list_, 1);
    layout->addLayout(row);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_ = new TMyButton1(0, this, tr("确定"), [this] { Save(); });
    ok_->SetDefault(true);
    // Cancel only rejects; nothing is written.
    cancel_ = new TMyButton1(0, this, tr("取消"), [this] { reject(); });
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    setTabOrder(list_, ok_);
    setTabOrder(ok_, cancel_);
}

void TLanguageFrm::showEvent(QShowEvent* event) {
    // When the stored value matches no item, findData returns -1 and the box shows no selection.
    list_->setCurrentIndex(list_->findData(int(UiLanguages::Read())));
    list_->setFocus();
    QDialog::showEvent(event);
}

void TLanguageFrm::Save() {
    UiLanguages::Write(UiLanguage(list_->currentData().toInt()));
    Dialogs::Info(tr("界面语言将在下次启动时生效。"));
    accept();
}
