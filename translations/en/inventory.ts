<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TLowStockFrm</name>
    <message>
        <source>库存预警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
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
        <source>商品规格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前库存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最低库存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近30天销量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建议订货量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有库存不高于最低库存的商品。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 种商品库存不高于最低库存；销量为 %2 至 %3。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有 %1 种商品库存不高于最低库存。是否现在查看“库存预警”？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPdtCountFrm</name>
    <message>
        <source>修改库存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您所在的用户组没有权限访修改库存!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择要修改的库存记录!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
