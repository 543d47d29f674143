#pragma once

#include <QObject>
#include <QString>

#include <memory>

class TFindDatabaseFrm;
class TLoginFrm;
struct StartupResult;

// The first windows of a run: the login window when the database opened at
// start-up, otherwise TFindDatabaseFrm first, which brings up the login
// window once it has opened a database. finished() tells that the run is
// over (the login window closed, or the user left TFindDatabaseFrm).
class StartupFlow : public QObject {
    Q_OBJECT
public:
    // `path` and `reason`: the file that did not open and why, shown on
    // TFindDatabaseFrm.
    explicit StartupFlow(bool databaseOpened, const QString& path = {}, const QString& reason = {});
    // The same from the start-up's result: a file another program holds says
    // so in TFindDatabaseFrm's headline, as does a database server that did
    // not open; notes on a file that opened are shown once, over the login
    // window.
    explicit StartupFlow(const StartupResult& start);
    ~StartupFlow() override;

    void Start();
    TLoginFrm* Login() const { return login_.get(); }
    // nullptr when the database opened at start-up (until a login finds the
    // file damaged: then it shows why, as for a file that did not open).
    TFindDatabaseFrm* Find() const { return find_.get(); }

signals:
    void finished();

private:
    TFindDatabaseFrm* MakeFind();

    std::unique_ptr<TLoginFrm> login_;
    std::unique_ptr<TFindDatabaseFrm> find_;
    QString notes_;
};
