/*
 * Dialog that chooses the root folder of product pictures: the program's own folder or one the
 * user browses to. SetInfo must be called before showing; it keeps a pointer to the caller's
 * PdtDirInfo, fills the two path boxes and checks the matching option. ShowChoice enables and
 * colours only the box of the checked option, and runs again whenever the options switch. Confirm
 * writes the cleaned path and the type back into that same PdtDirInfo and accepts; cancelling
 * leaves it untouched.
 */
#include "catalogue/TPdtRootDirEditFrm.h"

#include "core/catalogue/PictureFiles.h"
#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TPdtRootDirEditFrm::TPdtRootDirEditFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("商品图片根目录设定"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    program_ = new QRadioButton(tr("使用当前程序目录"), this);
    custom_ = new QRadioButton(tr("自定义目录"), this);
    programBox_ = new QLineEdit(this);
    customBox_ = new QLineEdit(this);
    // Both boxes are read-only, so a custom folder can only come from Browse.
    for (QLineEdit* box : {programBox_, customBox_}) {
        box->setReadOnly(true);
        box->setMinimumWidth(360);
    }
    auto* browse = new TMyButton1(0, this, tr("浏览"), [this] { Browse(); });
    grid->addWidget(program_, 0, 0);
    grid->addWidget(programBox_, 0, 1);
    grid->addWidget(custom_, 1, 0);
    grid->addWidget(customBox_, 1, 1);
    grid->addWidget(browse, 1, 2);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new TMyButton1(0, this, tr("确定"), [this] { Confirm(); });
    auto* cancel = new TMyButton1(0, this, tr("取消"), [this] { reject(); });
    ok->SetDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Only the program option is connected: the two radio buttons share a parent and so are
    // exclusive, and switching either one toggles this one.
    connect(program_, &QRadioButton::toggled, this, &TPdtRootDirEditFrm::ShowChoice);
    setTabOrder(program_, custom_);
    setTabOrder(custom_, browse);
    setTabOrder(browse, ok);
    setTabOrder(ok, cancel);
}

void TPdtRootDirEditFrm::SetInfo(PdtDirInfo* info) {
    info_ = info;
    // The custom box starts empty on every SetInfo; the program box shows the program folder
    // unless the type is 0 and a root is stored, in which case the stored root replaces it.
    customBox_->clear();
    programBox_->setText(PictureFiles::ProgramFolder());
    // Any non-zero type counts as the custom folder.
    if (info_->PdtRootDirType != 0) {
        custom_->setChecked(true);
    } else {
        program_->setChecked(true);
        if (PictureFiles::RootIsSet(info_->PdtRootDir))
            programBox_->setText(info_->PdtRootDir);
    }
    ShowChoice();
}

void TPdtRootDirEditFrm::ShowChoice() {
    const bool useProgram = program_->isChecked();
    const auto paint = [](QLineEdit* box, bool selected) {
        box->setEnabled(selected);
        QPalette colours = box->palette();
        // The chosen box is white and the other a light blue, besides being disabled.
        colours.setColor(QPalette::Base, selected ? QColor(Qt::white) : QColor(0xA6, 0xCA, 0xF0));
        box->setPalette(colours);
    };
    paint(programBox_, useProgram);
    paint(customBox_, !useProgram);
}

void TPdtRootDirEditFrm::Browse() {
    const QString folder = Dialogs::Current().ChooseFolder(tr("选择文件夹"), customBox_->text());
    // An empty result means the folder chooser was cancelled; picking a folder also checks the
    // custom option.
    if (!folder.isEmpty()) {
        custom_->setChecked(true);
        customBox_->setText(QDir::cleanPath(folder));
    }
}

void TPdtRootDirEditFrm::Confirm() {
    // Without SetInfo there is nothing to write, so the dialog closes as cancelled.
    if (!info_)
        return reject();
    if (custom_->isChecked() && customBox_->text().isEmpty()) {
        Dialogs::Info(tr("您选择了自定义目录,但是目录为空!"));
        return;
    }
    const bool useProgram = program_->isChecked();
    info_->PdtRootDir = QDir::cleanPath(useProgram ? programBox_->text() : customBox_->text());
    // 0 for the program folder and 1 for a custom one, the values SetInfo reads back.
    info_->PdtRootDirType = useProgram ? 0 : 1;
    accept();
}
