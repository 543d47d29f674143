#include "trading/TPdtSellDetailFrm.h"

#include "dao/FinanceDao.h"

namespace {

TradeListing Listing() {
    TradeListing listing;
    listing.Caption = QStringLiteral("销售明细查询");
    listing.Build = &FinanceDao::GetPdtDecRecordQrySql;
    listing.Titles = {"日期",     "商品编码", "商品名称", "商品规格", "销售数量",
                      "销售价格", "销售总价", "额外成本", "利润",     "实际收款",
                      "应收款",   "客户名称", "客户来源", "操作员",   "备注"};
    listing.Widths = {80, 70, 100, 100, 55, 55, 55, 50, 55, 55, 50, 55, 55, 70, 100};
    listing.MoneyColumns = {5, 6, 7, 8, 9, 10};
    listing.ProfitColumns = {8};
    listing.CostColumns = {};
    return listing;
}

} // namespace

TPdtSellDetailFrm::TPdtSellDetailFrm(QWidget* parent) : TradeQryForm(Listing(), parent) {}
