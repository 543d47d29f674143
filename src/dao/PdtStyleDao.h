#pragma once

#include "dao/BaseDao.h"
#include "dao/PdtDefineInfo.h"
#include "dao/StyleAttrInfo.h"
#include "dao/StyleInfo.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

// Catalogue rows: nodes (ProductDefine), their bound groups (PdtStyle), the
// specification groups (StyleDefine) and their values (AllStyle).
class PdtStyleDao : public BaseDao {
public:
    // --- nodes and bindings

    // A record from the current row of a select over ProductDefine's columns.
    static PdtDefineInfo ReadPdtDefine(const QSqlQuery& query);
    // Every stored node, siblings in PdtIndex order (ties in storing order).
    QList<PdtDefineInfo> ReadAllPdtDefines();
    // Every binding that names an existing group, per product code, in binding order.
    QHash<QString, StyleList> ReadAllPdtStyles();

    // Returns the new row's Id.
    qint64 InsertPdtDefine(const PdtDefineInfo& record);
    // Writes every stored column of the row with the record's Id.
    void UpdatePdtDefine(const PdtDefineInfo& record);
    void DeletePdtDefine(qint64 id);
    // Gives the row a code no node can carry, so that within one transaction
    // codes can change places without tripping the unique code index.
    void ParkPdtCode(qint64 id);
    void DeleteAllPdtDefines();

    // Number of catalogue saves so far: a save that loaded an older number
    // would overwrite another program's changes.
    qint64 CatalogueRevision();
    // Moves the stored revision from `from` to the next; false (and nothing
    // written) when another save moved it first.
    bool AdvanceCatalogueRevision(qint64 from);

    // The groups bound to a product in binding order; for the code "0" every
    // group. Empty when there is none.
    StyleList GetPdtStyles(const QString& pdtCode);
    void DeletePdtStyles(const QString& pdtCode);
    // Stores the bindings with their position, so the order survives reading.
    void InsertPdtStyles(const QString& pdtCode, const StyleList& styles);
    void DeleteAllPdtStyles();

    // A stored node other than the one coded `ownCode` carries `code`.
    // `ownCode` empty: any stored node.
    bool IsCodeStored(const QString& code, const QString& ownCode = {});
    // Those of `codes` that stored nodes carry.
    QSet<QString> StoredCodes(const QStringList& codes);

    // --- groups and values

    StyleAttrList GetStyleItems(qint64 styleId);
    bool StyleNameExists(const QString& name);
    void InsertStyle(const QString& code, const QString& name);
    void UpdateStyle(qint64 id, const QString& code, const QString& name);
    void DeleteStyle(qint64 id);
    bool StyleItemExists(qint64 styleId, const QString& name);
    void InsertStyleItem(qint64 styleId, const QString& name);
    void UpdateStyleItem(qint64 id, const QString& name);
    void DeleteStyleItem(qint64 id);
    void DeleteStyleItems(qint64 styleId);
    // Some stored product is bound to the group.
    bool IsStyleBound(qint64 styleId);

    // --- product condition

    // The condition on the column a.PdtCode (and a.PdtStyleString) that
    // selects a record's rows: for a category every product below it at any
    // depth (for the top category "所有类别" an always-true " 1 = 1"), for a
    // product its rows matching the chosen values ("-1": any). A category's
    // condition starts with " +a.PdtCode " (a date range on the records, not
    // the product index, drives the scan), a product's with " a.PdtCode ";
    // it never ends the statement.
    static SqlStatement GetPdtCondition(const PdtDefineInfo& record, const QStringList& chosenIds);
};
