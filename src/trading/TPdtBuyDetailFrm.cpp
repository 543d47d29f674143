#include "trading/TPdtBuyDetailFrm.h"

#include "dao/FinanceDao.h"

namespace {

TradeListing Listing() {
    TradeListing listing;
    listing.Caption = QStringLiteral("采购明细查询");
    listing.Build = &FinanceDao::GetPdtIncRecordQrySql;
    listing.Titles = {"日期",     "商品编码", "商品名称", "商品规格", "购进数量",
                      "购进价格", "额外成本", "总成本",   "实际支付", "应付款",
                      "供应商",   "操作员",   "备注"};
    listing.Widths = {80, 70, 100, 120, 55, 55, 55, 55, 55, 55, 50, 70, 100};
    listing.MoneyColumns = {5, 6, 7, 8, 9};
    listing.ProfitColumns = {};
    listing.CostColumns = {5, 7, 8, 9};
    return listing;
}

} // namespace

TPdtBuyDetailFrm::TPdtBuyDetailFrm(QWidget* parent) : TradeQryForm(Listing(), parent) {}
