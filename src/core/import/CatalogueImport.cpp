/*
 * Plans and then writes a catalogue import. Load reads the product tree and the specification
 * groups into lookup maps. Check is then called once per file row: it refuses the row or records a
 * Planned entry, and updates shared state (seen_, codes_, barcodes_, groups_, newGroups_,
 * newValues_, newCategories_) so that later rows see what earlier ones claimed. Write then adds
 * the new groups and values, adds or modifies the planned products, saves the tree, and finally
 * stores barcodes and prices.
 */
#include "core/import/CatalogueImport.h"

#include "core/catalogue/PdtNodeEditor.h"
#include "core/catalogue/ProductTree.h"
#include "core/catalogue/StyleEditor.h"
#include "core/import/CellValues.h"
#include "core/messages/Messages.h"
#include "dao/Barcode.h"
#include "dao/DbError.h"
#include "dao/LedgerRules.h"
#include "dao/PdtStyleDao.h"
#include "dao/VariantSettingDao.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// An empty name is reported before refused characters; `category` selects the message wording
// only.
QString NameError(const QString& name, bool category) {
    if (name.isEmpty())
        return category ? QCoreApplication::translate("CatalogueImport", "类别名称不能为空")
                        : QCoreApplication::translate("CatalogueImport", "商品名称不能为空");
    if (std::any_of(name.begin(), name.end(), PdtNodeEditor::IsRefusedNameChar))
        return (category ? QCoreApplication::translate("CatalogueImport",
                                                       "类别名称“%1”中不能包含/:*?\"<>|这些字符")
                         : QCoreApplication::translate("CatalogueImport",
                                                       "商品名称“%1”中不能包含/:*?\"<>|这些字符"))
            .arg(name);
    return {};
}

QStringList PathOf(const QString& text) {
    // Any of "/", "／", "\" or ">" separates levels: "服装 > 上衣/" gives ["服装", "上衣"].
    static const QRegularExpression separators(QStringLiteral("[/／\\\\>]"));
    QStringList path;
    for (const QString& part : text.split(separators))
        path << part.trimmed();
    // "服装/" and "/服装" name one category; an empty name between two is refused.
    while (!path.isEmpty() && path.first().isEmpty())
        path.removeFirst();
    while (!path.isEmpty() && path.last().isEmpty())
        path.removeLast();
    return path;
}

} // namespace

CatalogueImport::CatalogueImport(const ImportOptions& options) : options_(options) {}

CatalogueImport::~CatalogueImport() = default;

QString CatalogueImport::ChildKey(const QString& parentCode, const QString& name) {
    // The key pairs the parent's code with the name, so equal names under different parents are
    // told apart.
    return parentCode + QChar(0x1F) + name;
}

void CatalogueImport::Load() {
    tree_ = std::make_shared<ProductTree>();
    tree_->LoadTree();
    ProductTree::ForEachBelow(tree_->Root(), [this](const PdtNode* node) {
        // ForEachBelow hands out const nodes, but the maps keep them writable because Write later
        // modifies these nodes and adds children to them.
        auto* editable = const_cast<PdtNode*>(node);
        byCode_.insert(node->Info().PdtCode, editable);
        codes_.insert(node->Info().PdtCode);
        const QString key = ChildKey(node->Parent()->Info().PdtCode, node->Info().Pdt_Name);
        // When a parent has two children of the same name, the first one visited is the one found
        // by name.
        if (!byName_.contains(key))
            byName_.insert(key, editable);
    });
    PdtStyleDao dao;
    // Groups that share a name pool their values into one set.
    for (const StyleInfo& group : dao.GetPdtStyles(QStringLiteral("0"))) {
        QSet<QString>& values = groups_[group.StyleName];
        for (const StyleAttrInfo& item : dao.GetStyleItems(group.Id))
            values.insert(item.ItemName);
    }
}

