<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TAuthEditFrm</name>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存并关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统权限组只能查看，不能修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先点击“修改自定义权限组”，再勾选权限。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEmployeeAuthQryFrm</name>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客服名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所属权限组名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统登录名称</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
