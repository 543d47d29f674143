#pragma once

#include "dao/StyleInfo.h"
#include "support/QtPrinters.h"

#include <QString>

class ProductTree;

// Builds a small catalogue in the test database (a DbTest connection must be
// registered) and renders trees and stored rows as comparable text.
//
// Groups: 颜色 (红, 蓝) and 尺码 (M, L, XL). Stored nodes:
//   P01 服装 (category)
//     P0101 衬衫 (product; 颜色, 尺码)
//     P0102 外套 (category)
//       P010201 夹克 (product; 尺码)
//   P02 鞋类 (category)
//     P0201 跑鞋 (product; 颜色)
class CatalogueFixture {
public:
    StyleInfo Colour;
    StyleInfo Size;
    qint64 Red = -1, Blue = -1, M = -1, L = -1, XL = -1;

    void Build();
    // Only the nodes and bindings above (the groups exist already).
    void BuildNodes();

    static qint64 AddGroup(const QString& name);
    static qint64 AddValue(qint64 groupId, const QString& name);
    static qint64 AddValue(qint64 groupId, const QString& name, qint64 id);
    // A raw ProductDefine row, PdtIndex equal to `codeInt` unless given.
    static void StoreNode(const QString& code, const QString& parentCode, const QString& name,
                          bool category, int codeInt, int pdtIndex = -1);
    static void Bind(const QString& pdtCode, const StyleInfo& group, int styleIndex);
    static void AddStock(const QString& pdtCode, const QString& styleString, double count = 1);
    // A row in a record table (PdtIncRecord, PdtDecRecord, PdtLoss, ...).
    static void AddRecord(const QString& table, const QString& pdtCode,
                          const QString& styleString = {});

    // One line per node: indent, code, parent code, name, kind, remark, bound groups.
    static QString TreeText(const ProductTree& tree);
    // Every ProductDefine and PdtStyle row, with ids, in a fixed order.
    static QString StoredText();
};