// Walks the path from the root. Once a name is missing, `complete` becomes false and the remaining
// names are only checked for validity, so `parent` stays at the deepest existing category. A path
// step that is a product is refused.
QString CatalogueImport::ResolvePath(const QStringList& path, PdtNode*& parent,
                                     bool& complete) const {
    parent = tree_->Root();
    complete = true;
    for (const QString& name : path) {
        const QString error = NameError(name, true);
        if (!error.isEmpty())
            return error;
        if (!complete)
            continue;
        PdtNode* child = byName_.value(ChildKey(parent->Info().PdtCode, name));
        if (!child) {
            complete = false;
        } else if (!child->IsCategory()) {
            return QCoreApplication::translate("CatalogueImport", "“%1”是商品，不是类别").arg(name);
        } else {
            parent = child;
        }
    }
    return {};
}

// The first pass refuses the whole list, before anything is recorded, when a group has no name or
// a name appears twice. The second pass records new groups and values.
QString CatalogueImport::CheckSpecs(const QList<SpecText::Group>& specs, QStringList& notes) {
    QSet<QString> named;
    for (const SpecText::Group& group : specs) {
        if (group.Name.isEmpty())
            return QCoreApplication::translate("CatalogueImport",
                                               "规格格式有误，应写作“颜色:红,白;尺码:M,L”");
        if (named.contains(group.Name))
            return QCoreApplication::translate("CatalogueImport", "规格组“%1”写了两次")
                .arg(group.Name);
        named.insert(group.Name);
    }
    for (const SpecText::Group& group : specs) {
        if (!groups_.contains(group.Name)) {
            // After this insert, later rows find the group already known, so it is noted and
            // created only once.
            groups_.insert(group.Name, {});
            newGroups_ << group.Name;
            notes
                << QCoreApplication::translate("CatalogueImport", "新建规格组“%1”").arg(group.Name);
        }
        QSet<QString>& values = groups_[group.Name];
        for (const QString& value : group.Values) {
            if (!values.contains(value)) {
                values.insert(value);
                newValues_.append({group.Name, value});
                notes << QCoreApplication::translate("CatalogueImport", "新建规格“%1:%2”")
                             .arg(group.Name, value);
            }
        }
    }
    return {};
}

// A row with neither a barcode nor a price needs no check. Otherwise the row must describe a
// single variant: the row lists no specifications, and the existing product has none.
QString CatalogueImport::CheckVariantValues(const RowCells& row, Planned& planned) {
    const QString barcode = Barcode::Normalized(row.Text(QStringLiteral("barcode")));
    const QString price = row.Text(QStringLiteral("price"));
    if (barcode.isEmpty() && price.isEmpty())
        return {};
    // A row is a product: only one without specifications is one variant.
    if (!planned.Specs.isEmpty() ||
        (planned.Existing && !planned.Existing->Info().Styles.isEmpty()))
        return QCoreApplication::translate("CatalogueImport",
                                           "有规格的商品请在“零售价与库存预警设置”中"
                                           "为每个规格设置条码和零售价");
    if (!price.isEmpty()) {
        planned.RetailPrice = CellValues::Number(price);
        if (!planned.RetailPrice)
            return QCoreApplication::translate("CatalogueImport", "零售价“%1”不是有效的数字")
                .arg(price);
        try {
            // A DbError thrown by the ledger's price rule is turned into the row's refusal text.
            LedgerRules::RequirePrice(*planned.RetailPrice,
                                      QCoreApplication::translate("CatalogueImport", "零售价"));
        } catch (const DbError& e) {
            return e.Text();
        }
    }
    if (barcode.isEmpty())
        return {};
    if (const QString problem = Barcode::Problem(barcode); !problem.isEmpty())
        return problem;
    // Each equivalent form of the barcode is checked against the barcodes claimed by earlier rows.
    for (const QString& same : Barcode::SameSymbol(barcode)) {
        if (barcodes_.contains(same))
            return QCoreApplication::translate("CatalogueImport",
                                               "文件中重复（条码“%1”已用于第%2行）")
                .arg(barcode)
                .arg(barcodes_.value(same));
    }
    const std::optional<VariantKey> held = VariantSettingDao().FindByBarcode(barcode);
    // A barcode that is already stored is accepted only when it belongs to this existing product's
    // own variant, the one with an empty style string, so an update may restate the same barcode.
    if (held && !(planned.Existing && held->PdtCode == planned.Existing->Info().PdtCode &&
                  held->PdtStyleString.isEmpty()))
        return QCoreApplication::translate("CatalogueImport", "条码“%1”已用于商品“%2”")
            .arg(barcode, held->PdtCode);
    // The line is remembered so that a later duplicate can name it.
    barcodes_.insert(barcode, planned.Line);
    planned.Barcode = barcode;
    return {};
}

