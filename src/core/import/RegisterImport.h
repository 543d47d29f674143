#pragma once

#include "core/import/KindImport.h"

#include <memory>

// The registers: clients, suppliers and employees. A row names its record by
// name; a name already in the register is the same record. A new record takes
// the first entry of each code list (source, grade, type) the file leaves
// empty, as the entry dialogs preselect it; an updated one keeps what the
// file leaves empty. Records pass the entry dialogs' checks.
std::unique_ptr<KindImport> MakeClientImport(const ImportOptions& options);
std::unique_ptr<KindImport> MakeSupplierImport(const ImportOptions& options);
std::unique_ptr<KindImport> MakeEmployeeImport(const ImportOptions& options);
