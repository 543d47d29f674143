/*
 * Gives StockMoveForm the transfer-out kind together with its caption, hint, labels and success
 * text; StockMoveForm does the entry and the booking.
 */
#include "inventory/TPdtExportFrm.h"

TPdtExportFrm::TPdtExportFrm(QWidget* parent)
    : StockMoveForm(
          Kind::TransferOut,
          {tr("库存转出"),
           {{tr("提示："), tr("库存转出为非销售性质商品转出。一般用于与合作方或我方名下"
                              "不同系统之间的库存转移。库存转出将直接导致总资产的减少。")}},
           tr("导出数量"),
           tr("导出总成本:"),
           tr("导出日期:"),
           tr("导出成功!")},
          parent) {}
