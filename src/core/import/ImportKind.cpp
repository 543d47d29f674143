/*
 * Describes, for each import kind, the columns a sheet may carry: a key, a title marked for
 * translation, header aliases, whether the column is required, and an example. Fields returns
 * copies with the title and example translated while keeping the source title. MatchColumns and
 * MissingColumns build on that list, so a header written from either language's template maps to
 * the same keys. Name and FromName give each kind a fixed name for the command line and the log,
 * and Title gives the translated name shown to the user.
 */
#include "core/import/ImportKind.h"

#include <QCoreApplication>

namespace ImportKinds {

namespace {

// Keys are read as Latin-1, while titles, aliases and examples are read as UTF-8 source text.
// QT_TRANSLATE_NOOP at the call sites only marks titles for extraction, so Title holds the
// untranslated text until Fields translates it.
ImportField F(const char* key, const char* title, std::initializer_list<const char*> aliases,
              bool required, const char* example) {
    ImportField field;
    field.Key = QString::fromLatin1(key);
    field.Title = QString::fromUtf8(title);
    for (const char* alias : aliases)
        field.Aliases << QString::fromUtf8(alias);
    field.Required = required;
    field.Example = QString::fromUtf8(example);
    return field;
}

// Shared columns of the registers.
const ImportField EMail = F("email", QT_TRANSLATE_NOOP("ImportKinds", "电子邮箱"),
                            {"邮箱", "email", "e-mail", "mail"}, false, "zhang@example.com");
// These shared fields appear in several register lists below, each list placing them in its own
// position.
const ImportField QQ =
    F("qq", QT_TRANSLATE_NOOP("ImportKinds", "QQ号"), {"QQ", "qq号码"}, false, "12345678");
const ImportField MSN = F("msn", QT_TRANSLATE_NOOP("ImportKinds", "MSN号"), {"MSN"}, false, "");
const ImportField WangWang =
    F("wangwang", QT_TRANSLATE_NOOP("ImportKinds", "旺旺号"), {"旺旺", "wangwang"}, false, "");
const ImportField Rem = F("rem", QT_TRANSLATE_NOOP("ImportKinds", "备注"),
                          {"附加说明", "说明", "remark", "remarks", "note", "notes"}, false, "");
const ImportField Addr =
    F("addr", QT_TRANSLATE_NOOP("ImportKinds", "地址"), {"address", "addr"}, false, "");

// Headers and candidate names both pass through this before they are compared. The text is trimmed
// and lowercased, ASCII and ideographic spaces and asterisks are removed, and trailing ASCII or
// full-width colons are chopped. So " 商品名称 *：" becomes "商品名称" and "Retail Price" becomes
// "retailprice".
QString Normal(const QString& header) {
    QString text = header.trimmed().toLower();
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x3000));
    text.remove(QLatin1Char('*'));
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)))
        text.chop(1);
    return text;
}

} // namespace

// FromName tries the kinds in this order.
const QList<ImportKind>& All() {
    static const QList<ImportKind> kinds = {ImportKind::Catalogue, ImportKind::Clients,
                                            ImportKind::Suppliers, ImportKind::Employees,
                                            ImportKind::OpeningStock};
    return kinds;
}

// These names are fixed and untranslated; they are used in the audit entry's title and matched by
// FromName. OpeningStock is named "stock".
QString Name(ImportKind kind) {
    switch (kind) {
    case ImportKind::Catalogue:
        return QStringLiteral("catalogue");
    case ImportKind::Clients:
        return QStringLiteral("clients");
    case ImportKind::Suppliers:
        return QStringLiteral("suppliers");
    case ImportKind::Employees:
        return QStringLiteral("employees");
    case ImportKind::OpeningStock:
        return QStringLiteral("stock");
    }
    return {};
}

// The match is exact and case-sensitive; unknown text gives nullopt.
std::optional<ImportKind> FromName(const QString& name) {
    for (ImportKind kind : All()) {
        if (Name(kind) == name)
            return kind;
    }
    return std::nullopt;
}

// Translated at each call, so the translator installed at that moment decides the text.
QString Title(ImportKind kind) {
    switch (kind) {
    case ImportKind::Catalogue:
        return QCoreApplication::translate("ImportKinds", "商品目录");
    case ImportKind::Clients:
        return QCoreApplication::translate("ImportKinds", "客户");
    case ImportKind::Suppliers:
        return QCoreApplication::translate("ImportKinds", "供应商");
    case ImportKind::Employees:
        return QCoreApplication::translate("ImportKinds", "客服");
    case ImportKind::OpeningStock:
        return QCoreApplication::translate("ImportKinds", "期初库存");
    }
    return {};
}

