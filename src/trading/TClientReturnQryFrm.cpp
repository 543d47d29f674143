#include "trading/TClientReturnQryFrm.h"

#include "dao/FinanceDao.h"

namespace {

TradeListing Listing() {
    TradeListing listing;
    listing.Caption = QStringLiteral("客户退货查询");
    listing.Build = &FinanceDao::GetClientReturnQrySql;
    listing.Titles = {"日期",     "商品编码", "商品名称", "商品规格", "退货数量",
                      "退货价格", "退货总价", "额外成本", "盈亏",     "实际支付",
                      "应付款",   "客户名称", "客户来源", "操作员",   "备注"};
    listing.Widths = {80, 70, 100, 120, 55, 55, 55, 55, 50, 55, 50, 55, 55, 70, 100};
    listing.MoneyColumns = {5, 6, 7, 8, 9, 10};
    listing.ProfitColumns = {8};
    listing.CostColumns = {};
    return listing;
}

} // namespace

TClientReturnQryFrm::TClientReturnQryFrm(QWidget* parent) : TradeQryForm(Listing(), parent) {}
