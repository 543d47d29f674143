#pragma once

#include <QStringList>

class FormRegistry;

// Registers every working form that exists (one line per form, in
// FormCatalog.cpp).
void RegisterForms(FormRegistry& registry);

// The order in which the working forms are created after login; forms that
// read the login record or copy the master tree rely on it.
const QStringList& FormCreationOrder();
