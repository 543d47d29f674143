/*
 * Prompts for the name of a new authority group, with a bold heading, one name box and a default
 * "确定" button. The button accepts only a name that has text after trimming.
 */
#include "admin/TAuthNewFrm.h"

#include "core/messages/Messages.h"
#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TAuthNewFrm::TAuthNewFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("新增权限组"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    auto* header = new QLabel(tr("请输入新增自定义权限组名称"), this);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    layout->addWidget(header);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("自定义权限组名称:"), this));
    name_ = new QLineEdit(this);
    name_->setMinimumWidth(180);
    row->addWidget(name_);
    layout->addLayout(row);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new TMyButton1(0, this, tr("确定"), [this] { okClicked(); });
    ok->SetDefault(true);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setTabOrder(name_, ok);
}

// Returns the text untrimmed; the caller trims it.
QString TAuthNewFrm::Name() const {
    return name_->text();
}

void TAuthNewFrm::okClicked() {
    // A name of spaces only counts as empty. The warning leaves the dialog open with the text as
    // typed.
    if (name_->text().trimmed().isEmpty()) {
        Dialogs::Warn(Messages::NameRequired());
        return;
    }
    accept();
}
