#pragma once

#include "dao/BaseDao.h"

#include <QString>

#include <optional>

// The shop's own name, address and phone, printed at the head of every
// document (kept in SysSetting; empty until set).
struct ShopInfo {
    QString Name;
    QString Address;
    QString Phone;

    bool operator==(const ShopInfo&) const = default;
};

class ShopDao : public BaseDao {
public:
    ShopInfo Read();
    // All three in one transaction; with `seen` (what the form read), refused
    // as stale when another workstation saved other values since.
    void Write(const ShopInfo& info, const std::optional<ShopInfo>& seen = {});
};
