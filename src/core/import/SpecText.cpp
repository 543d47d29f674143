/*
 * Splits a specification cell into groups and values. Groups splits on semicolons (ASCII or
 * full-width) and newlines, splits each part at its first name separator, then splits the values
 * on the value separators. Values splits a flat list on any of these or whitespace. Every piece is
 * trimmed and blank pieces are dropped.
 */
#include "core/import/SpecText.h"

#include <QRegularExpression>

namespace SpecText {

namespace {

const QRegularExpression& GroupSeparators() {
    static const QRegularExpression separators(QStringLiteral("[;；\\n]"));
    return separators;
}

const QRegularExpression& NameSeparator() {
    static const QRegularExpression separator(QStringLiteral("[:：=]"));
    return separator;
}

const QRegularExpression& ValueSeparators() {
    static const QRegularExpression separators(QStringLiteral("[,，、/|]"));
    return separators;
}

QStringList Trimmed(const QStringList& parts) {
    QStringList trimmed;
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty())
            trimmed << part.trimmed();
    }
    return trimmed;
}

} // namespace

QList<Group> Groups(const QString& text) {
    QList<Group> groups;
    for (const QString& part : text.split(GroupSeparators())) {
        if (part.trimmed().isEmpty())
            continue;
        // Only the first name separator splits, so "a:b:c" gives the name "a" and the single value
        // "b:c".
        const qsizetype colon = part.indexOf(NameSeparator());
        Group group;
        // A part with no separator becomes a group with no values, as in "颜色;尺码".
        group.Name = (colon < 0 ? part : part.left(colon)).trimmed();
        if (colon >= 0)
            group.Values = Trimmed(part.mid(colon + 1).split(ValueSeparators()));
        groups << group;
    }
    return groups;
}

bool NamesGroups(const QString& text) {
    // Any ":", full-width colon or "=" anywhere in the cell counts as naming groups.
    return text.contains(NameSeparator());
}

QStringList Values(const QString& text) {
    // A run of separators counts as one, so "红 / L" gives "红" and "L".
    static const QRegularExpression separators(QStringLiteral("[\\s,，、/|;；]+"));
    return Trimmed(text.split(separators));
}

} // namespace SpecText
