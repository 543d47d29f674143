/*
 * Gives StockMoveForm the transfer-in kind, under which the unit cost is typed in, together with
 * its caption, hint, labels and success text.
 */
#include "inventory/TPdtImportFrm.h"

TPdtImportFrm::TPdtImportFrm(QWidget* parent)
    : StockMoveForm(Kind::TransferIn,
                    {tr("库存导入"),
                     {{tr("提示："), tr("库存导入为非销售性质商品增加。一般用于系统初次使用时初始化"
                                        "库存。库存导入将直接导致总资产的增加。")}},
                     tr("导入数量"),
                     tr("导入总成本:"),
                     tr("导入日期:"),
                     tr("导入成功!")},
                    parent) {}