namespace {

// The fields with their source texts: titles (also matching keys) and examples.
const QList<ImportField>& SourceFields(ImportKind kind) {
    // The lists are built once, on the first call. In the catalogue only the name is required, so
    // category, code, remark, specifications, barcode and price may each be left out.
    static const QList<ImportField> catalogue = {
        F("category", QT_TRANSLATE_NOOP("ImportKinds", "类别"),
          {"商品类别", "分类", "类目", "category", "categorypath"}, false,
          QT_TRANSLATE_NOOP("ImportKinds", "服装/上衣")),
        F("code", QT_TRANSLATE_NOOP("ImportKinds", "商品编码"), {"编码", "code", "productcode"},
          false, ""),
        F("name", QT_TRANSLATE_NOOP("ImportKinds", "商品名称"),
          {"名称", "品名", "商品", "name", "product", "productname"}, true,
          QT_TRANSLATE_NOOP("ImportKinds", "纯棉T恤")),
        F("rem", QT_TRANSLATE_NOOP("ImportKinds", "备注"),
          {"附加说明", "说明", "remark", "remarks", "note", "notes"}, false,
          QT_TRANSLATE_NOOP("ImportKinds", "春季新款")),
        F("spec", QT_TRANSLATE_NOOP("ImportKinds", "规格"),
          {"规格组", "规格及规格值", "specification", "specifications", "spec"}, false,
          QT_TRANSLATE_NOOP("ImportKinds", "颜色:红,白;尺码:M,L,XL")),
        F("barcode", QT_TRANSLATE_NOOP("ImportKinds", "条码"),
          {"条形码", "商品条码", "barcode", "ean"}, false, "6901234567892"),
        F("price", QT_TRANSLATE_NOOP("ImportKinds", "零售价"),
          {"零售价格", "retail price", "retailprice"}, false, "59.00"),
    };
    static const QList<ImportField> clients = {
        F("name", QT_TRANSLATE_NOOP("ImportKinds", "客户名称"),
          {"VIP客户名称", "客户", "客户姓名", "姓名", "名称", "name", "client", "clientname",
           "customer"},
          true, QT_TRANSLATE_NOOP("ImportKinds", "张三")),
        F("type", QT_TRANSLATE_NOOP("ImportKinds", "来源"), {"客户来源", "source"}, false, ""),
        F("phone", QT_TRANSLATE_NOOP("ImportKinds", "手机号"),
          {"手机", "手机号码", "mobile", "phone"}, false, "13812345678"),
        EMail,
        QQ,
        MSN,
        WangWang,
        F("level", QT_TRANSLATE_NOOP("ImportKinds", "等级"),
          {"客户级别", "客户等级", "级别", "level", "grade"}, false, ""),
        Addr,
        Rem,
    };
    static const QList<ImportField> suppliers = {
        F("name", QT_TRANSLATE_NOOP("ImportKinds", "供应商名称"),
          {"供应商", "供应商姓名", "名称", "name", "supplier", "suppliername"}, true,
          QT_TRANSLATE_NOOP("ImportKinds", "华联百货")),
        Addr,
        F("type", QT_TRANSLATE_NOOP("ImportKinds", "来源"), {"供应商来源", "source"}, false, ""),
        F("level", QT_TRANSLATE_NOOP("ImportKinds", "等级"),
          {"供应商级别", "供应商等级", "级别", "level", "grade"}, false, ""),
        F("phone", QT_TRANSLATE_NOOP("ImportKinds", "固定电话"),
          {"电话", "座机", "phone", "telephone"}, false, "010-12345678"),
        F("mobile", QT_TRANSLATE_NOOP("ImportKinds", "手机"), {"手机号", "手机号码", "mobile"},
          false, ""),
        EMail,
        QQ,
        WangWang,
        Rem,
    };
    static const QList<ImportField> employees = {
        F("name", QT_TRANSLATE_NOOP("ImportKinds", "客服名称"),
          {"员工姓名", "员工", "客服", "姓名", "名称", "name", "employee"}, true,
          QT_TRANSLATE_NOOP("ImportKinds", "王小明")),
        F("type", QT_TRANSLATE_NOOP("ImportKinds", "客服类型"), {"类型", "员工类型", "type"}, false,
          ""),
        EMail,
        MSN,
        QQ,
        WangWang,
        F("phone", QT_TRANSLATE_NOOP("ImportKinds", "手机号"),
          {"手机", "手机号码", "mobile", "phone"}, false, "13912345678"),
        F("salary", QT_TRANSLATE_NOOP("ImportKinds", "底薪"),
          {"工资", "薪资", "基本工资", "salary"}, false, "3000"),
        Rem,
    };
    // Count and cost are required here, but code and name are both optional; the engine separately
    // refuses a sheet that maps neither. The alias "price" here points to the cost, while in the
    // catalogue "price" is the retail-price key.
    static const QList<ImportField> stock = {
        F("code", QT_TRANSLATE_NOOP("ImportKinds", "商品编码"), {"编码", "code", "productcode"},
          false, ""),
        F("category", QT_TRANSLATE_NOOP("ImportKinds", "类别"),
          {"商品类别", "分类", "类目", "category"}, false,
          QT_TRANSLATE_NOOP("ImportKinds", "服装/上衣")),
        F("name", QT_TRANSLATE_NOOP("ImportKinds", "商品名称"),
          {"名称", "品名", "商品", "name", "product", "productname"}, false,
          QT_TRANSLATE_NOOP("ImportKinds", "纯棉T恤")),
        F("spec", QT_TRANSLATE_NOOP("ImportKinds", "规格"),
          {"规格值", "specification", "spec", "variant"}, false,
          QT_TRANSLATE_NOOP("ImportKinds", "红 XL")),
        F("count", QT_TRANSLATE_NOOP("ImportKinds", "数量"),
          {"库存数量", "期初数量", "count", "quantity", "qty"}, true, "10"),
        F("cost", QT_TRANSLATE_NOOP("ImportKinds", "单位成本"),
          {"单件成本", "成本价", "成本", "进价", "unitcost", "cost", "price"}, true, "35.5"),
        F("date", QT_TRANSLATE_NOOP("ImportKinds", "日期"), {"导入日期", "date"}, false,
          "2026-01-01"),
        Rem,
    };
    switch (kind) {
    case ImportKind::Catalogue:
        return catalogue;
    case ImportKind::Clients:
        return clients;
    case ImportKind::Suppliers:
        return suppliers;
    case ImportKind::Employees:
        return employees;
    case ImportKind::OpeningStock:
        return stock;
    }
    // A value outside the enumeration falls back to the catalogue fields.
    return catalogue;
}

QString Translated(const QString& source) {
    // An empty title or example is returned as is and not looked up. Other text with no
    // translation comes back unchanged from translate.
    return source.isEmpty()
               ? source
               : QCoreApplication::translate("ImportKinds", source.toUtf8().constData());
}

} // namespace

