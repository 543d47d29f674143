/*
 * Imports clients, suppliers and employees through one template, RegisterImport, which each Make
 * function configures with a RegisterSpec of member pointers and callbacks. Load maps existing
 * names to ids and loads each code list. Check turns one row into a record: it resolves code names
 * to ids, runs the register's own check and queues the record in plan_. Write then adds or updates
 * the queued records in file order. seen_ and plan_ persist between Check calls, which is how a
 * repeated name inside one file gets refused.
 */
#include "core/import/RegisterImport.h"

#include "core/checks/PartyChecks.h"
#include "core/import/CellValues.h"
#include "dao/ClientDao.h"
#include "dao/EmployeeDao.h"
#include "dao/Money.h"
#include "dao/SupplierDao.h"
#include "dao/SysDao.h"

#include <QCoreApplication>
#include <QHash>

#include <functional>

namespace {

// A code list (Codes rows of one kind) by the names a file may use.
class CodeList {
public:
    // first_ is the first code GetCodes returns, and it becomes a new record's default. A full
    // name is always inserted, replacing an earlier entry of the same text. A short name only
    // fills a gap, so whenever a short name equals some full name, the full name wins.
    void Load(const QString& list) {
        for (const CodeInfo& code : SysDao().GetCodes(list)) {
            if (first_ < 0)
                first_ = code.Id;
            names_ << code.FullName;
            ids_.insert(code.FullName.trimmed(), code.Id);
            if (!code.ShortName.trimmed().isEmpty() && !ids_.contains(code.ShortName.trimmed()))
                ids_.insert(code.ShortName.trimmed(), code.Id);
        }
    }
    qint64 First() const { return first_; }
    // Returns -1 when the name is not in the list, and Check then refuses the row. The lookup is
    // exact against the trimmed names stored by Load.
    qint64 Find(const QString& name) const { return ids_.value(name, -1); }
    QString Names() const {
        // Lists only the full names, in load order, for the refusal message.
        return names_.join(QCoreApplication::translate("RegisterImport", "、"));
    }

private:
    QHash<QString, qint64> ids_;
    QStringList names_;
    // Stays -1 until Load sees a code, so an empty list gives new records -1.
    qint64 first_ = -1;
};

template <class Info> struct RegisterSpec {
    struct Code {
        QString Key;
        QString List;
        QString Title; // the field's title, untranslated
        // Points at the record's id member that receives the resolved code.
        qint64 Info::*Member;
    };
    QString Info::*Name;
    // Each pair is a field key and a text member; a non-empty cell overwrites that member.
    QList<QPair<QString, QString Info::*>> Texts;
    QList<Code> Codes;
    // Existing returns (id, name) pairs, and Read, Add and Update go through the register's dao.
    // Error returns the register's check message for a record, or an empty string.
    std::function<QList<QPair<qint64, QString>>()> Existing;
    std::function<Info(qint64)> Read;
    std::function<void(const Info&)> Add;
    std::function<void(const Info&)> Update;
    std::function<QString(const Info&)> Error;
    // Fields beyond texts and codes; returns a refusal or "".
    std::function<QString(Info&, const RowCells&, bool existing)> Extra;
};

// The dialogs' messages end by asking to type again; a report row does not.
QString Reason(QString message) {
    // The longer tail is tried first because it also ends in "!". At most one tail is removed.
    for (const QString& tail :
         {QCoreApplication::translate("RegisterImport", ",请重新输入!"), QStringLiteral("!")}) {
        if (message.endsWith(tail)) {
            message.chop(tail.size());
            break;
        }
    }
    return message;
}

template <class Info> class RegisterImport : public KindImport {
public:
    RegisterImport(RegisterSpec<Info> spec, const ImportOptions& options)
        : spec_(std::move(spec)), options_(options) {}

    void Load() override {
        // The oldest record of a name is the one a row updates.
        for (const auto& [id, name] : spec_.Existing()) {
            if (!existing_.contains(name.trimmed()))
                existing_.insert(name.trimmed(), id);
        }
        // lists_ is keyed by field key, so two fields drawing on the same list each get their own
        // CodeList.
        for (const auto& code : spec_.Codes)
            lists_[code.Key].Load(code.List);
    }

    ImportRow Check(const RowCells& row) override {
        ImportRow result;
        result.Line = row.Line();
        const QString name = row.Text(QStringLiteral("name"));
        result.Key = name;

        Info info;
        info.*spec_.Name = name;
        // An empty name or the text "0" is refused with the message Error gives for a record that
        // holds only that name.
        if (name.isEmpty() || name == QStringLiteral("0"))
            return Refuse(result, Reason(spec_.Error(info)));
        // seen_ keeps the first row of each name even if that row is refused later, so a second
        // row with the name is refused as its duplicate whatever became of the first.
        if (seen_.contains(name))
            return Refuse(
                result, QCoreApplication::translate("RegisterImport", "文件中重复（与第%1行同名）")
                            .arg(seen_.value(name)));
        seen_.insert(name, row.Line());

        const qint64 id = existing_.value(name, -1);
        // An existing record is skipped without reading its other cells, so errors in those cells
        // are not reported.
        if (id >= 0 && !options_.Update) {
            result.Outcome = ImportRow::Status::Skip;
            return result;
        }
        if (id >= 0) {
            // Reading the stored record lets empty cells keep stored values. The id and the
            // trimmed file name are then set again, so the update targets this id and takes the
            // file's spelling.
            info = spec_.Read(id);
            info.Id = id;
            info.*spec_.Name = name;
        }
        for (const auto& [key, member] : spec_.Texts) {
            const QString text = row.Text(key);
            // An empty cell never clears a field: an update keeps the stored value and an addition
            // keeps Info's default.
            if (!text.isEmpty())
                info.*member = text;
        }
        for (const auto& code : spec_.Codes) {
            const CodeList& list = lists_[code.Key];
            const QString text = row.Text(code.Key);
            if (!text.isEmpty()) {
                const qint64 codeId = list.Find(text);
                // An unknown name refuses the whole row. The field title is translated here, at
                // run time, from the text the Make functions register with QT_TRANSLATE_NOOP.
                if (codeId < 0)
                    return Refuse(result,
                                  QCoreApplication::translate("RegisterImport",
                                                              "%1“%2”不在列表中（可选：%3）")
                                      .arg(QCoreApplication::translate(
                                               "ImportKinds", code.Title.toUtf8().constData()),
                                           text, list.Names()));
                info.*code.Member = codeId;
            } else if (id < 0) {
                // A new record with an empty cell gets the list's first code; an updated record
                // keeps its stored code.
                info.*code.Member = list.First();
            }
        }
        if (spec_.Extra) {
            // Extra runs after the texts and codes are filled and before Error, so Error checks
            // the record with its extra fields set.
            const QString refusal = spec_.Extra(info, row, id >= 0);
            if (!refusal.isEmpty())
                return Refuse(result, refusal);
        }
        const QString error = spec_.Error(info);
        if (!error.isEmpty())
            return Refuse(result, Reason(error));

        // Only rows that reach this point are planned, and Existing tells Write whether to update
        // or add.
        result.Outcome = id >= 0 ? ImportRow::Status::Update : ImportRow::Status::Add;
        plan_.append({row.Line(), info, id >= 0});
        return result;
    }

    // Writes in plan_ order, which is file order. line_ is set before each write, so if Add or
    // Update throws, Line() names the failing row.
    void Write(const std::function<void(int line)>& done) override {
        for (const Planned& planned : plan_) {
            line_ = planned.Line;
            if (planned.Existing)
                spec_.Update(planned.Record);
            else
                spec_.Add(planned.Record);
            done(planned.Line);
        }
    }

private:
    // Returns a copy of the row with the outcome and reason set, so Check can refuse in one return
    // statement.
    static ImportRow Refuse(ImportRow& row, const QString& reason) {
        row.Outcome = ImportRow::Status::Refused;
        row.Reason = reason;
        return row;
    }

    struct Planned {
        int Line;
        Info Record;
        bool Existing;
    };

    RegisterSpec<Info> spec_;
    ImportOptions options_;
    QHash<QString, qint64> existing_;
    QHash<QString, CodeList> lists_;
    // Maps each name to the first row number that used it.
    QHash<QString, int> seen_;
    QList<Planned> plan_;
};

} // namespace

