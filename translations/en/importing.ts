<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ImportReportModel</name>
    <message>
        <source>行号</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>TImportFrm</name>
    <message>
        <source>数据导入</source>
        <translation>Data Import</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Import File</translation>
    </message>
    <message>
        <source>保存模板…</source>
        <translation>Save Template…</translation>
    </message>
    <message>
        <source>请选择CSV或Excel(.xlsx)文件</source>
        <translation>Choose a CSV or Excel (.xlsx) file</translation>
    </message>
    <message>
        <source>选择文件…</source>
        <translation>Choose File…</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>导入内容：</source>
        <translation>Import:</translation>
    </message>
    <message>
        <source>文件：</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>CSV编码：</source>
        <translation>CSV encoding:</translation>
    </message>
    <message>
        <source>工作表：</source>
        <translation>Sheet:</translation>
    </message>
    <message>
        <source>已有的记录：</source>
        <translation>Existing records:</translation>
    </message>
    <message>
        <source>列对应（按表头自动匹配，可修改）</source>
        <translation>Columns (matched by header; can be changed)</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>文件中的列</source>
        <translation>Column in File</translation>
    </message>
    <message>
        <source>检查结果</source>
        <translation>Check Result</translation>
    </message>
    <message>
        <source>请选择文件后点击“试导入”，检查每一行将如何导入。</source>
        <translation>Choose a file, then click &quot;Trial Run&quot; to see how each row will be imported.</translation>
    </message>
    <message>
        <source>试导入</source>
        <translation>Trial Run</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出报告…</source>
        <translation>Export Report…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>选择导入文件</source>
        <translation>Choose Import File</translation>
    </message>
    <message>
        <source>表格文件 (*.xlsx *.csv *.txt);;所有文件 (*)</source>
        <translation>Spreadsheets (*.xlsx *.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>文件按%1编码读取，共%2行数据。请点击“试导入”。</source>
        <translation>File read as %1, %2 data rows. Click &quot;Trial Run&quot;.</translation>
    </message>
    <message>
        <source>共%1行数据。请点击“试导入”。</source>
        <translation>%1 data rows. Click &quot;Trial Run&quot;.</translation>
    </message>
    <message>
        <source>（不导入）</source>
        <translation>(not imported)</translation>
    </message>
    <message>
        <source>第%1列：%2</source>
        <translation>Column %1: %2</translation>
    </message>
    <message>
        <source>正在检查……</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>正在导入……</source>
        <translation>Importing…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在%1……%2/%3</source>
        <translation>%1… %2/%3</translation>
    </message>
    <message>
        <source>请先选择要导入的文件。</source>
        <translation>Please choose the file to import first.</translation>
    </message>
    <message>
        <source>请先点击“试导入”检查文件。</source>
        <translation>Please click &quot;Trial Run&quot; to check the file first.</translation>
    </message>
    <message>
        <source>将新增%1条、更新%2条%3，确认导入吗？</source>
        <translation>Add %1 and update %2 records of %3. Import now?</translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation>Confirm Import</translation>
    </message>
    <message>
        <source>没有可导出的检查结果。</source>
        <translation>There is no check result to export.</translation>
    </message>
    <message>
        <source>保存导入模板</source>
        <translation>Save Import Template</translation>
    </message>
    <message>
        <source>Excel文件 (*.xlsx);;CSV文件 (*.csv)</source>
        <translation>Excel files (*.xlsx);;CSV files (*.csv)</translation>
    </message>
    <message>
        <source>模板已保存。</source>
        <translation>Template saved.</translation>
    </message>
    <message>
        <source>%1（必填）</source>
        <translation>%1 (required)</translation>
    </message>
    <message>
        <source>%1（CSV文件按%2编码读取）</source>
        <translation>%1 (CSV file read as %2)</translation>
    </message>
    <message>
        <source>%1导入模板</source>
        <translation>%1 Import Template</translation>
    </message>
    <message>
        <source>模板未能保存：%1</source>
        <translation>The template could not be saved: %1</translation>
    </message>
</context>
</TS>