ImportRow CatalogueImport::Check(const RowCells& row) {
    ImportRow result;
    result.Line = row.Line();
    // The outcome starts as Refused, so every early return below reports a refusal with its
    // Reason.
    result.Outcome = ImportRow::Status::Refused;
    Planned planned;
    planned.Line = row.Line();
    planned.Path = PathOf(row.Text(QStringLiteral("category")));
    planned.Name = row.Text(QStringLiteral("name"));
    planned.Code = row.Text(QStringLiteral("code"));
    planned.Rem = row.Text(QStringLiteral("rem"));
    result.Key = (planned.Path + QStringList{planned.Name}).join(QLatin1Char('/'));

    QString error = NameError(planned.Name, false);
    PdtNode* parent = nullptr;
    bool complete = true;
    if (error.isEmpty())
        error = ResolvePath(planned.Path, parent, complete);
    if (!error.isEmpty()) {
        result.Reason = error;
        return result;
    }

    // The product the row names: by code when it gives one, else by name.
    const QString fileKey =
        planned.Code.isEmpty() ? result.Key : QStringLiteral("#") + planned.Code;
    if (seen_.contains(fileKey)) {
        result.Reason = QCoreApplication::translate("CatalogueImport", "文件中重复（与第%1行相同）")
                            .arg(seen_.value(fileKey));
        return result;
    }
    if (!planned.Code.isEmpty()) {
        if (PdtNode* node = byCode_.value(planned.Code)) {
            if (node->IsCategory()) {
                result.Reason =
                    QCoreApplication::translate("CatalogueImport", "编码“%1”是类别的编码")
                        .arg(planned.Code);
                return result;
            }
            planned.Existing = node;
        } else if (codes_.contains(planned.Code)) {
            result.Reason =
                QCoreApplication::translate("CatalogueImport", "文件中重复（编码“%1”已用于另一行）")
                    .arg(planned.Code);
            return result;
        }
    } else if (complete) {
        if (PdtNode* node = byName_.value(ChildKey(parent->Info().PdtCode, planned.Name))) {
            if (node->IsCategory()) {
                result.Reason = Messages::CategoryNotProduct(planned.Name);
                return result;
            }
            planned.Existing = node;
        }
    }
    // The key is recorded before the skip and the later checks, so a second row with the same key
    // is refused as a duplicate even if this row fails.
    seen_.insert(fileKey, row.Line());

    if (planned.Existing && !options_.Update) {
        result.Outcome = ImportRow::Status::Skip;
        return result;
    }
    // Specifications are checked last: only rows that are written make groups.
    planned.Specs = SpecText::Groups(row.Text(QStringLiteral("spec")));
    QStringList notes;
    if (!complete) {
        QStringList made;
        // Each prefix of the path is tried. For A/B/C where only A exists, "A/B" and "A/B/C" are
        // noted, each once across the whole file.
        for (const QString& name : planned.Path) {
            made << name;
            const QString path = made.join(QLatin1Char('/'));
            PdtNode* dummy = nullptr;
            bool exists = false;
            ResolvePath(made, dummy, exists);
            if (!exists && !newCategories_.contains(path)) {
                newCategories_.insert(path);
                notes << QCoreApplication::translate("CatalogueImport", "新建类别“%1”").arg(path);
            }
        }
    }
    error = CheckSpecs(planned.Specs, notes);
    if (error.isEmpty())
        error = CheckVariantValues(row, planned);
    if (!error.isEmpty()) {
        result.Reason = error;
        return result;
    }
    // Only new products reserve their code; an existing product already holds its own.
    if (!planned.Code.isEmpty() && !planned.Existing)
        codes_.insert(planned.Code);
    result.Outcome = planned.Existing ? ImportRow::Status::Update : ImportRow::Status::Add;
    result.Reason = notes.join(QCoreApplication::translate("CatalogueImport", "；"));
    plan_.append(planned);
    return result;
}

