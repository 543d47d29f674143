/*
 * Moves the open shop file into a server database, and separately exports the server database back
 * to a new file. Move checks the boxes, opens a separately named connection to the server, runs
 * ShopCopy::ToServer under WithProgress, then closes and removes that connection. Only when the
 * copy returned a result does Move switch the setting with ShopCopy::UseServer and accept.
 * ExportToFile asks for a new path and runs ShopCopy::ToFile the same way. WithProgress shows
 * progress in thousandths, keeps painting through processEvents, and turns cancel or DbError into
 * a message and nullopt; Done adds what the ledger check found.
 */
#include "app/TServerMoveFrm.h"

#include "core/server/ShopCopy.h"
#include "dao/AppPaths.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <optional>

namespace {

// Runs `copy` under a progress dialog whose cancel stops it. The copy's
// result, or nullopt after telling why it did not finish.
std::optional<ShopCopy::Result>
WithProgress(QWidget* parent, const QString& label, const QString& notDone,
             const std::function<ShopCopy::Result(const ShopCopy::Progress&)>& copy) {
    // The 0–1000 range gives thousandths. minimumDuration 0 shows the dialog at once, and
    // autoClose false keeps it open at the maximum until the copy returns; every path closes it
    // explicitly.
    QProgressDialog progress(label, TServerMoveFrm::tr("取消"), 0, 1000, parent);
    progress.setWindowTitle(Dialogs::DefaultTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setValue(0);
    // Thousandths, rounded: 1 of 3 gives llround(333.3) = 333, and a total of 0 shows 0. The
    // result is false once the user has pressed cancel.
    const auto tell = [&](qint64 done, qint64 total) {
        progress.setValue(total > 0 ? int(std::llround(1000.0 * double(done) / double(total))) : 0);
        QApplication::processEvents();
        return !progress.wasCanceled();
    };
    try {
        ShopCopy::Result result = copy(tell);
        progress.close();
        return result;
    } catch (const ShopCopy::Cancelled&) {
        progress.close();
        Dialogs::Info(TServerMoveFrm::tr("已取消。%1").arg(notDone));
    } catch (const DbError& e) {
        progress.close();
        Dialogs::Warn(notDone + u'\n' + e.Text());
    }
    return std::nullopt;
}

// The message of a finished copy, with what LedgerCheck said of it.
QString Done(const QString& done, const ShopCopy::Result& result) {
    // Unchecked tables take precedence over findings. Findings are reported as the same problems
    // on both sides; with neither, the ledgers agree.
    if (!result.LedgerUnchecked.isEmpty())
        return done + u'\n' + ShopCopy::UncheckedNote(result);
    if (!result.LedgerFindings.isEmpty())
        return done + u'\n' +
               TServerMoveFrm::tr("帐目核对在两边发现相同的 %1 个问题（原有的问题）。")
                   .arg(result.LedgerFindings.size());
    return done + u'\n' + TServerMoveFrm::tr("帐目核对两边一致。");
}

} // namespace

TServerMoveFrm::TServerMoveFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("迁移到数据库服务器"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    boxes_ = new ServerBoxes(this);
    boxes_->setMinimumWidth(360);
    layout->addWidget(boxes_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(new TMyButton1(0, this, tr("迁移"), [this] { Move(); }));
    buttons->addWidget(new TMyButton1(0, this, tr("取消"), [this] { reject(); }));
    layout->addSpacing(6);
    layout->addLayout(buttons);
}

ServerParams TServerMoveFrm::Params() const {
    return boxes_->Params();
}

void TServerMoveFrm::Move() {
    const ServerParams params = Params();
    // Only host, database and user are required here; the port and password are not checked.
    if (params.Host.isEmpty() || params.Database.isEmpty() || params.User.isEmpty()) {
        Dialogs::Warn(tr("请填写服务器、数据库和用户!"));
        return;
    }
    // Verifying the server needs the CA path to name an existing regular file.
    if (params.Encryption == ServerParams::Tls::VerifyServer &&
        !QFileInfo(params.CaFile).isFile()) {
        Dialogs::Warn(tr("验证服务器证书需要证书颁发机构文件!"));
        return;
    }
    // A connection of its own, so the default connection to the open file stays as it is during
    // the copy.
    const QString connection = QStringLiteral("vendalo-move-target");
    std::optional<ShopCopy::Result> result;
    {
        QSqlDatabase db;
        try {
            db = ServerDatabase::Open(params, connection);
        } catch (const DbError& e) {
            Dialogs::Warn(e.Text());
            return;
        }
        // ToServer takes connection names: the current connection's name is the source and the new
        // one the target.
        const QString file = DBMgr::Instance().GetConnection().connectionName();
        result = WithProgress(this, tr("正在迁移到数据库服务器…"),
                              tr("迁移没有完成，服务器上的数据库没有改动。"),
                              [&](const ShopCopy::Progress& progress) {
                                  return ShopCopy::ToServer(file, connection, progress);
                              });
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    // nullopt means WithProgress already told the user why; the setting is not switched.
    if (!result)
        return;
    try {
        // When this throws, the data is already on the server but the setting is unchanged; what()
        // is decoded as local 8-bit text.
        ShopCopy::UseServer(params);
    } catch (const std::exception& e) {
        Dialogs::Warn(QString::fromLocal8Bit(e.what()));
        return;
    }
    Dialogs::Info(Done(tr("迁移完成：%1 个数据表，%2 行，每个数据表的行数一致。"
                          "程序现在结束，下次启动时使用数据库服务器 %3。")
                           .arg(result->Tables)
                           .arg(result->Rows)
                           .arg(params.Where()),
                       *result));
    accept();
}

bool TServerMoveFrm::ExportToFile(QWidget* parent) {
    // The suggestion lies in the default data file's folder and is named after today's date in
    // yyyyMMdd form.
    const QString suggested =
        QFileInfo(AppPaths::DefaultDataPath())
            .absoluteDir()
            .filePath(QStringLiteral("Vendalo-%1.data")
                          .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    const QString path = Dialogs::Current().SaveFile(tr("导出为本机数据文件"), suggested,
                                                     tr("数据库文件 (*.data);;所有文件 (*)"));
    if (path.isEmpty())
        return false;
    // An existing file is refused outright rather than overwritten, even if the save dialog
    // already asked about it.
    if (QFileInfo::exists(path)) {
        Dialogs::Warn(tr("文件已经存在，请另选一个文件名：%1").arg(path));
        return false;
    }
    // The source is the connection the program currently runs on.
    const QString server = DBMgr::Instance().GetConnection().connectionName();
    const std::optional<ShopCopy::Result> result =
        WithProgress(parent, tr("正在导出为本机数据文件…"), tr("导出没有完成，没有写入文件。"),
                     [&](const ShopCopy::Progress& progress) {
                         return ShopCopy::ToFile(server, path, progress);
                     });
    // false after a cancel or an error, each already reported by WithProgress.
    if (!result)
        return false;
    Dialogs::Info(Done(tr("已导出为本机数据文件 %1：%2 个数据表，%3 行，每个数据表的行数一致。")
                           .arg(path)
                           .arg(result->Tables)
                           .arg(result->Rows),
                       *result));
    return true;
}