std::unique_ptr<KindImport> MakeClientImport(const ImportOptions& options) {
    // The shared_ptr lets every callback lambda hold the same dao, which lives as long as the spec
    // does.
    auto dao = std::make_shared<ClientDao>();
    RegisterSpec<ClientInfo> spec;
    spec.Name = &ClientInfo::ClientName;
    spec.Texts = {{QStringLiteral("phone"), &ClientInfo::Phone},
                  {QStringLiteral("email"), &ClientInfo::EMail},
                  {QStringLiteral("qq"), &ClientInfo::QQ},
                  {QStringLiteral("msn"), &ClientInfo::MSN},
                  {QStringLiteral("wangwang"), &ClientInfo::WangWang},
                  {QStringLiteral("addr"), &ClientInfo::Addr},
                  {QStringLiteral("rem"), &ClientInfo::Rem}};
    // Each entry gives the field key, the code list to load, the untranslated title for refusals
    // and the member that receives the id. Clients and suppliers both draw their source from
    // ComeFrom.
    spec.Codes = {{QStringLiteral("type"), QStringLiteral("ComeFrom"),
                   QT_TRANSLATE_NOOP("ImportKinds", "来源"), &ClientInfo::ClientType},
                  {QStringLiteral("level"), QStringLiteral("ClientLevel"),
                   QT_TRANSLATE_NOOP("ImportKinds", "等级"), &ClientInfo::ClientLevel}};
    spec.Existing = [dao] { return dao->IdsAndNames(); };
    spec.Read = [dao](qint64 id) { return dao->GetClient(id); };
    spec.Add = [dao](const ClientInfo& info) { dao->AddClient(info); };
    spec.Update = [dao](const ClientInfo& info) { dao->UpdateClient(info); };
    spec.Error = ClientInfoError;
    return std::make_unique<RegisterImport<ClientInfo>>(std::move(spec), options);
}

