#pragma once

#include "core/listing/Listing.h"

#include <QList>
#include <QString>

#include <utility>

class QComboBox;

// Drop-down lists of system users and of code lists. Each item carries the
// row's Id (and a code's ShortName); "不限" carries nothing (Id -1).
//
//     FillCodeCombo(source_, QStringLiteral("ComeFrom"), false);
//     const qint64 sourceId = ComboId(source_);
namespace ComboFill {
constexpr int IdRole = 0x0100;        // Qt::UserRole
constexpr int ShortNameRole = 0x0101; // Qt::UserRole + 1
} // namespace ComboFill

// Every system user by UserName; the logged-in user is selected (the first
// item when none matches).
void FillUserCombo(QComboBox* combo);
// "不限" first when offerAny, then the list's rows by FullName; the first item
// is selected.
void FillCodeCombo(QComboBox* combo, const QString& code, bool offerAny);

// Replaces the items by `items` (text, Id) at once, the first selected: tens
// of thousands of rows added one by one would each tell the view.
void FillComboItems(QComboBox* combo, const QList<std::pair<QString, qint64>>& items);

// A list of a Pick condition. An open list keeps the chosen id when it is
// still offered, else takes the first; a closed one (the login's own entry)
// is switched off.
void FillChoice(QComboBox* combo, const ChoiceList& choices);

// Id carried by the selected item; -1 for none or "不限".
qint64 ComboId(const QComboBox* combo);
QString ComboShortName(const QComboBox* combo);
// Selects the item carrying `id`; false (selection unchanged) when none does.
bool SelectComboId(QComboBox* combo, qint64 id);
