#include "trading/TSupplierReturnQryFrm.h"

#include "dao/FinanceDao.h"

namespace {

TradeListing Listing() {
    TradeListing listing;
    listing.Caption = QStringLiteral("供应商退货查询");
    listing.Build = &FinanceDao::GetSupplierReturnQrySql;
    listing.Titles = {"日期",     "商品编码", "商品名称", "商品规格", "退货数量",
                      "退货价格", "额外成本", "盈亏",     "实际收款", "应收款",
                      "供应商",   "操作员",   "备注"};
    listing.Widths = {80, 70, 100, 120, 55, 55, 55, 50, 55, 50, 60, 70, 100};
    listing.MoneyColumns = {5, 6, 7, 8, 9};
    listing.ProfitColumns = {7};
    listing.CostColumns = {};
    return listing;
}

} // namespace

TSupplierReturnQryFrm::TSupplierReturnQryFrm(QWidget* parent) : TradeQryForm(Listing(), parent) {}
