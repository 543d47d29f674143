#include "inventory/TPdtImportQryFrm.h"

#include "dao/PdtStockDao.h"

TPdtImportQryFrm::TPdtImportQryFrm(QWidget* parent)
    : StockMoveQryFrm(
          {QStringLiteral("库存导入查询"),
           {QStringLiteral("商品编码"), QStringLiteral("商品名称"), QStringLiteral("规格"),
            QStringLiteral("导入数量"), QStringLiteral("导入成本"), QStringLiteral("导入总成本"),
            QStringLiteral("操作员"), QStringLiteral("备注")},
           &PdtStockDao::GetPdtImportQrySql},
          parent) {}
