<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TDocumentViewFrm</name>
    <message>
        <source>单据</source>
        <translation>Document</translation>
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
        <source>规格</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>额外费用</source>
        <translation>Extra Cost</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>80毫米小票</source>
        <translation>80 mm Receipt</translation>
    </message>
    <message>
        <source>A4送货单</source>
        <translation>A4 Delivery Note</translation>
    </message>
    <message>
        <source>打印预览…</source>
        <translation>Print Preview...</translation>
    </message>
    <message>
        <source>保存为PDF…</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>作废…</source>
        <translation>Void...</translation>
    </message>
    <message>
        <source>商店信息…</source>
        <translation>Shop Info...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存为PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>无法写入文件：%1</source>
        <translation>Cannot write the file %1.</translation>
    </message>
    <message>
        <source>客户/供应商:</source>
        <translation>Party:</translation>
    </message>
    <message>
        <source>操作员:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>纸张:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>无法读取单据。</source>
        <translation>Cannot read the document.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>普通客户</source>
        <translation>Ordinary</translation>
    </message>
    <message>
        <source>已作废（冲销单 %1）：%2</source>
        <translation>Voided (reversal %1): %2</translation>
    </message>
    <message>
        <source>冲销单（冲销 %1）</source>
        <translation>Reversal (of %1)</translation>
    </message>
    <message>
        <source>已过账</source>
        <translation>Posted</translation>
    </message>
    <message>
        <source>合计: %1    %2: %3    未结: %4    结后余额: %5</source>
        <translation>Total: %1    %2: %3    Open: %4    Balance after: %5</translation>
    </message>
    <message>
        <source>实收</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>实付</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>已作废的单据和冲销单不能再作废</source>
        <translation>A voided document or a reversal cannot be voided.</translation>
    </message>
    <message>
        <source>您所在的用户组没有作废单据的权限</source>
        <translation>Your user group may not void documents.</translation>
    </message>
    <message>
        <source>打印预览 %1</source>
        <translation>Print Preview %1</translation>
    </message>
    <message>
        <source>单据 %1 已作废，冲销单为 %2。</source>
        <translation>Document %1 is voided; the reversal is %2.</translation>
    </message>
    <message>
        <source>只有有系统设置权限的用户才能修改商店信息</source>
        <translation>Only a user with the system settings right may change the shop info.</translation>
    </message>
</context>
<context>
    <name>TShopInfoDlg</name>
    <message>
        <source>商店信息</source>
        <translation>Shop Info</translation>
    </message>
    <message>
        <source>店名:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>地址:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>电话:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打印的单据以这些信息开头。</source>
        <translation>Printed documents start with this information.</translation>
    </message>
