#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// Conditions on many values ("column in (?, ?, ...)"), run in batches that
// stay well below the engine's limit on bound values.
namespace InList {

constexpr int BatchSize = 500;

// "(?,?,...)" with `count` placeholders.
inline QString Marks(qsizetype count) {
    QString marks(QStringLiteral("("));
    for (qsizetype i = 0; i < count; ++i)
        marks += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
    return marks + QLatin1Char(')');
}

// Calls `batch(marks, values)` for consecutive slices of `texts`; stops and
// returns true as soon as a call returns true.
template <typename Batch> bool AnyBatch(const QStringList& texts, Batch batch) {
    for (qsizetype from = 0; from < texts.size(); from += BatchSize) {
        const QStringList slice = texts.mid(from, BatchSize);
        QVariantList values;
        values.reserve(slice.size());
        for (const QString& text : slice)
            values << (text.isNull() ? QStringLiteral("") : text);
        if (batch(Marks(slice.size()), values))
            return true;
    }
    return false;
}

} // namespace InList
