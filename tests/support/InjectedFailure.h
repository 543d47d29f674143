#pragma once

#include <QString>

// A statement that fails on purpose, on either engine: a trigger named
// "injected" that refuses each row `when` names ("before insert on Table"),
// with the message "injected failure". Returns whether it was made.
bool InjectFailure(const QString& when);
// Removes it again; `when` as given to InjectFailure.
bool RemoveInjectedFailure(const QString& when);
