#include "inventory/TPdtLossQryFrm.h"

#include "dao/PdtStockDao.h"

TPdtLossQryFrm::TPdtLossQryFrm(QWidget* parent)
    : StockMoveQryFrm(
          {QStringLiteral("库存损耗查询"),
           {QStringLiteral("商品编码"), QStringLiteral("商品名称"), QStringLiteral("规格"),
            QStringLiteral("损耗数量"), QStringLiteral("损耗成本"), QStringLiteral("损耗总成本"),
            QStringLiteral("操作员"), QStringLiteral("备注")},
           &PdtStockDao::GetPdtLossQrySql},
          parent) {}
