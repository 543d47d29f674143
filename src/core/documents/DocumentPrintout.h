#pragma once

#include "dao/DocumentDao.h"

#include <QCoreApplication>
#include <QString>

// The shop's own lines at the head of a printed document.
struct ShopHeading {
    QString Name;
    QString Address;
    QString Phone;
};

// A stored document as the HTML a QTextDocument prints: a receipt for an
// 80 mm roll or an A4 delivery note. Every stored text is escaped, so a name
// can never change the layout.
class DocumentPrintout {
    Q_DECLARE_TR_FUNCTIONS(DocumentPrintout)

public:
    enum class Paper { Receipt80mm, A4 };

    static QString Html(const StoredDocument& document, const ShopHeading& shop, Paper paper);
    // "销售单", "采购单", "顾客退货单", "采购退货单".
    static QString Title(DocKind kind);
};
