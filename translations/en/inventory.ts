<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>StockMoveForm</name>
    <message>
        <source>库存损耗信息</source>
        <translation>Stock Details</translation>
    </message>
    <message>
        <source>%1：</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>损耗单件成本：</source>
        <translation>Unit Cost:</translation>
    </message>
    <message>
        <source>单件成本：</source>
        <translation>Unit Cost:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>操作员:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>导入数量和成本不能为空!</source>
        <translation>Quantity and cost are required.</translation>
    </message>
    <message>
        <source>%1必须大于0!</source>
        <translation>%1 must be more than 0.</translation>
    </message>
    <message>
        <source>单件成本</source>
        <translation>Unit cost</translation>
    </message>
    <message>
        <source>单件成本不能小于0!</source>
        <translation>Unit cost cannot be negative.</translation>
    </message>
</context>
<context>
    <name>TLowStockFrm</name>
    <message>
        <source>库存预警</source>
        <translation>Low Stock</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>商品编码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>商品名称</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>商品规格</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>当前库存</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>最低库存</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>近30天销量</source>
        <translation>Sold (30 Days)</translation>
    </message>
    <message>
        <source>建议订货量</source>
        <translation>To Order</translation>
    </message>
    <message>
        <source>没有库存不高于最低库存的商品。</source>
        <translation>No product is at or below its minimum stock.</translation>
    </message>
    <message>
        <source>%1 种商品库存不高于最低库存；销量为 %2 至 %3。</source>
        <translation>%1 product(s) at or below minimum stock; sales from %2 to %3.</translation>
    </message>
    <message>
        <source>有 %1 种商品库存不高于最低库存。是否现在查看“库存预警”？</source>
        <translation>%1 product(s) at or below minimum stock. Open &quot;Low Stock&quot; now?</translation>
    </message>
    <message>
        <source>生成采购单</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>没有需要订货的商品。</source>
        <translation>Nothing needs ordering.</translation>
    </message>
</context>
<context>
    <name>TPdtCountEditFrm</name>
    <message>
        <source>库存信息修改</source>
        <translation>Edit Stock</translation>
    </message>
    <message>
        <source>库存数量：</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>当前成本：</source>
        <translation>Current Cost:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1不是有效的数字!</source>
        <translation>%1 is not a valid number.</translation>
    </message>
    <message>
        <source>同一商品编码并包含此规格型号的商品已经在销售中使用,所以不能对规格进行变更,只能新添加!</source>
        <translation>This variant of the product has been traded, so its variant cannot change; add a new one instead.</translation>
    </message>
    <message>
        <source>库存数量不能为空!</source>
        <translation>Quantity is required.</translation>
    </message>
    <message>
        <source>成本不能为空!</source>
        <translation>Cost is required.</translation>
    </message>
    <message>
        <source>库存数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>当前成本</source>
        <translation>Current cost</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Confirm Change</translation>
    </message>
    <message>
        <source>此规格的商品已有库存记录,修改后将以本次的数量和成本取代它,确定修改吗?</source>
        <translation>This variant already has a stock row; this quantity and cost will replace it. Change it?</translation>
    </message>
    <message>
        <source>修改成功!</source>
        <translation>Changed.</translation>
    </message>
</context>
<context>
    <name>TPdtCountFrm</name>
    <message>
        <source>修改库存</source>
        <translation>Edit Stock</translation>
    </message>
    <message>
        <source>您所在的用户组没有权限访修改库存!</source>
        <translation>Your user group may not edit the stock.</translation>
    </message>
    <message>
        <source>请先选择要修改的库存记录!</source>
        <translation>Choose the stock row to edit first.</translation>
    </message>
</context>
<context>
    <name>TPdtExportFrm</name>
    <message>
        <source>库存转出</source>
        <translation>Transfer Out</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>库存转出为非销售性质商品转出。一般用于与合作方或我方名下不同系统之间的库存转移。库存转出将直接导致总资产的减少。</source>
        <translation>A transfer out moves goods out other than by sale, usually to a partner or another system of ours. It lowers the total assets.</translation>
    </message>
    <message>
        <source>导出数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>导出总成本:</source>
        <translation>Total Cost:</translation>
    </message>
    <message>
        <source>导出日期:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>导出成功!</source>
        <translation>Transferred out.</translation>
    </message>
</context>
<context>
    <name>TPdtImportFrm</name>
    <message>
        <source>库存导入</source>
        <translation>Transfer In</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>库存导入为非销售性质商品增加。一般用于系统初次使用时初始化库存。库存导入将直接导致总资产的增加。</source>
        <translation>A transfer in adds goods other than by purchase, usually the opening stock when the system is first used. It raises the total assets.</translation>
    </message>
    <message>
        <source>导入数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>导入总成本:</source>
        <translation>Total Cost:</translation>
    </message>
    <message>
        <source>导入日期:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>导入成功!</source>
        <translation>Transferred in.</translation>
    </message>
</context>
<context>
    <name>TPdtLossFrm</name>
    <message>
        <source>库存损耗</source>
        <translation>Stock Loss</translation>
    </message>
    <message>
        <source>提示1：</source>
        <translation>Tip 1:</translation>
    </message>
    <message>
        <source>库存损耗为因为自然条件或其他不可抗拒原因造成商品的损失。</source>
        <translation>A stock loss is goods lost to natural causes or other force majeure.</translation>
    </message>
    <message>
        <source>提示2：</source>
        <translation>Tip 2:</translation>
    </message>
    <message>
        <source>损耗操作之后总资产减少量为损耗总成本。库存量减少损量耗数量。</source>
        <translation>A loss lowers the total assets by its total cost and the stock by its quantity.</translation>
    </message>
    <message>
        <source>损耗数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>损耗总成本:</source>
        <translation>Total Cost:</translation>
    </message>
    <message>
        <source>损耗日期:</source>
        <translation>Date:</translation>
    </message>
</context>
</TS>
