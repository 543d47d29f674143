#include "shell/FormRegistry.h"

FormRights::FormRights(std::initializer_list<Permission> flags) {
    for (Permission flag : flags)
        grants_.append({AnyArgument, static_cast<int>(flag)});
}

FormRights::FormRights(std::initializer_list<std::pair<int, Permission>> flagsByArgument) {
    for (const auto& [argument, flag] : flagsByArgument)
        grants_.append({argument, static_cast<int>(flag)});
}

QList<int> FormRights::FlagsFor(int argument) const {
    QList<int> flags;
    for (const Grant& grant : grants_)
        if (grant.Argument == AnyArgument || grant.Argument == argument)
            flags.append(grant.Flag);
    return flags;
}

bool FormRights::Allows(const LoginInfo& login, int argument) const {
    if (IsOpen())
        return true;
    for (int flag : FlagsFor(argument))
        if (login.Has(flag))
            return true;
    return false;
}

void FormRegistry::Add(const QString& className, Factory create, Opener open,
                       const FormRights& rights) {
    entries_.insert(className, {std::move(create), std::move(open), rights});
}

const FormRegistry::Entry* FormRegistry::Find(const QString& className) const {
    auto it = entries_.constFind(className);
    return it == entries_.constEnd() ? nullptr : &*it;
}

FormRights FormRegistry::RightsOf(const QString& className) const {
    const Entry* entry = Find(className);
    return entry ? entry->Rights : FormRights();
}