</context>
<context>
    <name>TTradeDocFrm</name>
    <message>
        <source>提示1：</source>
        <translation>Tip 1:</translation>
    </message>
    <message>
        <source>提示2：</source>
        <translation>Tip 2:</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>客户信息</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>供应商:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>供应商不在列表中?点此编辑</source>
        <translation>Edit Suppliers</translation>
    </message>
    <message>
        <source>普通客户</source>
        <translation>Ordinary</translation>
    </message>
    <message>
        <source>Vip客户</source>
        <translation>Vip</translation>
    </message>
    <message>
        <source>顾客来源:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>若客户不在列表中，点此编辑</source>
        <translation>Edit Clients</translation>
    </message>
    <message>
        <source>商品编码:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>额外费用:</source>
        <translation>Extra Cost:</translation>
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
        <source>规格</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>额外费用</source>
        <translation>Extra Cost</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>加入明细</source>
        <translation>Add Line</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Delete Line</translation>
    </message>
    <message>
        <source>商品编码不存在: %1</source>
        <translation>No product has the code %1.</translation>
    </message>
    <message>
        <source>%1不能为空!</source>
        <translation>%1 is required.</translation>
    </message>
    <message>
        <source>%1必须大于0!</source>
        <translation>%1 must be more than 0.</translation>
    </message>
    <message>
        <source>%1不能小于0!</source>
        <translation>%1 cannot be negative.</translation>
    </message>
    <message>
        <source>额外费用不能小于0!</source>
        <translation>Extra cost cannot be negative.</translation>
    </message>
    <message>
        <source>%1金额不为0,此客户有账务往来,请把客户类型更改为vip用户,若用户不在列表中，请先添加用户!</source>
        <translation>%1 is not 0, so the client needs an account: choose Vip and the client (add one first if not listed).</translation>
    </message>
    <message>
        <source>请先加入商品明细!</source>
        <translation>Add product lines first.</translation>
    </message>
    <message>
        <source>确认退货</source>
        <translation>Confirm Return</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>Confirm Close</translation>
    </message>
    <message>
        <source>有%1行明细尚未保存,确认放弃吗?</source>
        <translation>%1 line(s) not saved. Discard them?</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1：</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>客户信息</source>
        <comment>supplier</comment>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>查看/打印上一张单据…</source>
        <translation>View/Print Last Document…</translation>
    </message>
    <message>
        <source>库存不足</source>
        <translation>Not Enough Stock</translation>
    </message>
    <message>
        <source>库存不足(当前库存 %1),确认继续吗?</source>
        <translation>Not enough stock (in stock: %1). Continue anyway?</translation>
    </message>
    <message>
        <source>提示3：</source>
        <translation>Tip 3:</translation>
    </message>
    <message>
        <source>回车加入明细，Ctrl+回车或F9保存单据，Esc关闭。</source>
        <translation>Enter adds the line, Ctrl+Enter or F9 saves the document, Esc closes.</translation>
    </message>
    <message>
        <source>上次售价：</source>
        <translation>Last Price:</translation>
    </message>
    <message>
        <source>该Vip客户上次购买此规格商品的价格</source>
        <translation>The price this Vip client last paid for this variant.</translation>
    </message>
    <message>
        <source>单件利润：</source>
        <translation>Unit Profit:</translation>
    </message>
    <message>
        <source>顾客来源不在列表中,请从列表中选择!</source>
        <translation>The client source is not in the list. Choose one from the list.</translation>
    </message>
    <message>
        <source>销售数据录入</source>
        <translation>Sales Entry</translation>
    </message>
    <message>
        <source>销售信息</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>销售数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>销售价格</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>销售收入</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>应收</source>
        <translation>Receivable</translation>
    </message>
    <message>
        <source>实收</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>销售员:</source>
        <translation>Seller:</translation>
    </message>
    <message>
        <source>销售日期:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>额外费用为我方承担的运费部分和其他非销售费用总和。</source>
        <translation>Extra cost: the freight we bear plus other non-sales costs.</translation>
    </message>
    <message>
        <source>销售收入= 销售数量 x 销售价格 - 额外费用；应收 = 销售收入 - 实收。</source>
        <translation>Income = quantity x price - extra cost; receivable = income - received.</translation>
    </message>
    <message>
        <source>保存成功！单号: %1</source>
        <translation>Saved as number %1.</translation>
    </message>
    <message>
        <source>采购数据录入</source>
        <translation>Purchase Entry</translation>
    </message>
    <message>
        <source>采购信息</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>采购数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>采购价格</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>总采购额</source>
        <translation>Purchase Total</translation>
    </message>
    <message>
        <source>应付</source>
        <translation>Payable</translation>
    </message>
    <message>
        <source>实付</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>采购员:</source>
        <translation>Buyer:</translation>
    </message>
    <message>
        <source>采购日期:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>额外费用为我方承担的运费部分和其他非采购费用总和。</source>
        <translation>Extra cost: the freight we bear plus other non-purchase costs.</translation>
    </message>
    <message>
        <source>总采购额 = 采购数量 x 采购价格 + 额外费用；应付 = 总采购额 - 实付。</source>
        <translation>Purchase total = quantity x price + extra cost; payable = total - paid.</translation>
    </message>
    <message>
        <source>顾客退货数据录入</source>
        <translation>Client Return Entry</translation>
    </message>
    <message>
        <source>销售退货信息</source>
        <translation>Sales Return</translation>
    </message>
    <message>
        <source>退货数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>退货价格</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>总退货金额</source>
        <translation>Return Total</translation>
    </message>
    <message>
        <source>额外费用为我方承担的运费部分和其他非销售退货费用总和。</source>
        <translation>Extra cost: the freight we bear plus other non-return costs.</translation>
    </message>
    <message>
        <source>总退货金额 = 退货数量 x 退货价格 + 额外费用；应付 = 总退货金额 - 实付。</source>
        <translation>Return total = quantity x price + extra cost; payable = total - paid.</translation>
    </message>
    <message>
        <source>顾客退货成功！单号: %1</source>
        <translation>Client return saved as number %1.</translation>
    </message>
    <message>
        <source>采购退货数据录入</source>
        <translation>Purchase Return Entry</translation>
    </message>
    <message>
        <source>采购退货信息</source>
        <translation>Purchase Return</translation>
    </message>
    <message>
        <source>额外费用为我方承担的运费部分和其他非采购退货费用总和。</source>
        <translation>Extra cost: the freight we bear plus other non-return costs.</translation>
    </message>
    <message>
        <source>总退货金额 = 退货数量 x 退货价格 - 额外费用；应收 = 总退货金额 - 实收。</source>
        <translation>Return total = quantity x price - extra cost; receivable = total - received.</translation>
    </message>
    <message>
        <source>采购退货成功！单号: %1</source>
        <translation>Purchase return saved as number %1.</translation>
    </message>
</context>
<context>
    <name>TVoidDocumentDlg</name>
    <message>
        <source>作废单据</source>
        <translation>Void Document</translation>
    </message>
    <message>
        <source>作废原因:</source>
        <translation>Reason:</translation>
    </message>
    <message>
        <source>冲销日期:</source>
        <translation>Reversal Date:</translation>
    </message>
    <message>
        <source>作废</source>
        <translation>Void</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>作废单据 %1：按原成本和原价格过账一张冲销单，原单据保留并标记为已作废。</source>
        <translation>Void document %1: a reversal is posted at the original costs and prices; the document stays, marked voided.</translation>
    </message>
    <message>
        <source>请填写作废原因!</source>
        <translation>Enter the reason for voiding.</translation>
    </message>
</context>
</TS>
