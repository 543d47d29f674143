/*
 * Reads and writes the shop's name, address and phone as three SysSetting rows, keyed by fixed
 * setting types.
 */
#include "dao/ShopDao.h"

#include "dao/Transaction.h"

#include <QHash>
#include <QSqlQuery>

namespace {

const QString NameKey = QStringLiteral("ShopName");
const QString AddressKey = QStringLiteral("ShopAddress");
const QString PhoneKey = QStringLiteral("ShopPhone");

} // namespace

ShopInfo ShopDao::Read() {
    QSqlQuery& query = OpenSql({QStringLiteral("select SettingType, SettingValue from SysSetting "
                                               "where SettingType in (?, ?, ?)"),
                                {NameKey, AddressKey, PhoneKey}});
    QHash<QString, QString> values;
    // A missing row leaves its key out of the hash, so value() yields an empty text for it.
    while (query.next())
        values.insert(query.value(0).toString(), query.value(1).toString());
    query.finish();
    return {values.value(NameKey), values.value(AddressKey), values.value(PhoneKey)};
}

void ShopDao::Write(const ShopInfo& info, const std::optional<ShopInfo>& seen) {
    Transaction transaction;
    // The stale check reads inside the same transaction as the writes, so the compared values are
    // the ones about to be replaced.
    if (seen && Read() != *seen)
        RefuseStale();
    const QList<std::pair<QString, QString>> values = {{NameKey, info.Name.trimmed()},
                                                       {AddressKey, info.Address.trimmed()},
                                                       {PhoneKey, info.Phone.trimmed()}};
    // An upsert per key: the first save inserts the row, and later saves overwrite its value.
    for (const auto& [key, value] : values)
        ExecSql({QStringLiteral("insert into SysSetting (SettingType, SettingValue) values (?, ?) "
                                "on conflict (SettingType) do update set SettingValue = "
                                "excluded.SettingValue"),
                 {key, value}});
    transaction.Commit();
}
