/*
 * Builds the main window: a menu bar of navigation groups, a banner, the module column beside the
 * function panel, and a status bar of eight panels. A chosen module, a function on the panel or a
 * menu item ends in OpenModulForm. It looks the place up in FormRegistry and opens its form
 * through AppForms, while the status panels name the module and function. The window ends with
 * done(): Rejected on close or EndRun, LogOutResult on log-out, and the login window reads that
 * result. Closing or logging out first asks, stores the current module and lets the tree editor
 * save.
 */
#include "app/TMainFrm.h"

#include "app/ModuleColumn.h"
#include "app/TFrmContainer.h"
#include "catalogue/TPdtCtrlFrm.h"
#include "core/navigation/Navigation.h"
#include "core/settings/CommonInfo.h"
#include "core/settings/SettingsFile.h"
#include "shell/AppForms.h"
#include "shell/Artwork.h"
#include "shell/Dialogs.h"
#include "shell/FormRegistry.h"
#include "shell/LoginBackup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// The banner across the top, stretched to the window's width.
class Banner : public QWidget {
public:
    explicit Banner(QWidget* parent) : QWidget(parent) {
        setFixedHeight(107);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    // The banner artwork is scaled to the whole widget, whatever the window's width.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Artwork::Paint(painter, QStringLiteral("banner"), rect());
    }
};

// Base widths of panels 1 to 8. They are a floor for fixed-width panels and a stretch factor for
// those sharing the rest.
constexpr int PanelWidths[TMainFrm::StatusPanelCount] = {100, 140, 130, 150, 150, 140, 200, 50};
// "系统设置": the menu that also holds the log-out.
constexpr int SystemMenuGroup = 9;

} // namespace

TMainFrm::TMainFrm(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x20, 0x44, 0x8E));
    setPalette(colours);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Fixed height; the width between the function panel's least and full width.
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);

    menu_ = new QMenuBar(this);
    layout->setMenuBar(menu_);
    layout->addWidget(new Banner(this));

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    column_ = new ModuleColumn(this);
    container_ = new TFrmContainer(this);
    middle->addWidget(column_);
    middle->addWidget(container_);
    layout->addLayout(middle);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    QPalette statusColours = status->palette();
    statusColours.setColor(QPalette::Window, QColor(0xEE, 0xF2, 0xF8));
    statusColours.setColor(QPalette::WindowText, QColor(0x10, 0x24, 0x4F));
    status->setPalette(statusColours);
    status->setAutoFillBackground(true);
    // Panels that carry text are as wide as their longest text needs (no
    // more: the bar must fit a 1024-pixel screen), so the window never grows
    // and no text is cut; the work panel (7) and the unused ones (4, 8) share
    // what is left.
    QStringList modules;
    // Every module's status text is measured, so panel 5 fits whichever module is chosen.
    for (int module = 0; module < Navigation::ModuleCount; ++module)
        modules << ModuleText(module);
    // Sample texts per panel that are only measured, never shown; an empty list marks a panel
    // without a fixed width.
    const QStringList longest[StatusPanelCount] = {
        {tr("当前用户: %1").arg(QStringLiteral("系统管理员王"))},
        {tr("所在用户组: %1").arg(QStringLiteral("系统管理员组"))},
        {DateText(QDate(2026, 12, 31))},
        {},
        modules,
        // The captions longest in Chinese and in English.
        {FunctionText(QCoreApplication::translate(Navigation::TextContext, "库存量分布统计图")),
         FunctionText(QCoreApplication::translate(Navigation::TextContext, "采购退货查询"))},
        LoginBackup::StatusTexts(),
        {}};
    for (int i = 0; i < StatusPanelCount; ++i) {
        auto* panel = new QLabel(status);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        int needed = 0;
        for (const QString& text : longest[i]) {
            panel->setText(text);
            // The need is the widest sample's size hint plus 4 pixels; the text is cleared after
            // measuring.
            needed = std::max(needed, panel->sizeHint().width() + 4);
        }
        panel->clear();
        // Panels are numbered from 1, so index i is panel i + 1.
        if (i + 1 == WorkPanel) {
            // Never narrower than its texts; wider where there is room.
            panel->setMinimumWidth(needed);
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            status->addWidget(panel, PanelWidths[i]);
        } else if (longest[i].isEmpty()) {
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            status->addWidget(panel, PanelWidths[i]);
        } else {
            // Example: panel 1 with a measured need of 130 gets a fixed 130, the larger of 100 and
            // 130. With a need of 80 it keeps 100.
            panel->setFixedWidth(std::max(PanelWidths[i], needed));
            status->addWidget(panel);
        }
        panels_.append(panel);
    }
    layout->addWidget(status);

    // The module of the last run; anything outside 0-9 starts on module 0.
    mainModule_ = ReadMainModuleId();
    if (mainModule_ < 0 || mainModule_ >= Navigation::ModuleCount)
        mainModule_ = 0;
    // The function panel and the column get the same module, so they agree from the start.
    SetMainFucBg(mainModule_);
    column_->SetCurrent(mainModule_);

    connect(column_, &ModuleColumn::moduleChosen, this, &TMainFrm::ModuleChosen);
    connect(container_, &TFrmContainer::functionChosen, this, &TMainFrm::FunctionChosen);
    BuildMenu();

    setWindowTitle(CommonInfo::Instance().AppTitleText() + QLatin1Char(' ') +
                   CommonInfo::Instance().VersionTextPlain());
    // Full width where the screen has room (ScreenFit narrows it where not).
    resize(sizeHint());
}

