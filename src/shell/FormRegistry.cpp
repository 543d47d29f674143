#include "shell/FormRegistry.h"

void FormRegistry::Add(const QString& className, Factory create, Opener open) {
    entries_.insert(className, {std::move(create), std::move(open)});
}

const FormRegistry::Entry* FormRegistry::Find(const QString& className) const {
    auto it = entries_.constFind(className);
    return it == entries_.constEnd() ? nullptr : &*it;
}
