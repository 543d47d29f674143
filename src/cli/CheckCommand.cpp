/*
 * Runs the read-only check command. It opens the database to read, then runs the integrity check
 * and the ledger check inside one read snapshot, sorts what they find into five named steps, and
 * prints the result as text or as one JSON document. Each Step records whether it ran and holds a
 * JSON array of problem objects. ProblemCount over the steps sets both the closing summary and the
 * exit code. A refused open counts as a schema problem and leaves the other steps skipped. A
 * DbError during the checks ends the command with ExitFailed before anything is printed.
 */
#include "cli/CheckCommand.h"

#include "cli/CliDatabase.h"
#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "core/messages/Messages.h"
#include "dao/DbError.h"
#include "dao/IntegrityCheck.h"
#include "dao/LedgerCheck.h"
#include "dao/ReadSnapshot.h"

#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>

namespace {

using Difference = LedgerCheck::Difference;

// A ledger gone wrong can differ in every party: the text names the first
// few of each check, the JSON document all of them.
constexpr int ShownPerCheck = 20;

// One check: a stable name for scripts, its title, and what it found.
struct Step {
    // The stable key that scripts read as the JSON "name" of the check.
    QString Name;
    QString Title;
    // False shows as "skipped" in the JSON and "未检查" in the text. It is set only after the step's
    // check has returned.
    bool Ran = false;
    QJsonArray Problems; // objects, each with at least "text"
};

// Gives the "kind" string of a difference in the JSON document. A value outside the listed
// enumerators gives an empty string.
QString KindName(Difference::Kind kind) {
    switch (kind) {
    case Difference::Kind::StockValue:
        return QStringLiteral("stockValue");
    case Difference::Kind::Balance:
        return QStringLiteral("balance");
    case Difference::Kind::Snapshot:
        return QStringLiteral("snapshot");
    case Difference::Kind::Cash:
        return QStringLiteral("cash");
    case Difference::Kind::Equity:
        return QStringLiteral("equity");
    case Difference::Kind::Summary:
        return QStringLiteral("summary");
    }
    // Reached only for a value that matches none of the enumerators.
    return {};
}

// Builds one ledger problem for the JSON document. Text, kind, expected, found and rowMissing are
// always present; the other keys are added only when the difference carries them.
QJsonObject DifferenceJson(const Difference& d) {
    QJsonObject json{{QStringLiteral("text"), d.Text},
                     {QStringLiteral("kind"), KindName(d.kind)},
                     {QStringLiteral("expected"), d.Expected},
                     {QStringLiteral("found"), d.Found},
                     {QStringLiteral("rowMissing"), d.RowMissing}};
    // -1 marks "no client" and -1 marks "no supplier", so those keys are left out rather than
    // written as -1.
    if (d.ClientId != -1)
        json.insert(QStringLiteral("clientId"), d.ClientId);
    if (d.SupplierId != -1)
        json.insert(QStringLiteral("supplierId"), d.SupplierId);
    // Table and column only mean something for a Summary difference. The pdt pair is added only
    // when a product code is present.
    if (d.kind == Difference::Kind::Summary) {
        json.insert(QStringLiteral("table"), d.Summary);
        json.insert(QStringLiteral("column"), d.Column);
        if (!d.PdtCode.isEmpty()) {
            json.insert(QStringLiteral("pdtCode"), d.PdtCode);
            json.insert(QStringLiteral("pdtStyleString"), d.PdtStyleString);
        }
    }
    // A Year of 0 marks a difference with no month. Otherwise year and month are always written
    // together.
    if (d.Year != 0) {
        json.insert(QStringLiteral("year"), d.Year);
        json.insert(QStringLiteral("month"), d.Month);
    }
    return json;
}

QJsonObject TextJson(const QString& text) {
    return {{QStringLiteral("text"), text}};
}

// Sums the problems of every step, skipped ones included, whose arrays stay empty. For example, 2
// integrity problems and 3 ledger problems give 5.
int ProblemCount(const QList<Step>& steps) {
    int count = 0;
    for (const Step& step : steps)
        count += int(step.Problems.size());
    return count;
}

// A step that never ran is "skipped" even though its problem array is empty. Only a step that ran
// with no problems is "ok". The top-level "ok" is true exactly when the total count is 0.
QJsonObject Document(const QString& database, const QList<Step>& steps) {
    QJsonArray checks;
    for (const Step& step : steps) {
        const QString status = !step.Ran                 ? QStringLiteral("skipped")
                               : step.Problems.isEmpty() ? QStringLiteral("ok")
                                                         : QStringLiteral("problems");
        checks.append(QJsonObject{{QStringLiteral("name"), step.Name},
                                  {QStringLiteral("title"), step.Title},
                                  {QStringLiteral("status"), status},
                                  {QStringLiteral("problems"), step.Problems}});
    }
    const int problems = ProblemCount(steps);
    return {{QStringLiteral("database"), database},
            {QStringLiteral("ok"), problems == 0},
            {QStringLiteral("problems"), problems},
            {QStringLiteral("checks"), checks}};
}

} // namespace

