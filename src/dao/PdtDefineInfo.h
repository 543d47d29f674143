#pragma once

#include "dao/StyleInfo.h"

#include <QCoreApplication>
#include <QString>

// One catalogue node: a category (SortFlg true) or a product. A fresh record
// carries "0" in its texts, which the node dialog reads as "not filled in".
struct PdtDefineInfo {
    qint64 Id = -1;
    QString Pdt_Name = QStringLiteral("0");
    QString Pdt_FullName = QStringLiteral("0");
    QString PdtCode = QStringLiteral("0");
    QString ParentCode = QStringLiteral("0");
    QString Rem;
    bool SortFlg = false;
    int PdtIndex = 0;
    // Sequence number put into the code; never reused while siblings remain.
    int PdtCodeInt = 0;
    // Not stored: the largest PdtCodeInt among the children seen in this run.
    int MaxChildCodeInt = 0;
    // Bound groups in binding order.
    StyleList Styles;

    // The name as the user reads it: the fixed root's in the interface
    // language (it is stored, and names picture folders, in Chinese).
    QString ShownName() const {
        return PdtCode == QLatin1String("P")
                   ? QCoreApplication::translate("PdtDefineInfo", "所有类别")
                   : Pdt_FullName;
    }

    // The fixed root "所有类别" with the code "P".
    static PdtDefineInfo Root() {
        PdtDefineInfo root;
        root.Pdt_Name = root.Pdt_FullName = QStringLiteral("所有类别");
        root.PdtCode = QStringLiteral("P");
        root.ParentCode = QStringLiteral("-1");
        root.SortFlg = true;
        return root;
    }
};