// Starts from the tree's proposed code. While that code is reserved, it builds the parent's code
// plus N2 of the next number, counting up from the parent's highest child number plus 1 (for
// example 6, then 7 when that highest number is 4). The chosen code is reserved.
QString CatalogueImport::FreeCode(PdtNode* parent) {
    QString code = tree_->NewCode(parent, true);
    int number = parent->ChildCount() == 0 ? 1 : parent->Info().MaxChildCodeInt + 1;
    while (codes_.contains(code))
        code = parent->Info().PdtCode + ProductTree::N2(++number);
    codes_.insert(code);
    return code;
}

// Missing categories along the path are created and registered in byName_, so later rows reuse
// them instead of creating them again.
PdtNode* CatalogueImport::Category(const QStringList& path) {
    PdtNode* parent = tree_->Root();
    QStringList walked;
    for (const QString& name : path) {
        walked << name;
        const QString key = ChildKey(parent->Info().PdtCode, name);
        PdtNode* child = byName_.value(key);
        if (!child) {
            child = tree_->AddChild(parent, name, FreeCode(parent), QString(), true, {});
            byName_.insert(key, child);
        }
        parent = child;
    }
    return parent;
}

void CatalogueImport::Write(const std::function<void(int line)>& done) {
    // Groups and values first, through the specification editor's rules.
    StyleEditor styles;
    for (const QString& name : newGroups_) {
        // A group the editor refuses throws and stops the write before any product is touched.
        const QString refusal = styles.AddGroup(name);
        if (!refusal.isEmpty())
            throw DbError(refusal);
    }
    PdtStyleDao dao;
    QHash<QString, StyleInfo> groups;
    for (const StyleInfo& group : dao.GetPdtStyles(QStringLiteral("0"))) {
        // The first stored group of each name supplies the Id used for its new values and its
        // bindings.
        if (!groups.contains(group.StyleName))
            groups.insert(group.StyleName, group);
    }
    for (const auto& [group, value] : newValues_) {
        const QString refusal = styles.AddItem(groups.value(group).Id, value);
        if (!refusal.isEmpty())
            throw DbError(refusal);
    }

    QList<QPair<const Planned*, QString>> settings; // with the product's code
    for (const Planned& planned : plan_) {
        // line_ holds the line of the row being written, and 0 between and after the steps.
        line_ = planned.Line;
        StyleList bound;
        for (const SpecText::Group& group : planned.Specs)
            bound << groups.value(group.Name);
        if (planned.Existing) {
            const PdtDefineInfo& info = planned.Existing->Info();
            const QString code = info.PdtCode;
            // An existing product keeps its code; an empty remark or specification cell keeps the
            // stored value.
            tree_->ModifyNode(planned.Existing, planned.Name, code,
                              planned.Rem.isEmpty() ? info.Rem : planned.Rem,
                              planned.Specs.isEmpty() ? info.Styles : bound);
            settings.append({&planned, code});
        } else {
            PdtNode* parent = Category(planned.Path);
            const QString code = planned.Code.isEmpty() ? FreeCode(parent) : planned.Code;
            PdtNode* node = tree_->AddChild(parent, planned.Name, code, planned.Rem, false, bound);
            // The new product is registered by name under its parent, alongside the other
            // registered nodes.
            byName_.insert(ChildKey(parent->Info().PdtCode, planned.Name), node);
            settings.append({&planned, code});
        }
        done(planned.Line);
    }
    line_ = 0;
    // The tree is saved once, after all products are added or modified.
    tree_->SaveTree();
    // Barcodes and prices once their products are stored, through the ledger's rules.
    VariantSettingDao variants;
    // `settings` points into plan_, which Write does not change, so the pointers stay valid.
    for (const auto& [planned, code] : settings) {
        if (planned->Barcode.isEmpty() && !planned->RetailPrice)
            continue;
        line_ = planned->Line;
        // The product's own variant is read first, and only the given fields are overwritten, so
        // an empty cell keeps the stored barcode or price.
        VariantSetting setting = variants.Read(code, QString());
        if (!planned->Barcode.isEmpty())
            setting.Barcode = planned->Barcode;
        if (planned->RetailPrice)
            setting.RetailPrice = planned->RetailPrice;
        variants.Write(setting);
    }
    line_ = 0;
}
