#include "inventory/TPdtExportQryFrm.h"

#include "dao/PdtStockDao.h"

TPdtExportQryFrm::TPdtExportQryFrm(QWidget* parent)
    : StockMoveQryFrm(
          {QStringLiteral("库存转出查询"),
           {QStringLiteral("商品编码"), QStringLiteral("商品名称"), QStringLiteral("规格"),
            QStringLiteral("转出数量"), QStringLiteral("转出成本"), QStringLiteral("转出总成本"),
            QStringLiteral("操作员"), QStringLiteral("备注")},
           &PdtStockDao::GetPdtExportQrySql},
          parent) {}
