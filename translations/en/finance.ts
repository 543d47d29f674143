<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TFinanceSettingFrm</name>
    <message>
        <source>库存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>允许负库存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存库存设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不允许负库存时，销售、退货给供应商、库存损耗和调出都不能使库存数量小于 0。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已允许负库存!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已设置为不允许负库存!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
