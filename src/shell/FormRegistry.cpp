/*
 * FormRights turns its initialiser lists into (argument, flag) grants, and Allows tests them
 * against a login. FormRegistry keeps its rows in a list, with a hash from class name to the first
 * row of that class. Navigation places are kept sorted by (module, function), so lookups and
 * per-module lists come out in that order.
 */
#include "shell/FormRegistry.h"

#include "dao/SysDao.h"

#include <algorithm>

FormRights::FormRights(std::initializer_list<Permission> flags) {
    for (Permission flag : flags)
        grants_.append({AnyArgument, static_cast<int>(flag)});
}

FormRights::FormRights(std::initializer_list<std::pair<int, Permission>> flagsByArgument) {
    for (const auto& [argument, flag] : flagsByArgument)
        grants_.append({argument, static_cast<int>(flag)});
}

FormRights FormRights::AdministratorsOnly() const {
    FormRights rights = *this;
    rights.administratorsOnly_ = true;
    return rights;
}

QList<int> FormRights::FlagsFor(int argument) const {
    QList<int> flags;
    for (const Grant& grant : grants_)
        if (grant.Argument == AnyArgument || grant.Argument == argument)
            flags.append(grant.Flag);
    return flags;
}

bool FormRights::Allows(const LoginInfo& login, int argument) const {
    // Group membership is tested first: an administrators-only form without flags is open to every
    // administrator and to nobody else.
    if (administratorsOnly_ && login.AuthGroupId != SysDao::AdminGroup)
        return false;
    if (grants_.isEmpty())
        return true;
    for (int flag : FlagsFor(argument))
        if (login.Has(flag))
            return true;
    return false;
}

qsizetype FormRegistry::Add(Entry entry) {
    // A repeated class keeps the index of its first row. The new row's own index is returned, so
    // Row can fill in that row.
    if (!index_.contains(entry.ClassName))
        index_.insert(entry.ClassName, entries_.size());
    entries_.append(std::move(entry));
    return entries_.size() - 1;
}

const FormRegistry::Entry* FormRegistry::Find(const QString& className) const {
    auto it = index_.constFind(className);
    // The pointer stays valid only until the next Add, which may reallocate entries_.
    return it == index_.constEnd() ? nullptr : &entries_[*it];
}

QStringList FormRegistry::Names() const {
    QStringList names;
    for (const Entry& entry : entries_)
        names << entry.ClassName;
    return names;
}

FormRights FormRegistry::RightsOf(const QString& className) const {
    const Entry* entry = Find(className);
    // The default rights have no grants and no administrator restriction, so IsOpen() is true.
    return entry ? entry->Rights : FormRights();
}

int FormRegistry::HelpTopicOf(const QString& className, const QDialog* shown) const {
    const Entry* entry = Find(className);
    if (!entry)
        return -1;
    // The suppliers' topic needs a shown dialog, a test, and the test saying yes; otherwise the
    // main topic, which may itself be -1.
    if (shown && entry->ShowsSuppliers && entry->ShowsSuppliers(*shown))
        return entry->SuppliersHelpTopic;
    return entry->HelpTopic;
}

QStringList FormRegistry::CreationOrder() const {
    QStringList order;
    for (const Entry& entry : entries_)
        if (entry.CreatedUpFront)
            order << entry.ClassName;
    return order;
}

void FormRegistry::AddPlace(const NavigationRow& place) {
    const auto before = [](const NavigationRow& a, const NavigationRow& b) {
        return std::pair(a.Module, a.Function) < std::pair(b.Module, b.Function);
    };
    // upper_bound puts a place after any that share its (module, function): inserting (1, 4) into
    // (1, 2), (1, 4), (2, 1) puts it fourth in the list.
    places_.insert(std::upper_bound(places_.begin(), places_.end(), place, before), place);
}

const NavigationRow* FormRegistry::FindPlace(int module, int function) const {
    // Linear scan; for duplicate keys, the place added first wins.
    for (const NavigationRow& row : places_)
        if (row.Module == module && row.Function == function)
            return &row;
    return nullptr;
}

QList<NavigationRow> FormRegistry::NavigationRowsOf(int module) const {
    QList<NavigationRow> rows;
    for (const NavigationRow& row : places_)
        if (row.Module == module)
            rows.append(row);
    return rows;
}
