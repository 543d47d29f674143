<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TPdtCountChartFrm</name>
    <message>
        <source>保存图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPdtSellByClientTypeFrm</name>
    <message>
        <source>商品销量来源统计分布图   (单位：件)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPdtSellByPdtCodeFrm</name>
    <message>
        <source>商品销量统计分布图   (单位：件)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YearChartForm</name>
    <message>
        <source>统计年份：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计月份：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新生成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
