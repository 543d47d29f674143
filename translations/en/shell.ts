<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ConditionRow</name>
    <message>
        <source>起始日期:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束日期:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有月份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始日期不能晚于结束日期!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryForm</name>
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
    <name>KeyFilterValidator</name>
    <message>
        <source>不能输入“%1”：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后面的输入不会接上去：请先按退格键改正，或按方向键、点击此框后再继续。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这里只能输入数字，可带一个小数点（最多两位小数），负号只能在最前面。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这里只能输入数字0-9。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这里只能输入数字和“-”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这里只能输入英文字母、数字和“_”“-”“.”“@”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这里只能输入英文字母、数字和“_”“-”“.”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这里不能输入。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListingForm</name>
    <message>
        <source>查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步骤1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品树可选择商品节点或类别。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步骤2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>若商品树节点选择为商品，可对商品规格进行筛选。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步骤3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择常用查询日期段，或者自定义查询日期。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YearList</name>
    <message>
        <source>%1月</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
