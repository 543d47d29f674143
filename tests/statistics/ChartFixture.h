#pragma once

#include "dao/PdtDefineInfo.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"

#include <QString>

// The catalogue of CatalogueFixture plus 袜子 (P0202, no groups), a few
// sales around the year 2025 and stock rows with their average costs.
//
// Sales (count x price = amount, profit, source):
//   2024-12-31 衬衫 10 x 100 = 1000, 999, 网上商城      (the year before)
//   2025-01-05 衬衫  2 x 100 =  200,  40, 网上商城
//   2025-01-10 P0999 1 x 1000 = 1000,  5, 网上商城      (no catalogue node)
//   2025-01-31 衬衫  1 x 150.5 = 150.5, 30.25, 线下门店
//   2025-03-01 跑鞋  3 x 80  =  240, -15, 网上商城
//   2025-03-31 夹克  1 x 500 =  500, 120, source 99      (no Codes row)
//   2025-12-31 跑鞋  1 x 60  =   60,  10, 线下门店
//   2026-01-01 衬衫 10 x 100 = 1000, 999, 网上商城      (the year after)
// Stock (count x average cost = cost):
//   衬衫 红 M 4 x 50 = 200; 蓝 L 6 x 55.5 = 333; 红 XL 1 x 60 = 60
//   夹克 M 2 x 300 = 600; 跑鞋 蓝 5 x 70 = 350; 袜子 3 x 2 = 6
class ChartFixture : public DbTest {
protected:
    static constexpr qint64 Mall = 11;    // 网上商城
    static constexpr qint64 Offline = 14; // 线下门店

    void SetUp() override;

    static void AddSale(const QString& code, const QString& date, double count, double price,
                        double profit, qint64 source);
    static void AddStock(const QString& code, const QString& style, const QString& styleName,
                         double count, double cost);
    QString ShirtStyle(qint64 colour, qint64 size) const;

    // The stored node of that code, with its bound groups.
    PdtDefineInfo Record(const QString& code) const;

    CatalogueFixture cat;
};
