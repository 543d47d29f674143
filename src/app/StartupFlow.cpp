/*
 * Decides which start-up window comes first and links the two so that one leads to the other. The
 * login window always exists; TFindDatabaseFrm is made only when needed, by MakeFind, either at
 * construction for a database that did not open or later when the login window reports the file
 * damaged. Start shows whichever applies. finished is raised when the login window closes or the
 * find form is left.
 */
#include "app/StartupFlow.h"

#include "app/TFindDatabaseFrm.h"
#include "app/TLoginFrm.h"
#include "core/settings/Startup.h"
#include "dao/DBMgr.h"
#include "shell/Dialogs.h"

#include <utility>

StartupFlow::StartupFlow(bool databaseOpened, const QString& path, const QString& reason)
    : login_(std::make_unique<TLoginFrm>()) {
    if (!databaseOpened)
        MakeFind()->ShowReason(path, reason);
    connect(login_.get(), &QDialog::finished, this, &StartupFlow::finished);
    // Found damaged while the login window waited: told as a file that did
    // not open, with the ways to another file or a backup.
    connect(login_.get(), &TLoginFrm::fileDamaged, this,
            [this](const QString& damaged, const QString& why) {
                login_->hide();
                DBMgr::Destroy();
                MakeFind()->ShowReason(damaged, why);
                find_->show();
            });
}

TFindDatabaseFrm* StartupFlow::MakeFind() {
    if (!find_) {
        find_ = std::make_unique<TFindDatabaseFrm>();
        connect(find_.get(), &QDialog::accepted, login_.get(), &QWidget::show);
        connect(find_.get(), &QDialog::rejected, this, &StartupFlow::finished);
    }
    return find_.get();
}

StartupFlow::StartupFlow(const StartupResult& start)
    : StartupFlow(start.Opened, start.DataPath, start.Error) {
    // The delegating constructor has already filled the find form from path and error. This
    // replaces that text with the server headline or with the in-use one.
    if (find_ && start.OnServer)
        find_->ShowServerReason(start.DataPath, start.Error);
    else if (find_)
        find_->ShowReason(start.DataPath, start.Error, start.InUse);
    notes_ = start.Notes;
}

StartupFlow::~StartupFlow() = default;

void StartupFlow::Start() {
    if (find_) {
        find_->show();
        return;
    }
    login_->show();
    // std::exchange empties notes_, so a second Start does not warn again.
    if (!notes_.isEmpty())
        Dialogs::Warn(std::exchange(notes_, QString()));
}