// Returns a fresh copy on each call. SourceTitle keeps the untranslated title, so header matching
// can still recognise a template in the source language after Title is translated.
QList<ImportField> Fields(ImportKind kind) {
    QList<ImportField> fields = SourceFields(kind);
    for (ImportField& field : fields) {
        field.SourceTitle = field.Title;
        field.Title = Translated(field.Title);
        field.Example = Translated(field.Example);
    }
    return fields;
}

// Linear search over a freshly translated copy; an unknown key gives nullopt.
std::optional<ImportField> Field(ImportKind kind, const QString& key) {
    for (const ImportField& field : Fields(kind)) {
        if (field.Key == key)
            return field;
    }
    return std::nullopt;
}

ColumnMap MatchColumns(ImportKind kind, const QStringList& header) {
    ColumnMap columns;
    QList<int> taken;
    // Fields claim columns in list order, and each field scans the header left to right. It takes
    // the first column not yet taken whose normalized text is one of its names; any later matching
    // column is ignored, and `taken` keeps one column from serving two fields. For example, a
    // stock sheet headed "成本" then "price" gives the cost column 0, and the "price" column stays
    // unmapped.
    for (const ImportField& field : Fields(kind)) {
        // The title as the templates of either language write it.
        QStringList names{Normal(field.SourceTitle), Normal(field.Title), Normal(field.Key)};
        for (const QString& alias : field.Aliases)
            names << Normal(alias);
        for (int column = 0; column < header.size(); ++column) {
            const QString text = Normal(header.at(column));
            // Blank header cells are never matched.
            if (!text.isEmpty() && names.contains(text) && !taken.contains(column)) {
                columns.insert(field.Key, column);
                taken << column;
                break;
            }
        }
    }
    return columns;
}

QStringList MissingColumns(ImportKind kind, const ColumnMap& columns) {
    QStringList missing;
    for (const ImportField& field : Fields(kind)) {
        // A required field counts as missing when the map lacks its key or holds a negative
        // column. The message lists translated titles, so a clients sheet without a name column
        // reports the translated "客户名称".
        if (field.Required && columns.value(field.Key, -1) < 0)
            missing << field.Title;
    }
    return missing;
}

} // namespace ImportKinds
