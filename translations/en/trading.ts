<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TPdtSellFrm</name>
    <message>
        <source>上次售价：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该Vip客户上次购买此规格商品的价格</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTradeDocFrm</name>
    <message>
        <source>多行销售单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售价格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售收入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应收</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实收</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售员:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售日期:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多行采购单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购价格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总采购额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购员:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购日期:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多行顾客退货单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售退货信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退货数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退货价格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总退货金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多行采购退货单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购退货信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在编码框输入商品编码或在左侧选择商品，回车加入明细。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+回车或F9保存单据，Esc关闭。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>供应商:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>供应商不在列表中?点此编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通客户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vip客户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客来源:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>若客户不在列表中，点此编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品编码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>额外费用:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品编码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>规格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>额外费用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入明细</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品编码不存在: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能对商品类别进行操作!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1必须大于0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1不能小于0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>额外费用不能小于0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>供应商不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIP客户不能为空,请先添加! 若无账务往来,客户类型可以选择为普通用户!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1金额不为0,此客户有账务往来,请把客户类型更改为vip用户,若用户不在列表中，请先添加用户!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客来源不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先加入商品明细!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功！单号: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认退货</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退货数量大于该客户的购买数量,是否继续?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有%1行明细尚未保存,确认放弃吗?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