QString CheckCommand::Help() {
    return tr("用法：vendalo-cli check [--json]\n"
              "\n"
              "检查数据库，只读，桌面程序运行时也可以检查：\n"
              "  schema     打开时的检查：数据库结构版本、数据表、列、触发器、快速检查\n"
              "  integrity  完整性检查：每一页、每个索引\n"
              "  ledger     帐目核对：库存金额、往来余额、月度余额、每月收付款\n"
              "  books      帐簿恒等式：每月所有者权益的变动 = 利润 + 调入 − 调出\n"
              "帐目在同一时刻读取，不受桌面程序同时写入的影响。\n"
              "退出码 0 表示没有发现问题，1 表示发现问题（数据库无法打开也算问题，\n"
              "文件不存在除外），3 表示数据库文件不存在，4 表示检查无法进行。\n"
              "\n"
              "选项：\n"
              "  --json          以 JSON 输出：database、ok、problems（问题数）、checks（每项的\n"
              "                  name、title、status：ok/problems/skipped、problems：每个问题的\n"
              "                  text，帐目问题另有 kind、expected、found 等）\n") +
           CommandLine::CommonOptionsHelp();
}

// Checks the arguments and that the file exists, opens the database to read, runs the checks, then
// prints the steps. Exit code 0 means no problems, 1 problems found, 2 a usage error, 3 a missing
// file, and 4 a check that could not finish.
int CheckCommand::Run(const QStringList& arguments) {
    const QCommandLineOption json(QStringLiteral("json"));
    CommandLine line(QStringLiteral("check"), {json});
    if (!line.Parse(arguments))
        return ExitUsage;
    if (line.HelpAsked()) {
        Console::Out(Help());
        return ExitOk;
    }
    // The command takes no positional arguments.
    if (!line.ExpectPositional(0, QString()))
        return ExitUsage;
    const bool asJson = line.IsSet(QStringLiteral("json"));

    CliDatabase database(line.Db());
    // A missing file is tested before opening, so it gives ExitRefused (3) and not a schema
    // problem with exit code 1.
    if (!QFileInfo::exists(database.Path())) {
        Console::Err(Messages::DatabaseFileMissing(database.Path()));
        return ExitRefused;
    }
    // The order fixes the indexes used by the references below and the order in which steps are
    // printed.
    QList<Step> steps = {
        {QStringLiteral("schema"), tr("数据库结构（版本、数据表、列、触发器）"), false, {}},
        {QStringLiteral("integrity"), tr("完整性检查（每一页、每个索引）"), false, {}},
        {QStringLiteral("ledger"),
         tr("帐目核对（库存金额、往来余额、月度余额、收付款）"),
         false,
         {}},
        {QStringLiteral("books"),
         tr("帐簿恒等式（所有者权益变动 = 利润 + 调入 − 调出）"),
         false,
         {}},
        {QStringLiteral("summaries"), tr("月度汇总（与各月记录的合计核对）"), false, {}},
    };
    // These references stay valid because `steps` is never resized after this point.
    Step& schema = steps[0];
    Step& integrity = steps[1];
    Step& ledger = steps[2];
    Step& books = steps[3];
    Step& summaries = steps[4];

    // The result is empty when the open succeeds; otherwise it is the reason, shown as the schema
    // problem.
    const QString refused = database.OpenToRead();
    // Schema counts as run even when the open is refused, so a refusal shows as "problems" rather
    // than "skipped".
    schema.Ran = true;
    if (!refused.isEmpty()) {
        schema.Problems.append(TextJson(refused));
    } else {
        try {
            // The snapshot lives for the whole try block, so the integrity check and the ledger
            // check read the same moment even while the desktop program writes.
            const ReadSnapshot snapshot;
            for (const QString& found : IntegrityCheck::Run())
                integrity.Problems.append(TextJson(found));
            integrity.Ran = true;
            // Routes each difference to a step: Equity goes to books, Summary to summaries, and
            // every other kind to ledger.
            for (const Difference& d : LedgerCheck().Run())
                (d.kind == Difference::Kind::Equity    ? books
                 : d.kind == Difference::Kind::Summary ? summaries
                                                       : ledger)
                    .Problems.append(DifferenceJson(d));
            ledger.Ran = books.Ran = summaries.Ran = true;
        } catch (const DbError& e) {
            Console::Err(tr("检查无法完成：%1").arg(e.Text()));
            return ExitFailed;
        }
    }

    const int problems = ProblemCount(steps);
    if (asJson) {
        Console::Json(Document(database.Path(), steps));
    } else {
        Console::Out(tr("数据库：%1").arg(database.Path()));
        for (const Step& step : steps) {
            const QString status = !step.Ran ? tr("未检查")
                                   : step.Problems.isEmpty()
                                       ? tr("正常")
                                       : tr("发现 %1 个问题").arg(step.Problems.size());
            Console::Out(tr("%1：%2").arg(step.Title, status));
            // The text output shows at most ShownPerCheck problems per step. For example, 35
            // problems print 20 lines and then "另有 15 个问题".
            const int shown = std::min(int(step.Problems.size()), ShownPerCheck);
            for (int i = 0; i < shown; ++i)
                Console::Out(
                    QStringLiteral("    ") +
                    step.Problems.at(i).toObject().value(QStringLiteral("text")).toString());
            if (step.Problems.size() > shown)
                Console::Out(
                    QStringLiteral("    ") +
                    tr("……另有 %1 个问题（--json 列出全部）").arg(step.Problems.size() - shown));
        }
        Console::Out(problems == 0 ? tr("检查通过，没有发现问题。")
                                   : tr("发现 %1 个问题。").arg(problems));
    }
    // Skipped steps add nothing, so a refused open still exits with ExitProblems because of its
    // schema problem.
    return problems == 0 ? ExitOk : ExitProblems;
}
