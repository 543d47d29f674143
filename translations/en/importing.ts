<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ImportReportModel</name>
    <message>
        <source>行号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TImportFrm</name>
    <message>
        <source>数据导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存模板…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择CSV或Excel(.xlsx)文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择文件…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳过</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入内容：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV编码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作表：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已有的记录：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列对应（按表头自动匹配，可修改）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中的列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择文件后点击“试导入”，检查每一行将如何导入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出报告…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择导入文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表格文件 (*.xlsx *.csv *.txt);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件按%1编码读取，共%2行数据。请点击“试导入”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共%1行数据。请点击“试导入”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（必填）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（不导入）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1列：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在检查……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导入……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在%1……%2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（CSV文件按%1编码读取）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择要导入的文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先点击“试导入”检查文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将新增%1条、更新%2条%3，确认导入吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可导出的检查结果。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存导入模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel文件 (*.xlsx);;CSV文件 (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板已保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模板未能保存：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