void TMainFrm::BuildMenu() {
    for (int group = 0; group < Navigation::MenuGroupCount; ++group) {
        QMenu* menu = menu_->addMenu(Navigation::MenuGroupName(group));
        for (const NavigationRow& row : FormRegistry::Program().NavigationRowsOf(group)) {
            QAction* item = menu->addAction(row.MenuCaption());
            // The action keeps its (module, function) place as a QPoint, which MainMenuClick
            // unpacks.
            item->setData(QPoint(row.Module, row.Function));
            connect(item, &QAction::triggered, this, [this, item] { MainMenuClick(item); });
        }
        // Only group 9 gets the log-out entry, after a separator.
        if (group == SystemMenuGroup) {
            menu->addSeparator();
            logOut_ = menu->addAction(tr("注销 / 切换用户"));
            connect(logOut_, &QAction::triggered, this, &TMainFrm::LogOut);
        }
    }
}

QString TMainFrm::ModuleText(int module) {
    return tr("当前主模块: %1").arg(Navigation::ModuleName(module));
}

QString TMainFrm::FunctionText(const QString& caption) {
    return tr("当前功能模块: %1").arg(caption);
}

QString TMainFrm::DateText(const QDate& date) {
    return tr("当前日期: %1").arg(date.toString(tr("yyyy年M月d日")));
}

void TMainFrm::SetStatus(int panel, const QString& text) {
    // Panel numbers outside 1 to the panel count are ignored.
    if (panel >= 1 && panel <= panels_.size())
        panels_[panel - 1]->setText(text);
}

QString TMainFrm::StatusText(int panel) const {
    // A number out of range gives an empty string.
    return panel >= 1 && panel <= panels_.size() ? panels_[panel - 1]->text() : QString();
}

void TMainFrm::SetMainFucBg(int module) {
    container_->SetMainFucBg(module);
}

void TMainFrm::showEvent(QShowEvent* event) {
    // Refreshed on every show, so after a log-out and a new login the new user's name, group and
    // date appear.
    const LoginInfo& login = CommonInfo::Instance().Login();
    const QDate today = QDate::currentDate();
    SetStatus(1, tr("当前用户: %1").arg(login.UserName));
    SetStatus(2, tr("所在用户组: %1").arg(login.AuthGroupName));
    SetStatus(3, DateText(today));
    SetStatus(5, ModuleText(mainModule_));
    QDialog::showEvent(event);
}

void TMainFrm::ModuleChosen(int module) {
    SetMainFucBg(module);
    mainModule_ = module;
    column_->SetCurrent(module);
    SetStatus(5, ModuleText(module));
    // A new module clears the function panel.
    SetStatus(6, QString());
}

void TMainFrm::FunctionChosen(int module, int function) {
    // Panel 6 names the function while its form opens and is cleared afterwards.
    SetStatus(6, FunctionText(container_->Caption(function)));
    OpenModulForm(module, function);
    SetStatus(6, QString());
}

void TMainFrm::MainMenuClick(QAction* item) {
    const QPoint place = item->data().toPoint();
    const int module = place.x();
    const int function = place.y();
    const NavigationRow* row = FormRegistry::Program().FindPlace(module, function);
    // Panel 5 briefly shows the menu item's module; OpenModulForm then sets it back to the
    // function panel's selected module. A place not in the registry leaves the function caption
    // empty.
    SetStatus(5, ModuleText(module));
    SetStatus(6, FunctionText(row ? row->PanelCaption() : QString()));
    OpenModulForm(module, function);
}

void TMainFrm::OpenModulForm(int module, int function) {
    // An unknown place opens nothing. A known place whose form does not open gives a notice.
    if (const NavigationRow* row = FormRegistry::Program().FindPlace(module, function))
        Dialogs::Guard([row] {
            if (!AppForms::Instance().Open(row->FormClass, row->Argument, row->Flag))
                Dialogs::Info(tr("该功能尚未完成"));
        });
    SetStatus(5, ModuleText(container_->SelectedModule()));
    SetStatus(6, QString());
}

void TMainFrm::reject() {
    // Escape ends in reject; routing it through close makes it ask like the window's close button.
    close();
}

void TMainFrm::EndRun() {
    // ending_ makes closeEvent close without asking or storing anything.
    ending_ = true;
    close();
}

void TMainFrm::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        // done(Rejected) ends the login window's ShowModal with a result other than LogOutResult,
        // so that window accepts.
        QDialog::done(QDialog::Rejected);
        return;
    }
    if (!ConfirmLeaving(tr("确认退出"), tr("您确认要退出系统吗？"))) {
        event->ignore();
        return;
    }
    event->accept();
    QDialog::done(QDialog::Rejected);
}

bool TMainFrm::ConfirmLeaving(const QString& title, const QString& question) {
    // Declining returns false and stores nothing.
    if (!Dialogs::Current().Question(title, question))
        return false;
    Dialogs::Guard([this] { WriteMainModuleId(mainModule_); });
    // The tree editor stores changes it still holds.
    if (auto* editor =
            qobject_cast<TPdtCtrlFrm*>(AppForms::Instance().Find(QStringLiteral("TPdtCtrlFrm"))))
        editor->SaveOnClose();
    return true;
}

void TMainFrm::LogOut() {
    if (!ConfirmLeaving(tr("确认注销"), tr("您确认要注销当前用户，换一个用户登录吗？")))
        return;
    // Forms are shown modally, so normally none is open; one left showing
    // must not outlive its user's rights.
    for (const QString& name : AppForms::Instance().Names())
        if (QDialog* form = AppForms::Instance().Find(name);
            form && form != this && form->isVisible())
            form->close();
    // LogOutResult makes the login window clear all forms and wait for the next user.
    QDialog::done(LogOutResult);
}
