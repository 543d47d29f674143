#pragma once

#include "core/import/ImportKind.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// What became, or would become, of each row of a file.
struct ImportRow {
    enum class Status {
        Add,     // new: will be (was) added
        Update,  // already there: will be (was) updated
        Skip,    // already there: left as it is
        Refused, // not imported; Reason says why
    };
    int Line = 0; // row number in the sheet
    QString Key;  // what the row names: a product, a client, a variant
    Status Outcome = Status::Refused;
    QString Reason; // why refused, or what an addition brings along
};

// The report of a dry run or an import: every data row in file order.
struct ImportReport {
    ImportKind Kind = ImportKind::Catalogue;
    QString File;
    bool DryRun = true;
    bool Update = false; // rows already there are updated (else skipped)
    bool Written = false;
    bool Cancelled = false;
    QString Error; // why nothing was written, when the import failed
    QList<ImportRow> Rows;

    int Count(ImportRow::Status status) const;
    // "将新增" / "已新增", "将更新", "跳过（已存在）", "拒绝".
    QString StatusText(ImportRow::Status status) const;
    // The one-line summary the form and the command line show.
    QString Summary() const;

    // Stable keys for scripts: status add/update/skip/refused.
    static QString StatusName(ImportRow::Status status);
    QJsonObject ToJson() const;
    // The rows as CSV (UTF-8 with byte-order mark): 行号, 状态, 内容, 说明.
    QByteArray ToCsv() const;
};
