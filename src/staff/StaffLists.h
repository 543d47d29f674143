#pragma once

class QComboBox;

// The drop-downs of the staff forms. Administrators (the built-in group 1)
// may look at anyone; every other user sees only his or her own entry, in a
// list that is switched off.

bool IsAdministrator();

// Employees not deleted, by name, each carrying its Id; an administrator's
// list keeps the chosen employee when it is still listed, else the first.
void FillEmployeeChoice(QComboBox* combo);
// System users, by UserName, each carrying its SysUser Id; the same rule.
void FillSalesmanChoice(QComboBox* combo);
