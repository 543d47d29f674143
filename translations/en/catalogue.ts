<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TPdtCtrlFrm</name>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPdtDirFrm</name>
    <message>
        <source>根目录设定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPdtImage</name>
    <message>
        <source>上一张</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一张</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVariantSettingFrm</name>
    <message>
        <source>零售价与库存预警设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零售价为销售录入时的默认价格，销售时仍可修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存不高于最低库存的商品列入“库存预警”，建议订货量补足到最低库存加补货数量。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留空表示不设置。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零售价与库存预警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零售价：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最低库存：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补货数量：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零售价</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最低库存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补货数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置补货数量时请同时设置最低库存!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
