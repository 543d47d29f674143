#pragma once

#include "dao/BaseDao.h"

#include <QList>
#include <QPair>
#include <QStringList>

// What tells the client register from the supplier register.
struct PartyTable {
    QString Table;       // ClientInfo / SupplierInfo
    QString NameColumn;  // ClientName / SupplierName
    QString TypeColumn;  // source, a "ComeFrom" code id
    QString LevelColumn; // grade, a code id
    // The grid's select list over the register `a`, its source `b` and grade
    // `c` (Codes rows), every column named (the source as Source, the grade
    // as Level), a.Id last as Id.
    QString GridColumns;
    // Whether blanks around a typed name filter are dropped.
    bool TrimNameFilter;
};

// The register operations the client and the supplier register share.
class PartyRegister : public BaseDao {
public:
    explicit PartyRegister(const PartyTable& table) : table_(table) {}

    // (Id, name) of every row in Id order.
    QList<QPair<qint64, QString>> IdsAndNames();
    // The grid with its filters: the name contains `nameText` (none when it
    // is empty after trimming or is "0"); source and grade ids unless -1. A
    // row whose source or grade has no Codes row is not listed.
    static SqlStatement GridSql(const PartyTable& table, const QString& nameText, qint64 type,
                                qint64 level);
    void Add(const ColumnValues& row) { InsertRecord(table_.Table, row); }
    // Throws DbError (Stale) when the row is no longer at `version`.
    void Update(qint64 id, const ColumnValues& row, qint64 version);
    void Delete(qint64 id);
    // Every row's e-mail text (empty ones included), in Id order.
    QStringList EMails();

private:
    PartyTable table_;
};
