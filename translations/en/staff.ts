<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TEmployeeEditFrm</name>
    <message>
        <source>增加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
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
        <source>客服名称:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客服类型:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电子邮箱:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSN号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QQ号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旺旺号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手机号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>底薪:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEmployeeSellQryFrm</name>
    <message>
        <source>明细</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择要查看明细的月份!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWorktimeSettingFrm</name>
    <message>
        <source>年份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1月</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
