<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ChartPanel</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>无数据</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>图片保存失败，请检查文件夹是否可以写入：%1</source>
        <translation>The picture could not be saved; check that the folder can be written: %1</translation>
    </message>
</context>
<context>
    <name>TPdtCountChartFrm</name>
    <message>
        <source>保存图片</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>商品库存分布统计</source>
        <translation>Stock Distribution</translation>
    </message>
    <message>
        <source>生成图表</source>
        <translation>Draw Chart</translation>
    </message>
    <message>
        <source>库存件数分布</source>
        <translation>Stock Quantity</translation>
    </message>
    <message>
        <source>库存成本分布</source>
        <translation>Stock Cost</translation>
    </message>
    <message>
        <source>商品库存件数分布统计图  (单位:件)</source>
        <translation>Stock Quantity by Product  (pieces)</translation>
    </message>
    <message>
        <source>商品库存成本分布统计图  (单位:元)</source>
        <translation>Stock Cost by Product  (CNY)</translation>
    </message>
</context>
<context>
    <name>TPdtSellByClientTypeFrm</name>
    <message>
        <source>商品销量来源统计分布图   (单位：件)</source>
        <translation>Sales by Client Type   (pieces)</translation>
    </message>
    <message>
        <source>商品销量来源统计分布图</source>
        <translation>Sales by Client Type</translation>
    </message>
</context>
<context>
    <name>TPdtSellByDateFrm</name>
    <message>
        <source>销售量统计图</source>
        <translation>Sales Chart</translation>
    </message>
    <message>
        <source>商品销售金额统计图</source>
        <translation>Sales Amount by Month</translation>
    </message>
    <message>
        <source>销售金额</source>
        <translation>Sales amount</translation>
    </message>
    <message>
        <source>元</source>
        <translation>CNY</translation>
    </message>
</context>
<context>
    <name>TPdtSellByPdtCodeFrm</name>
    <message>
        <source>商品销量统计分布图   (单位：件)</source>
        <translation>Sales Volume by Product   (pieces)</translation>
    </message>
    <message>
        <source>商品销售统计分布图</source>
        <translation>Sales by Product</translation>
    </message>
</context>
<context>
    <name>TProfitByDateFrm</name>
    <message>
        <source>商品利润统计图</source>
        <translation>Profit Chart</translation>
    </message>
    <message>
        <source>销售利润</source>
        <translation>Sales profit</translation>
    </message>
    <message>
        <source>元</source>
        <translation>CNY</translation>
    </message>
</context>
<context>
    <name>YearChartForm</name>
    <message>
        <source>统计年份：</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>统计月份：</source>
        <translation>Month:</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>重新生成</source>
        <translation>Redraw</translation>
    </message>
</context>
</TS>
