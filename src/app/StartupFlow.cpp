#include "app/StartupFlow.h"

#include "app/TFindDatabaseFrm.h"
#include "app/TLoginFrm.h"
#include "core/settings/Startup.h"
#include "shell/Dialogs.h"

#include <utility>

StartupFlow::StartupFlow(bool databaseOpened, const QString& path, const QString& reason)
    : login_(std::make_unique<TLoginFrm>()) {
    if (!databaseOpened) {
        find_ = std::make_unique<TFindDatabaseFrm>();
        find_->ShowReason(path, reason);
    }
    connect(login_.get(), &QDialog::finished, this, &StartupFlow::finished);
    if (find_) {
        connect(find_.get(), &QDialog::accepted, login_.get(), &QWidget::show);
        connect(find_.get(), &QDialog::rejected, this, &StartupFlow::finished);
    }
}

StartupFlow::StartupFlow(const StartupResult& start)
    : StartupFlow(start.Opened, start.DataPath, start.Error) {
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
    if (!notes_.isEmpty())
        Dialogs::Warn(std::exchange(notes_, QString()));
}
