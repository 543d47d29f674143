#pragma once

#include "dao/BaseDao.h"

#include <QString>

// The shop's own name, address and phone, printed at the head of every
// document (kept in SysSetting; empty until set).
struct ShopInfo {
    QString Name;
    QString Address;
    QString Phone;
};

class ShopDao : public BaseDao {
public:
    ShopInfo Read();
    // All three in one transaction.
    void Write(const ShopInfo& info);
};
