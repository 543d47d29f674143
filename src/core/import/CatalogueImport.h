#pragma once

#include "core/import/KindImport.h"
#include "core/import/SpecText.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <optional>

class PdtNode;
class ProductTree;

// Products with their category path ("服装/上衣", made where missing), remark,
// specification groups and values (made where missing), and for a product
// without specifications its barcode and retail price (the variant
// settings' rules; an empty cell keeps what is set). A row names an
// existing product by its code, or else by its name under its category.
// Names follow the tree editor's rules; the whole catalogue is written by one
// save of the product tree, so the catalogue's revision rises by one.
class CatalogueImport : public KindImport {
public:
    explicit CatalogueImport(const ImportOptions& options);
    ~CatalogueImport() override;

    void Load() override;
    ImportRow Check(const RowCells& row) override;
    void Write(const std::function<void(int line)>& done) override;

    // The tree as saved (after Write), for the program's other forms.
    std::shared_ptr<ProductTree> SavedTree() const { return tree_; }
    bool StylesChanged() const { return !newGroups_.isEmpty() || !newValues_.isEmpty(); }

private:
    struct Planned {
        int Line = 0;
        QStringList Path; // category names from the top
        QString Name;
        QString Code;                 // given in the file; empty: the tree numbers it
        QString Rem;                  // empty: a new product has none, an old one keeps its own
        QList<SpecText::Group> Specs; // empty: keep (or none for a new product)
        PdtNode* Existing = nullptr;
        QString Barcode;                   // empty: keep
        std::optional<double> RetailPrice; // none: keep
    };

    // Checks the category names and finds the deepest existing category;
    // returns a refusal or "".
    QString ResolvePath(const QStringList& path, PdtNode*& parent, bool& complete) const;
    QString CheckSpecs(const QList<SpecText::Group>& specs, QStringList& notes);
    // Reads the row's barcode and retail price into `planned`; returns a refusal or "".
    QString CheckVariantValues(const RowCells& row, Planned& planned);
    PdtNode* Category(const QStringList& path);
    QString FreeCode(PdtNode* parent);
    static QString ChildKey(const QString& parentCode, const QString& name);

    ImportOptions options_;
    std::shared_ptr<ProductTree> tree_;
    QHash<QString, PdtNode*> byCode_;
    // (parent code, name) → first child of that name.
    QHash<QString, PdtNode*> byName_;
    // Codes stored, and codes the file gives to new products.
    QSet<QString> codes_;
    QSet<QString> newCategories_;
    QHash<QString, int> seen_;
    // Group name → its values' names, as stored.
    QHash<QString, QSet<QString>> groups_;
    QStringList newGroups_;
    QList<QPair<QString, QString>> newValues_;
    QList<Planned> plan_;
    QHash<QString, PdtNode*> madeCategories_;
    // Barcodes the file gives, with their line.
    QHash<QString, int> barcodes_;
};
