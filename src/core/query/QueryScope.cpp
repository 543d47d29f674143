/*
 * Builds the one-line scope summary of a query frame from three parts appended in order: the
 * product scope, the optional date span and the specification lists. Each part is a translated
 * template under the "QueryScope" context, filled in with arg.
 */
#include "core/query/QueryScope.h"

#include <QCoreApplication>

QString QueryScopeText(ScopeKind kind, const QString& name, const std::optional<DateSpan>& dates,
                       const QList<ScopeChoice>& choices, const QLocale& locale) {
    QString text;
    switch (kind) {
    case ScopeKind::AllProducts:
        text = QCoreApplication::translate("QueryScope", " 商品选择范围[所有分类]");
        break;
    case ScopeKind::Category:
        text = QCoreApplication::translate("QueryScope", " 商品选择范围[%1 类]").arg(name);
        break;
    case ScopeKind::Product:
        text = QCoreApplication::translate("QueryScope", " 商品选择范围[%1]").arg(name);
        break;
    }
    // No dates means the frame hides its date row, so no date part is written.
    if (dates) {
        text += QCoreApplication::translate("QueryScope", " 时间段[%1至%2]")
                    .arg(locale.toString(dates->Start, QLocale::ShortFormat),
                         locale.toString(dates->End, QLocale::ShortFormat));
    }
    if (choices.isEmpty())
        return text + QCoreApplication::translate("QueryScope", " 商品规格[不限]");
    QString shown;
    // Each list adds its label, its shown entry and a space: "颜色:" and "红" give "颜色:红 ", so the
    // bracketed text ends in a space.
    for (const ScopeChoice& choice : choices)
        shown += choice.Label + choice.Shown + QStringLiteral(" ");
    return text + QCoreApplication::translate("QueryScope", " 商品规格[%1]").arg(shown);
}
