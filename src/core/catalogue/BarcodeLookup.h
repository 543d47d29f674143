#pragma once

#include <QList>
#include <QString>

#include <optional>

class PdtNode;
class ProductTree;

// A variant a scanned (or typed) barcode names: its product's node in the
// tree and the specification choice of its string, group by group.
struct ScannedVariant {
    const PdtNode* Node = nullptr;
    QString PdtStyleString;
    QList<qint64> GroupIds; // in the string's order
    QList<qint64> ValueIds; // the value chosen for each group
};

// Where the entry forms and the product tree turn a barcode into a variant.
namespace BarcodeLookup {

// The variant whose barcode `text` is (surrounding spaces do not count),
// when its product is in `tree`; none otherwise, also for text that cannot
// be a barcode (nothing is asked of the database then). Throws DbError.
std::optional<ScannedVariant> Find(const ProductTree& tree, const QString& text);

// The groups and values of a specification string "3:12,5:20"; false (both
// lists empty) for one that is not made of such pairs. "" holds none.
bool SplitStyleString(const QString& styleString, QList<qint64>& groupIds, QList<qint64>& valueIds);

} // namespace BarcodeLookup
