<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ComboFill</name>
    <message>
        <source>不限</source>
        <translation>Any</translation>
    </message>
</context>
<context>
    <name>ConditionRow</name>
    <message>
        <source>起始日期:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>结束日期:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>所有月份</source>
        <translation>All Months</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>起始日期不能晚于结束日期!</source>
        <translation>The start date cannot be after the end date.</translation>
    </message>
</context>
<context>
    <name>EntryForm</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>信息已保存!</source>
        <translation>Already saved.</translation>
    </message>
    <message>
        <source>操作员</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1不是有效的数字!</source>
        <translation>%1 is not a valid number.</translation>
    </message>
    <message>
        <source>%1必须大于0!</source>
        <translation>%1 must be above 0.</translation>
    </message>
    <message>
        <source>%1不能小于0!</source>
        <translation>%1 cannot be below 0.</translation>
    </message>
</context>
<context>
    <name>ExportGrid</name>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出Excel文件</source>
        <translation>Export Excel File</translation>
    </message>
    <message>
        <source>Excel文件 (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <source>正在导出表格……</source>
        <translation>Exporting the table...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在保存文件……</source>
        <translation>Saving the file...</translation>
    </message>
    <message>
        <source>正在导出表格……已导出 %1 行</source>
        <translation>Exporting the table... %1 rows done</translation>
    </message>
    <message>
        <source>导出Excel文件成功!其中%1个单元格的文字超过32767个字符，已截断。</source>
        <translation>Excel file exported. %1 cells held more than 32767 characters and were cut.</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <source>无法写入文件: %1</source>
        <translation>Cannot write the file: %1</translation>
    </message>
    <message>
        <source>导出Excel文件出错: %1</source>
        <translation>Excel export failed: %1</translation>
    </message>
</context>
<context>
    <name>KeyFilterValidator</name>
    <message>
        <source>不能输入“%1”：</source>
        <translation>Cannot enter &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>后面的输入不会接上去：请先按退格键改正，或按方向键、点击此框后再继续。</source>
        <translation>Further input is not added: press Backspace to correct it, or press an arrow key or click the box first.</translation>
    </message>
    <message>
        <source>这里只能输入数字，可带一个小数点（最多两位小数），负号只能在最前面。</source>
        <translation>Only digits here, with one decimal point (at most two decimals); a minus sign only at the start.</translation>
    </message>
    <message>
        <source>这里只能输入数字0-9。</source>
        <translation>Only the digits 0-9 here.</translation>
    </message>
    <message>
        <source>这里只能输入数字和“-”。</source>
        <translation>Only digits and &quot;-&quot; here.</translation>
    </message>
    <message>
        <source>这里只能输入英文字母、数字和“_”“-”“.”“@”。</source>
        <translation>Only letters, digits and &quot;_&quot;, &quot;-&quot;, &quot;.&quot;, &quot;@&quot; here.</translation>
    </message>
    <message>
        <source>这里只能输入英文字母、数字和“_”“-”“.”。</source>
        <translation>Only letters, digits and &quot;_&quot;, &quot;-&quot;, &quot;.&quot; here.</translation>
    </message>
    <message>
        <source>这里不能输入。</source>
        <translation>No input here.</translation>
    </message>
</context>
<context>
    <name>ListingForm</name>
    <message>
        <source>查询</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>步骤1：</source>
        <translation>Step 1:</translation>
    </message>
    <message>
        <source>商品树可选择商品节点或类别。</source>
        <translation>Choose a product or a category in the product tree.</translation>
    </message>
    <message>
        <source>步骤2：</source>
        <translation>Step 2:</translation>
    </message>
    <message>
        <source>若商品树节点选择为商品，可对商品规格进行筛选。</source>
        <translation>For a product, its variants can be filtered.</translation>
    </message>
    <message>
        <source>步骤3：</source>
        <translation>Step 3:</translation>
    </message>
    <message>
        <source>选择常用查询日期段，或者自定义查询日期。</source>
        <translation>Choose a common period, or set the dates yourself.</translation>
    </message>
</context>
<context>
    <name>LoginBackup</name>
    <message>
        <source>正在备份数据库...</source>
        <translation>Backing up the database...</translation>
    </message>
    <message>
        <source>已备份 %1%</source>
        <translation>Backed up %1%</translation>
    </message>
    <message>
        <source>数据库备份完成</source>
        <translation>Database backup done</translation>
    </message>
    <message>
        <source>数据库备份失败!</source>
        <translation>Database backup failed.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>StockEntryForm</name>
    <message>
        <source>库存信息</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>当前库存：</source>
        <translation>Stock:</translation>
    </message>
    <message>
        <source>当前成本：</source>
        <translation>Cost:</translation>
    </message>
    <message>
        <source>商品基本信息</source>
        <translation>Product</translation>
    </message>
</context>
<context>
    <name>TPdtTreeFrm</name>
    <message>
        <source>商品类别</source>
        <translation>Product Categories</translation>
    </message>
    <message>
        <source>输入名称、编码或条码筛选</source>
        <translation>Filter by name, code or barcode</translation>
    </message>
    <message>
        <source>没有条码或编码为“%1”的商品!</source>
        <translation>No product has the barcode or code %1.</translation>
    </message>
</context>
<context>
    <name>TQryFrm</name>
    <message>
        <source>商品名称：</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>商品编码：</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>规格列表：</source>
        <translation>Variants:</translation>
    </message>
    <message>
        <source>时间段起始：</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>时间段结束：</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>查询范围：</source>
        <translation>Scope:</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>不限</source>
        <translation>Any</translation>
    </message>
</context>
<context>
    <name>TQryFrm3</name>
    <message>
        <source>时间起始段：</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>时间结束段：</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>统计方式：</source>
        <translation>Group By:</translation>
    </message>
    <message>
        <source>时间范围：</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Query</translation>
    </message>
</context>
<context>
    <name>YearList</name>
    <message>
        <source>%1月</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