std::unique_ptr<KindImport> MakeSupplierImport(const ImportOptions& options) {
    auto dao = std::make_shared<SupplierDao>();
    RegisterSpec<SupplierInfo> spec;
    spec.Name = &SupplierInfo::SupplierName;
    spec.Texts = {{QStringLiteral("addr"), &SupplierInfo::Addr},
                  {QStringLiteral("phone"), &SupplierInfo::Phone},
                  {QStringLiteral("mobile"), &SupplierInfo::MobilePhone},
                  {QStringLiteral("email"), &SupplierInfo::EMail},
                  {QStringLiteral("qq"), &SupplierInfo::QQ},
                  {QStringLiteral("wangwang"), &SupplierInfo::WangWang},
                  {QStringLiteral("rem"), &SupplierInfo::Rem}};
    spec.Codes = {{QStringLiteral("type"), QStringLiteral("ComeFrom"),
                   QT_TRANSLATE_NOOP("ImportKinds", "来源"), &SupplierInfo::SupplierType},
                  {QStringLiteral("level"), QStringLiteral("SupplierLevel"),
                   QT_TRANSLATE_NOOP("ImportKinds", "等级"), &SupplierInfo::SupplierLevel}};
    spec.Existing = [dao] { return dao->IdsAndNames(); };
    spec.Read = [dao](qint64 id) { return dao->GetSupplier(id); };
    spec.Add = [dao](const SupplierInfo& info) { dao->AddSupplier(info); };
    spec.Update = [dao](const SupplierInfo& info) { dao->UpdateSupplier(info); };
    spec.Error = SupplierInfoError;
    return std::make_unique<RegisterImport<SupplierInfo>>(std::move(spec), options);
}

std::unique_ptr<KindImport> MakeEmployeeImport(const ImportOptions& options) {
    auto dao = std::make_shared<EmployeeDao>();
    RegisterSpec<EmployeeInfo> spec;
    spec.Name = &EmployeeInfo::EmployeeName;
    spec.Texts = {{QStringLiteral("email"), &EmployeeInfo::EMail},
                  {QStringLiteral("msn"), &EmployeeInfo::MSN},
                  {QStringLiteral("qq"), &EmployeeInfo::QQ},
                  {QStringLiteral("wangwang"), &EmployeeInfo::WangWang},
                  {QStringLiteral("phone"), &EmployeeInfo::Phone},
                  {QStringLiteral("rem"), &EmployeeInfo::Rem}};
    spec.Codes = {{QStringLiteral("type"), QStringLiteral("EmployeeType"),
                   QT_TRANSLATE_NOOP("ImportKinds", "客服类型"), &EmployeeInfo::EmployeeType}};
    // The existing pairs are built from the full employee list.
    spec.Existing = [dao] {
        QList<QPair<qint64, QString>> list;
        for (const EmployeeInfo& info : dao->GetEmployeeList())
            list.append({info.Id, info.EmployeeName});
        return list;
    };
    spec.Read = [dao](qint64 id) { return dao->GetEmployee(id); };
    spec.Add = [dao](const EmployeeInfo& info) { dao->InsertEmployee(info); };
    spec.Update = [dao](const EmployeeInfo& info) { dao->UpdateEmployee(info); };
    spec.Error = EmployeeInfoError;
    // The salary is set only from a non-empty cell, so an empty one leaves the stored or default
    // value. A number that fails IsSaneMoney gets the same refusal as text that is not a number.
    spec.Extra = [](EmployeeInfo& info, const RowCells& row, bool) {
        const QString text = row.Text(QStringLiteral("salary"));
        if (text.isEmpty())
            return QString();
        const std::optional<double> salary = CellValues::Number(text);
        if (!salary || !IsSaneMoney(*salary))
            return QCoreApplication::translate("RegisterImport", "底薪“%1”不是有效的数字")
                .arg(text);
        info.Salary = *salary;
        return QString();
    };
    return std::make_unique<RegisterImport<EmployeeInfo>>(std::move(spec), options);
}
