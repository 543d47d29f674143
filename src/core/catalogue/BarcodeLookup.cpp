/*
 * Turns scanned or typed text into a product variant. The text is normalized, and text with no
 * barcode symbology is rejected before the database is asked. The variant key is then looked up by
 * barcode, and its product code is resolved in the given tree. The variant's style string is split
 * into its group and value ids.
 */
#include "core/catalogue/BarcodeLookup.h"

#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "dao/Barcode.h"
#include "dao/VariantSettingDao.h"

namespace BarcodeLookup {

std::optional<ScannedVariant> Find(const ProductTree& tree, const QString& text) {
    const QString code = Barcode::Normalized(text);
    if (!Barcode::SymbologyOf(code))
        return std::nullopt;
    const std::optional<VariantKey> key = VariantSettingDao().FindByBarcode(code);
    if (!key)
        return std::nullopt;
    const PdtNode* node = tree.FindCode(key->PdtCode);
    // A code missing from this tree or naming a category yields no variant.
    if (!node || node->IsCategory())
        return std::nullopt;
    ScannedVariant variant;
    variant.Node = node;
    variant.PdtStyleString = key->PdtStyleString;
    SplitStyleString(key->PdtStyleString, variant.GroupIds, variant.ValueIds);
    return variant;
}

bool SplitStyleString(const QString& styleString, QList<qint64>& groupIds,
                      QList<qint64>& valueIds) {
    groupIds.clear();
    valueIds.clear();
    if (styleString.isEmpty())
        return true;
    // Example: "3:12,5:20" gives groups [3,5] and values [12,20]. "3:12,5" fails because value(1)
    // of a single part is empty and toLongLong rejects it, and "3:12:7" fails the size check; both
    // leave the lists empty.
    for (const QString& pair : styleString.split(u',')) {
        const QStringList parts = pair.split(u':');
        bool groupOk = false;
        bool valueOk = false;
        const qint64 group = parts.value(0).toLongLong(&groupOk);
        const qint64 value = parts.value(1).toLongLong(&valueOk);
        if (parts.size() != 2 || !groupOk || !valueOk) {
            groupIds.clear();
            valueIds.clear();
            return false;
        }
        groupIds << group;
        valueIds << value;
    }
    return true;
}

} // namespace BarcodeLookup
