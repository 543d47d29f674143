/*
 * Builds a product's key text, filter pattern, display name and picture name from its groups and
 * its chosen values. It walks groups or choices by index, and a missing choice counts as any.
 */
#include "dao/StyleStrings.h"

namespace StyleStrings {

namespace {

// Choices past the end of the list read as any, so a shorter list leaves the later groups
// unrestricted.
QString Choice(const QStringList& chosenIds, qsizetype i) {
    return i < chosenIds.size() ? chosenIds.at(i) : AnyId;
}

} // namespace

QString PdtStyleString(const StyleList& groups, const QStringList& chosenIds) {
    QStringList pairs;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString choice = Choice(chosenIds, i);
        pairs << QString::number(groups.at(i).Id) + QLatin1Char(':') +
                     (choice == AnyId ? QStringLiteral("%") : choice);
    }
    return pairs.join(QLatin1Char(','));
}

QString GetStylePattern(const StyleList& groups, const QStringList& chosenIds) {
    QString pattern;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString choice = Choice(chosenIds, i);
        pattern += choice == AnyId ? QStringLiteral("%")
                                   : QString::number(groups.at(i).Id) + QLatin1Char(':') + choice;
        pattern += QLatin1Char('%');
    }
    // Drops the trailing '%'; with no groups the pattern is empty and chop does nothing. For
    // (3→12, 5→any), "3:12%" then "%%" gives "3:12%%%", which chops to "3:12%%".
    pattern.chop(1);
    return pattern;
}

QString PdtStyleStringName(const QStringList& chosenIds, const QStringList& chosenNames) {
    QStringList names;
    // Walks chosenIds, not groups; a name missing from chosenNames reads as empty.
    for (qsizetype i = 0; i < chosenIds.size(); ++i)
        names << (chosenIds.at(i) == AnyId ? QStringLiteral("%") : chosenNames.value(i));
    return names.join(QLatin1Char(' '));
}

QString PictureName(const StyleList& groups, const QStringList& chosenNames) {
    QString name;
    for (qsizetype i = 0; i < groups.size(); ++i)
        name += groups.at(i).StyleName + QLatin1Char('[') + chosenNames.value(i) + QLatin1Char(']');
    return name;
}

} // namespace StyleStrings
