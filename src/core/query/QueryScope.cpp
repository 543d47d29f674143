#include "core/query/QueryScope.h"

QString QueryScopeText(ScopeKind kind, const QString& name, const std::optional<DateSpan>& dates,
                       const QList<ScopeChoice>& choices, const QLocale& locale) {
    QString text = QStringLiteral(" 商品选择范围[");
    switch (kind) {
    case ScopeKind::AllProducts:
        text += QStringLiteral("所有分类]");
        break;
    case ScopeKind::Category:
        text += name + QStringLiteral(" 类]");
        break;
    case ScopeKind::Product:
        text += name + QStringLiteral("]");
        break;
    }
    if (dates) {
        text += QStringLiteral(" 时间段[") + locale.toString(dates->Start, QLocale::ShortFormat) +
                QStringLiteral("至") + locale.toString(dates->End, QLocale::ShortFormat) +
                QStringLiteral("]");
    }
    text += QStringLiteral(" 商品规格[");
    if (choices.isEmpty()) {
        text += QStringLiteral("不限");
    } else {
        for (const ScopeChoice& choice : choices)
            text += choice.Label + choice.Shown + QStringLiteral(" ");
    }
    return text + QStringLiteral("]");
}
