#include "shell/QueryGridModel.h"

#include "dao/Money.h"

#include <QLocale>
#include <QSqlRecord>

#include <cmath>

namespace {

bool IsNumberType(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

void QueryGridModel::SetQueryAll(QSqlQuery&& query) {
    // Inside one reset the base model announces nothing per fetched block.
    beginResetModel();
    QSqlQueryModel::setQuery(std::move(query));
    while (canFetchMore())
        fetchMore();
    sumColumn_ = record().indexOf(QStringLiteral("IsSum"));
    endResetModel();
}

void QueryGridModel::SetTitles(const QStringList& titles) {
    titles_ = titles;
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void QueryGridModel::SetDisplayFormat(int column, const QString& format) {
    if (format.isEmpty())
        formats_.remove(column);
    else
        formats_.insert(column, format);
    if (column < columnCount() && rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

bool QueryGridModel::IsSumRow(int row) const {
    return sumColumn_ >= 0 && QSqlQueryModel::data(index(row, sumColumn_)).toInt() == 1;
}

QVariant QueryGridModel::Number(const QModelIndex& index) const {
    const QVariant value = QSqlQueryModel::data(index, Qt::EditRole);
    if (value.isNull())
        return {};
    if (IsNumberType(value))
        return value.toDouble();
    // A formatted column may come back as text from an expression.
    if (formats_.contains(index.column())) {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        if (ok)
            return number;
    }
    return {};
}

QVariant QueryGridModel::data(const QModelIndex& index, int role) const {
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant value = QSqlQueryModel::data(index, Qt::EditRole);
        if (value.isNull())
            return QString();
        const QVariant number = Number(index);
        if (!number.isValid())
            return value.toString();
        if (!formats_.contains(index.column()) && value.typeId() != QMetaType::Double)
            return value.toString(); // integers as they are
        return NumberText(number.toDouble(), formats_.value(index.column()));
    }
    case Qt::TextAlignmentRole: {
        const bool right = formats_.contains(index.column()) || Number(index).isValid();
        return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    }
    case NumberRole:
        return Number(index);
    case NumberFormatRole:
        return formats_.value(index.column());
    default:
        return QSqlQueryModel::data(index, role);
    }
}

QVariant QueryGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < titles_.size())
        return titles_.at(section);
    return QSqlQueryModel::headerData(section, orientation, role);
}

Qt::ItemFlags QueryGridModel::flags(const QModelIndex& index) const {
    return QSqlQueryModel::flags(index) & ~Qt::ItemIsEditable;
}

QString QueryGridModel::NumberText(double value, const QString& format) {
    if (format.isEmpty())
        return QString::number(value, 'g', 15);
    const qsizetype point = format.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(format.mid(point + 1).count(u'0'));
    const bool grouping = format.contains(u',');
    // Money: the typed decimal decides the rounding, as everywhere else.
    const double shown = decimals == 2 ? RoundMoney(value) : value;
    if (decimals == 2 && !grouping)
        return MoneyText(value);
    QLocale locale = grouping ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale::c();
    QString text = locale.toString(shown, 'f', decimals);
    // No "-0.0" for a value that rounds to zero.
    if (text.startsWith(u'-') && locale.toDouble(text.mid(1)) == 0.0)
        text.remove(0, 1);
    return text;
}
