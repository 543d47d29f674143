<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AuthGroupList</name>
    <message>
        <source>第%1组权限组名称不能为空,此组保存失败!</source>
        <translation>Group %1 has no name and was not saved.</translation>
    </message>
</context>
<context>
    <name>BarcodeSymbol</name>
    <message>
        <source>条码为空</source>
        <translation>The barcode is empty.</translation>
    </message>
    <message>
        <source>%1条码应为%2位数字</source>
        <translation>A %1 barcode has %2 digits.</translation>
    </message>
    <message>
        <source>%1条码只能包含字母、数字和英文符号</source>
        <translation>A %1 barcode holds only letters, digits and ASCII symbols.</translation>
    </message>
    <message>
        <source>条码库内存不足</source>
        <translation>Out of memory for the barcode.</translation>
    </message>
    <message>
        <source>条码校验位不正确</source>
        <translation>The barcode check digit is wrong.</translation>
    </message>
    <message>
        <source>无法生成条码：%1</source>
        <translation>Cannot make the barcode: %1</translation>
    </message>
</context>
<context>
    <name>CatalogueImport</name>
    <message>
        <source>类别名称不能为空</source>
        <translation>Category name is required</translation>
    </message>
    <message>
        <source>商品名称不能为空</source>
        <translation>Product name is required</translation>
    </message>
    <message>
        <source>类别名称“%1”中不能包含/:*?&quot;&lt;&gt;|这些字符</source>
        <translation>Category name &quot;%1&quot; may not contain / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>商品名称“%1”中不能包含/:*?&quot;&lt;&gt;|这些字符</source>
        <translation>Product name &quot;%1&quot; may not contain / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>“%1”是商品，不是类别</source>
        <translation>&quot;%1&quot; is a product, not a category</translation>
    </message>
    <message>
        <source>规格格式有误，应写作“颜色:红,白;尺码:M,L”</source>
        <translation>Wrong variant format; write it as &quot;Color:Red,White;Size:M,L&quot;</translation>
    </message>
    <message>
        <source>规格组“%1”写了两次</source>
        <translation>Variant group &quot;%1&quot; is given twice</translation>
    </message>
    <message>
        <source>新建规格组“%1”</source>
        <translation>New variant group &quot;%1&quot;</translation>
    </message>
    <message>
        <source>新建规格“%1:%2”</source>
        <translation>New variant value &quot;%1:%2&quot;</translation>
    </message>
    <message>
        <source>文件中重复（与第%1行相同）</source>
        <translation>Duplicate in the file (same as line %1)</translation>
    </message>
    <message>
        <source>编码“%1”是类别的编码</source>
        <translation>Code &quot;%1&quot; belongs to a category</translation>
    </message>
    <message>
        <source>文件中重复（编码“%1”已用于另一行）</source>
        <translation>Duplicate in the file (code &quot;%1&quot; is used on another line)</translation>
    </message>
    <message>
        <source>新建类别“%1”</source>
        <translation>New category &quot;%1&quot;</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>有规格的商品请在“零售价与库存预警设置”中为每个规格设置条码和零售价</source>
        <translation>A product with specifications gets its barcodes and retail prices per variant in Retail Price and Stock Alert.</translation>
    </message>
    <message>
        <source>零售价“%1”不是有效的数字</source>
        <translation>Retail price %1 is not a valid number.</translation>
    </message>
    <message>
        <source>零售价</source>
        <translation>Retail Price</translation>
    </message>
    <message>
        <source>文件中重复（条码“%1”已用于第%2行）</source>
        <translation>Repeated in the file (barcode %1 is used on line %2).</translation>
    </message>
    <message>
        <source>条码“%1”已用于商品“%2”</source>
        <translation>Barcode %1 is already used by product %2.</translation>
    </message>
</context>
<context>
    <name>ChartData</name>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>CommonInfo</name>
    <message>
        <source>Vendalo网店管理系统</source>
        <translation>Vendalo Shop Manager</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>无法读取CSV文件：内存不足</source>
        <translation>Cannot read the CSV file: out of memory.</translation>
    </message>
    <message>
        <source>无法读取CSV文件：%1</source>
        <translation>Cannot read the CSV file: %1</translation>
    </message>
    <message>
        <source>CSV文件不是%1编码的文本，请选择正确的编码后重试</source>
        <translation>The CSV file is not %1 text. Choose the right encoding and try again.</translation>
    </message>
</context>
<context>
    <name>DocumentPrintout</name>
    <message>
        <source>销售单</source>
        <translation>Sales Receipt</translation>
    </message>
    <message>
        <source>采购单</source>
        <translation>Purchase Receipt</translation>
    </message>
    <message>
        <source>顾客退货单</source>
        <translation>Client Return Receipt</translation>
    </message>
    <message>
        <source>采购退货单</source>
        <translation>Supplier Return Receipt</translation>
    </message>
    <message>
        <source>电话: %1</source>
        <translation>Phone: %1</translation>
    </message>
    <message>
        <source>已作废 (冲销单号 %1)</source>
        <translation>Void (reversed by %1)</translation>
    </message>
    <message>
        <source>冲销 %1</source>
        <translation>Reverses %1</translation>
    </message>
    <message>
        <source>单号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>供应商</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>普通客户</source>
        <translation>Walk-in Client</translation>
    </message>
    <message>
        <source>商品</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>数量×单价</source>
        <translation>Qty × Price</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>#</translation>
    </message>
    <message>
        <source>商品编号</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>商品名称</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>额外费用</source>
        <translation>Extra Cost</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>实收</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>实付</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>未结金额</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>客户欠款余额</source>
        <translation>Client Balance Due</translation>
    </message>
    <message>
        <source>经手人</source>
        <translation>Handled By</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>ImportEngine</name>
    <message>
        <source>检查</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>第%1行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>缺少必需的列：%1</source>
        <translation>Required columns missing: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>缺少必需的列：商品编码或商品名称</source>
        <translation>Required columns missing: Product Code or Product Name</translation>
    </message>
</context>
<context>
    <name>ImportKinds</name>
    <message>
        <source>电子邮箱</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>QQ号</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>MSN号</source>
        <translation>MSN</translation>
    </message>
    <message>
        <source>旺旺号</source>
        <translation>WangWang</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>商品目录</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>供应商</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>客服</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>期初库存</source>
        <translation>Opening Stock</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>服装/上衣</source>
        <translation>Clothing/Tops</translation>
    </message>
    <message>
        <source>商品编码</source>
        <translation>Product Code</translation>
    </message>
    <message>
        <source>商品名称</source>
        <translation>Product Name</translation>
    </message>
    <message>
        <source>纯棉T恤</source>
        <translation>Cotton T-Shirt</translation>
    </message>
    <message>
        <source>春季新款</source>
        <translation>New for spring</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>颜色:红,白;尺码:M,L,XL</source>
        <translation>Color:Red,White;Size:M,L,XL</translation>
    </message>
    <message>
        <source>客户名称</source>
        <translation>Client Name</translation>
    </message>
    <message>
        <source>张三</source>
        <translation>John Smith</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>供应商名称</source>
        <translation>Supplier Name</translation>
    </message>
    <message>
        <source>华联百货</source>
        <translation>Acme Stores</translation>
    </message>
    <message>
        <source>固定电话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>客服名称</source>
        <translation>Staff Name</translation>
    </message>
    <message>
        <source>王小明</source>
        <translation>Tom Lee</translation>
    </message>
    <message>
        <source>客服类型</source>
        <translation>Staff Type</translation>
    </message>
    <message>
        <source>底薪</source>
        <translation>Salary</translation>
    </message>
    <message>
        <source>红 XL</source>
        <translation>Red XL</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>单位成本</source>
        <translation>Unit Cost</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>条码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>零售价</source>
        <translation>Retail Price</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>已新增</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>将新增</source>
        <translation>To add</translation>
    </message>
    <message>
        <source>已更新</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>已存在，将更新</source>
        <translation>Exists, to update</translation>
    </message>
    <message>
        <source>已存在，跳过</source>
        <translation>Exists, skipped</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Refused</translation>
    </message>
    <message>
        <source>导入已取消，没有写入任何数据。</source>
        <translation>Import cancelled; nothing was written.</translation>
    </message>
    <message>
        <source>导入失败，没有写入任何数据：%1</source>
        <translation>Import failed; nothing was written: %1</translation>
    </message>
    <message>
        <source>导入完成：新增%1条，更新%2条，跳过%3条，拒绝%4条。</source>
        <translation>Import done: %1 added, %2 updated, %3 skipped, %4 refused.</translation>
    </message>
    <message>
        <source>试导入（未写入）：新增%1条，更新%2条，跳过%3条，拒绝%4条。</source>
        <translation>Trial run (nothing written): %1 to add, %2 to update, %3 skipped, %4 refused.</translation>
    </message>
    <message>
        <source>行号,状态,内容,说明</source>
        <translation>Line,Status,Content,Reason</translation>
    </message>
</context>
<context>
    <name>ImportTemplate</name>
    <message>
        <source>无法创建文件</source>
        <translation>Cannot create the file.</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>标签宽度和高度必须大于0!</source>
        <translation>Label width and height must be above 0.</translation>
    </message>
    <message>
        <source>行数和列数必须大于0!</source>
        <translation>Rows and columns must be above 0.</translation>
    </message>
    <message>
        <source>边距和间距不能小于0!</source>
        <translation>Margins and gaps cannot be below 0.</translation>
    </message>
    <message>
        <source>纸张宽度和高度必须大于0!</source>
        <translation>Paper width and height must be above 0.</translation>
    </message>
    <message>
        <source>标签超出纸张宽度：需要%1毫米，纸宽%2毫米</source>
        <translation>The labels are wider than the paper: %1 mm needed, the paper is %2 mm wide.</translation>
    </message>
    <message>
        <source>标签超出纸张高度：需要%1毫米，纸高%2毫米</source>
        <translation>The labels are taller than the paper: %1 mm needed, the paper is %2 mm high.</translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>经手人</source>
        <translation>Handler</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>年份</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>往来单位</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>收入支出总查询</source>
        <translation>Income and Expense Summary</translation>
    </message>
    <message>
        <source>年份：</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>总支出</source>
        <translation>Total Expense</translation>
    </message>
    <message>
        <source>总收入</source>
        <translation>Total Income</translation>
    </message>
    <message>
        <source>总应付</source>
        <translation>Total Payable</translation>
    </message>
    <message>
        <source>总应收</source>
        <translation>Total Receivable</translation>
    </message>
    <message>
        <source>供应商信息查询</source>
        <translation>Supplier Account</translation>
    </message>
    <message>
        <source>客户信息查询</source>
        <translation>Client Account</translation>
    </message>
    <message>
        <source>选择查询供应商:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>选择查询客户:</source>
        <translation>Client:</translation>
    </message>
    <message>
        <source>产品编号</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>产品名称</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>发生类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>货款金额</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>结算金额</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>实际支付</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>实际收入</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>额外费用</source>
        <translation>Extra Cost</translation>
    </message>
    <message>
        <source>增加应付金额</source>
        <translation>Payable Added</translation>
    </message>
    <message>
        <source>增加应收金额</source>
        <translation>Receivable Added</translation>
    </message>
    <message>
        <source>应付余额</source>
        <translation>Payable Balance</translation>
    </message>
    <message>
        <source>应收余额</source>
        <translation>Receivable Balance</translation>
    </message>
    <message>
        <source>收入查询</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>收入类型</source>
        <translation>Income Type</translation>
    </message>
    <message>
        <source>收入来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>收入对象</source>
        <translation>From</translation>
    </message>
    <message>
        <source>收入金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>支出查询</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>支出类型</source>
        <translation>Expense Type</translation>
    </message>
    <message>
        <source>支出对象</source>
        <translation>Paid To</translation>
    </message>
    <message>
        <source>支出金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>应收查询</source>
        <translation>Receivables</translation>
    </message>
    <message>
        <source>应收款类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>应收来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>应收对象</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>应收金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>应付查询</source>
        <translation>Payables</translation>
    </message>
    <message>
        <source>应付款类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>应付来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>应付对象</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>应付金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>当前未结应收（按往来单位）</source>
        <translation>Open Receivables by Party</translation>
    </message>
    <message>
        <source>未结应收</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>当前未结应付（按往来单位）</source>
        <translation>Open Payables by Party</translation>
    </message>
    <message>
        <source>未结应付</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>销售人员：</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <source>请先选择查询员工</source>
        <translation>Choose an employee first.</translation>
    </message>
    <message>
        <source>查询年份:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>查询月份:</source>
        <translation>Month:</translation>
    </message>
    <message>
        <source>员工业绩查询</source>
        <translation>Staff Sales</translation>
    </message>
    <message>
        <source>销售总件数</source>
        <translation>Pieces Sold</translation>
    </message>
    <message>
        <source>销售总金额</source>
        <translation>Sales Amount</translation>
    </message>
    <message>
        <source>员工业绩明细查询</source>
        <translation>Staff Sales Detail</translation>
    </message>
    <message>
        <source>按每天</source>
        <translation>By Day</translation>
    </message>
    <message>
        <source>按每笔</source>
        <translation>By Sale</translation>
    </message>
    <message>
        <source>商品编码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>商品名称</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>商品规格</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>销售件数</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>销售金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>员工考勤查询</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>员工名称：</source>
        <translation>Employee:</translation>
    </message>
    <message>
        <source>上班时间</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>下班时间</source>
        <translation>End</translation>
    </message>
    <message>
        <source>考勤状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>本月出勤：%1 天    迟到：%2 次    早退：%3 次</source>
        <translation>Days worked: %1    Late: %2    Left early: %3</translation>
    </message>
    <message>
        <source>财务利润表</source>
        <translation>Profit Table</translation>
    </message>
    <message>
        <source>年度：</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>销售额(+)</source>
        <translation>Sales (+)</translation>
    </message>
    <message>
        <source>销售成本(-)</source>
        <translation>Cost of Sales (-)</translation>
    </message>
    <message>
        <source>顾客退货金额(-)</source>
        <translation>Client Returns (-)</translation>
    </message>
    <message>
        <source>退货回收成本(+)</source>
        <translation>Returned Cost (+)</translation>
    </message>
    <message>
        <source>采购退货金额(+)</source>
        <translation>Supplier Returns (+)</translation>
    </message>
    <message>
        <source>库存成本(-)</source>
        <translation>Stock Cost (-)</translation>
    </message>
    <message>
        <source>其他收入(+)</source>
        <translation>Other Income (+)</translation>
    </message>
    <message>
        <source>其他支付(-)</source>
        <translation>Other Paid (-)</translation>
    </message>
    <message>
        <source>库存损耗(-)</source>
        <translation>Losses (-)</translation>
    </message>
    <message>
        <source>成本调整(±)</source>
        <translation>Cost Adj. (±)</translation>
    </message>
    <message>
        <source>盘点差异(±)</source>
        <translation>Count Diff. (±)</translation>
    </message>
    <message>
        <source>总利润</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>财务资产负债表查询</source>
        <translation>Balance Sheet</translation>
    </message>
    <message>
        <source>年份:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>月份：</source>
        <translation>Month:</translation>
    </message>
    <message>
        <source>总净收入</source>
        <translation>Net Cash</translation>
    </message>
    <message>
        <source>总库存成本</source>
        <translation>Stock Cost</translation>
    </message>
    <message>
        <source>资产总额</source>
        <translation>Total Assets</translation>
    </message>
    <message>
        <source>总应付(负债)</source>
        <translation>Payable (Liab.)</translation>
    </message>
    <message>
        <source>所有者权益</source>
        <translation>Equity</translation>
    </message>
    <message>
        <source>负债及所有者权益合计</source>
        <translation>Liabilities and Equity</translation>
    </message>
    <message>
        <source>操作员</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>现库存查询</source>
        <translation>Current Stock</translation>
    </message>
    <message>
        <source>库存量</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>平均成本</source>
        <translation>Avg. Cost</translation>
    </message>
    <message>
        <source>总成本</source>
        <translation>Total Cost</translation>
    </message>
    <message>
        <source>库存损耗查询</source>
        <translation>Stock Losses</translation>
    </message>
    <message>
        <source>库存导入查询</source>
        <translation>Transfers In</translation>
    </message>
    <message>
        <source>库存转出查询</source>
        <translation>Transfers Out</translation>
    </message>
    <message>
        <source>销售明细查询</source>
        <translation>Sales Detail</translation>
    </message>
    <message>
        <source>销售数量</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>销售价格</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>销售总价</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>额外成本</source>
        <translation>Extra Cost</translation>
    </message>
    <message>
        <source>利润</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>实际收款</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>应收款</source>
        <translation>Receivable</translation>
    </message>
    <message>
        <source>客户名称</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>客户来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>客户退货查询</source>
        <translation>Client Returns</translation>
    </message>
    <message>
        <source>退货数量</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>退货价格</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>退货总价</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>盈亏</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>应付款</source>
        <translation>Payable</translation>
    </message>
    <message>
        <source>采购明细查询</source>
        <translation>Purchase Detail</translation>
    </message>
    <message>
        <source>购进数量</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>购进价格</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>供应商</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>供应商退货查询</source>
        <translation>Supplier Returns</translation>
    </message>
    <message>
        <source>损耗数量</source>
        <translation>Qty Lost</translation>
    </message>
    <message>
        <source>损耗成本</source>
        <translation>Unit Cost</translation>
    </message>
    <message>
        <source>损耗总成本</source>
        <translation>Total Cost</translation>
    </message>
    <message>
        <source>导入数量</source>
        <translation>Qty In</translation>
    </message>
    <message>
        <source>导入成本</source>
        <translation>Unit Cost</translation>
    </message>
    <message>
        <source>导入总成本</source>
        <translation>Total Cost</translation>
    </message>
    <message>
        <source>转出数量</source>
        <translation>Qty Out</translation>
    </message>
    <message>
        <source>转出成本</source>
        <translation>Unit Cost</translation>
    </message>
    <message>
        <source>转出总成本</source>
        <translation>Total Cost</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1日</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Not Set</translation>
    </message>
    <message>
        <source>%1天</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>yyyy年M月d日</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>HH时mm分ss秒</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>已作废</source>
        <translation>Voided</translation>
    </message>
    <message>
        <source>冲销</source>
        <translation>Reversal</translation>
    </message>
    <message>
        <source>单号</source>
        <translation>Doc No.</translation>
    </message>
    <message>
        <source>单据状态</source>
        <translation>Doc State</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>操作日志</source>
        <translation>Operation Log</translation>
    </message>
    <message>
        <source>结账</source>
        <translation>Close Books</translation>
    </message>
    <message>
        <source>反结账</source>
        <translation>Reopen Books</translation>
    </message>
    <message>
        <source>修改期初现金</source>
        <translation>Change Opening Cash</translation>
    </message>
    <message>
        <source>数据导入</source>
        <translation>Data Import</translation>
    </message>
    <message>
        <source>单据作废</source>
        <translation>Void Document</translation>
    </message>
    <message>
        <source>负库存设置</source>
        <translation>Negative Stock Setting</translation>
    </message>
    <message>
        <source>用户：</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>请先选择用户</source>
        <translation>Please choose a user first.</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>修改前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>修改后</source>
        <translation>After</translation>
    </message>
    <message>
        <source>设置修改</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>权限修改</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>删除资料</source>
        <translation>Deletions</translation>
    </message>
</context>
<context>
    <name>LoginRules</name>
    <message>
        <source>不能删除当前登录使用的帐号!</source>
        <translation>The login in use cannot be deleted.</translation>
    </message>
    <message>
        <source>登录名不能为空!</source>
        <translation>Login name is required.</translation>
    </message>
    <message>
        <source>此登录名称已经被使用,请重新选择一个登录名!</source>
        <translation>This login name is taken; choose another one.</translation>
    </message>
    <message>
        <source>管理员名称不能为空!</source>
        <translation>Administrator name is required.</translation>
    </message>
    <message>
        <source>系统管理员不能被删除!</source>
        <translation>The system administrator cannot be deleted.</translation>
    </message>
    <message>
        <source>这是最后一个管理员,不能被删除!</source>
        <translation>This is the last administrator and cannot be deleted.</translation>
    </message>
    <message>
        <source>请选择权限组!</source>
        <translation>Choose a permission group.</translation>
    </message>
    <message>
        <source>此客服尚未分配系统权限!</source>
        <translation>This staff member has no login yet.</translation>
    </message>
</context>
<context>
    <name>MailRun</name>
    <message>
        <source>发送邮件至%1成功!</source>
        <translation>Mail sent to %1.</translation>
    </message>
    <message>
        <source>发送邮件至%1失败!请检查发送邮箱设置是否正确!</source>
        <translation>Mail to %1 failed. Check the mail sending settings.</translation>
    </message>
    <message>
        <source>发送已停止:成功%1封,失败%2封。</source>
        <translation>Sending stopped: %1 sent, %2 failed.</translation>
    </message>
    <message>
        <source>发送完毕:成功%1封,失败%2封。</source>
        <translation>Sending done: %1 sent, %2 failed.</translation>
    </message>
    <message>
        <source>邮件地址格式不正确</source>
        <translation>Invalid mail address</translation>
    </message>
</context>
<context>
    <name>MailSettings</name>
    <message>
        <source>发送邮箱格式有误!</source>
        <translation>The sender address is not valid.</translation>
    </message>
    <message>
        <source>发送服务器格式有误!</source>
        <translation>The mail server is not valid.</translation>
    </message>
    <message>
        <source>发送端口不能为空,默认为%1!</source>
        <translation>The port is required (default %1).</translation>
    </message>
    <message>
        <source>发送端口必须在1到65535之间!</source>
        <translation>The port must be between 1 and 65535.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>保存成功!</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirm Delete</translation>
    </message>
    <message>
        <source>您所在的用户组没有权限访问该模块!</source>
        <translation>Your group has no right to open this module.</translation>
    </message>
    <message>
        <source>您没有对数据库进行写的权限,所以不能保存修改信息!如果希望获得该权限,请联系管理员!</source>
        <translation>You may not write to the database, so the changes cannot be saved. Ask the administrator for this right.</translation>
    </message>
    <message>
        <source>无法写入文件：%1（%2）</source>
        <translation>Cannot write file: %1 (%2)</translation>
    </message>
    <message>
        <source>导出Excel文件成功!</source>
        <translation>Excel file exported.</translation>
    </message>
    <message>
        <source>不是有效的数字!</source>
        <translation>Not a valid number.</translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation>The two passwords differ.</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>Name is required.</translation>
    </message>
    <message>
        <source>供应商不能为空!</source>
        <translation>Supplier is required.</translation>
    </message>
    <message>
        <source>顾客来源不能为空!</source>
        <translation>Client source is required.</translation>
    </message>
    <message>
        <source>请为商品的每个规格选择一项!</source>
        <translation>Choose a value for every variant group of the product.</translation>
    </message>
    <message>
        <source>“%1”是类别，不是商品</source>
        <translation>&quot;%1&quot; is a category, not a product</translation>
    </message>
    <message>
        <source>不能对商品类别进行操作!</source>
        <translation>This cannot be done on a category.</translation>
    </message>
    <message>
        <source>退货数量不能为空!</source>
        <translation>Return quantity is required.</translation>
    </message>
    <message>
        <source>退货价格不能为空!</source>
        <translation>Return price is required.</translation>
    </message>
    <message>
        <source>退货数量大于该客户的购买数量,是否继续?</source>
        <translation>The return quantity exceeds what the client bought. Continue?</translation>
    </message>
    <message>
        <source>实付不能为空!</source>
        <translation>Amount paid is required.</translation>
    </message>
    <message>
        <source>实收不能为空!</source>
        <translation>Amount received is required.</translation>
    </message>
    <message>
        <source>无法读取此图片</source>
        <translation>Cannot read this picture.</translation>
    </message>
    <message>
        <source>数据库文件不存在：%1</source>
        <translation>Database file not found: %1</translation>
    </message>
    <message>
        <source>选择数据库文件</source>
        <translation>Choose Database File</translation>
    </message>
    <message>
        <source>无法写入设置文件 %1</source>
        <translation>Cannot write the settings file %1</translation>
    </message>
    <message>
        <source>VIP客户不能为空,请先添加! 若无账务往来,客户类型可以选择为普通用户!</source>
        <translation>Choose a Vip client (add one first if needed). Without an account, choose Ordinary.</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>商品管理</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>销售管理</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>采购管理</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>库存管理</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>财务管理</source>
        <translation>Finance</translation>
    </message>
    <message>
        <source>客户管理</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>供应商管理</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>客服管理</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>统计报表</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>报表统计</source>
        <translation>Reports</translation>
    </message>
</context>
<context>
    <name>PartyChecks</name>
    <message>
        <source>客户名称不能为空,请重新输入!</source>
        <translation>Client name is required, please re-enter.</translation>
    </message>
    <message>
        <source>手机号码格式有误,请重新输入!</source>
        <translation>Invalid mobile number, please re-enter.</translation>
    </message>
    <message>
        <source>电子邮件格式有误,请重新输入!</source>
        <translation>Invalid email address, please re-enter.</translation>
    </message>
    <message>
        <source>MSN格式有误,请重新输入!</source>
        <translation>Invalid MSN address, please re-enter.</translation>
    </message>
    <message>
        <source>供应商名称不能为空,请重新输入!</source>
        <translation>Supplier name is required, please re-enter.</translation>
    </message>
    <message>
        <source>固定电话格式有误,请重新输入!</source>
        <translation>Invalid phone number, please re-enter.</translation>
    </message>
    <message>
        <source>手机号格式有误,请重新输入!</source>
        <translation>Invalid mobile number, please re-enter.</translation>
    </message>
    <message>
        <source>客服名称不能为空,请重新输入!</source>
        <translation>Staff name is required, please re-enter.</translation>
    </message>
    <message>
        <source>底薪不能为负数,请重新输入!</source>
        <translation>Base salary cannot be negative, please re-enter.</translation>
    </message>
</context>
<context>
    <name>PdtNodeEditor</name>
    <message>
        <source>类别</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>商品</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>新增类别信息</source>
        <translation>New Category</translation>
    </message>
    <message>
        <source>修改类别信息</source>
        <translation>Edit Category</translation>
    </message>
    <message>
        <source>新增商品信息</source>
        <translation>New Product</translation>
    </message>
    <message>
        <source>修改商品信息</source>
        <translation>Edit Product</translation>
    </message>
    <message>
        <source>类别信息</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>商品信息</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>类别名称</source>
        <translation>Category Name</translation>
    </message>
    <message>
        <source>商品名称</source>
        <translation>Product Name</translation>
    </message>
    <message>
        <source>类别编码</source>
        <translation>Category Code</translation>
    </message>
    <message>
        <source>商品编码</source>
        <translation>Product Code</translation>
    </message>
    <message>
        <source>确认添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>新类别名称</source>
        <translation>New Category</translation>
    </message>
    <message>
        <source>新商品名称</source>
        <translation>New Product</translation>
    </message>
    <message>
        <source>抱歉,商品名称中不能包含/:*?&quot;&lt;&gt;|这些字符,否则建立商品图片目录时候将于Windows文件系统冲突 !</source>
        <translation>Sorry, a product name may not contain / : * ? &quot; &lt; &gt; |, as it names a picture folder.</translation>
    </message>
    <message>
        <source>该规格已经存在!</source>
        <translation>This variant group is bound already.</translation>
    </message>
    <message>
        <source>此类别编码已经存在,请输入不同的类别编码!</source>
        <translation>This category code exists; enter another one.</translation>
    </message>
    <message>
        <source>此商品编码已经存在,请输入不同的商品编码!</source>
        <translation>This product code exists; enter another one.</translation>
    </message>
    <message>
        <source>类别编码不能为空!</source>
        <translation>Category code is required.</translation>
    </message>
    <message>
        <source>商品编码不能为空!</source>
        <translation>Product code is required.</translation>
    </message>
    <message>
        <source>此类别下级节点的编码将与已有编码重复,请输入不同的类别编码!</source>
        <translation>Codes below this category would clash with existing codes; enter another category code.</translation>
    </message>
    <message>
        <source>此类别下的商品已有库存或交易记录,不能修改类别编码!</source>
        <translation>Products of this category have stock or trades; the category code cannot change.</translation>
    </message>
    <message>
        <source>此商品已有库存或交易记录,不能修改商品编码!</source>
        <translation>This product has stock or trades; its code cannot change.</translation>
    </message>
    <message>
        <source>类别名称不能为空!</source>
        <translation>Category name is required.</translation>
    </message>
    <message>
        <source>商品名称不能为空!</source>
        <translation>Product name is required.</translation>
    </message>
</context>
<context>
    <name>PdtTreeEditor</name>
    <message>
        <source>您还未建立任何类目或商品，请先在&quot;所有类别&quot;节点上建立下级类目或商品!</source>
        <translation>There are no categories or products yet. First add one under the root node.</translation>
    </message>
    <message>
        <source>您未选择指定节点，或您选择了根节点，此情况下不能建立同级类目!</source>
        <translation>No node or the root node is selected; nothing can be added beside it.</translation>
    </message>
    <message>
        <source>此节点为商品节点，不能添加下级项目!</source>
        <translation>This is a product; nothing can be added under it.</translation>
    </message>
    <message>
        <source>请先选择您要修改的节点！</source>
        <translation>First select the node to edit.</translation>
    </message>
    <message>
        <source>请先选择您要删除的节点！</source>
        <translation>First select the node to delete.</translation>
    </message>
    <message>
        <source>确认删除此类别吗？此操作将删除此类别下所有子节点!</source>
        <translation>Delete this category and everything under it?</translation>
    </message>
    <message>
        <source>确认删除此商品信息吗？</source>
        <translation>Delete this product?</translation>
    </message>
    <message>
        <source>此节点信息已经在库存中使用,不能被删除!</source>
        <translation>This node is used in the stock and cannot be deleted.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>上一级目录“%1”不存在,请检查商品图片根目录!</source>
        <translation>Folder &quot;%1&quot; does not exist. Check the picture root folder.</translation>
    </message>
    <message>
        <source>无法生成目录“%1”!</source>
        <translation>Cannot create folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>请输入自定义名称!</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>自定义名称中不能包含“..”!</source>
        <translation>The name may not contain &quot;..&quot;.</translation>
    </message>
    <message>
        <source>自定义名称中不能包含/\:*?&quot;&lt;&gt;|这些字符或控制字符!</source>
        <translation>The name may not contain / \ : * ? &quot; &lt; &gt; | or control characters.</translation>
    </message>
    <message>
        <source>自定义名称的首尾不能是空格!</source>
        <translation>The name may not start or end with a space.</translation>
    </message>
    <message>
        <source>重命名失败:%1</source>
        <translation>Rename failed: %1</translation>
    </message>
    <message>
        <source>重命名失败,新名称不可用:%1</source>
        <translation>Rename failed, the new name cannot be used: %1</translation>
    </message>
    <message>
        <source>重命名失败:此目录中已有名为“%1”的文件,请换一个名称!</source>
        <translation>Rename failed: the folder already has a file &quot;%1&quot;. Choose another name.</translation>
    </message>
    <message>
        <source>重命名失败:没有权限修改目录“%1”中的文件!</source>
        <translation>Rename failed: no right to change files in folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>重命名失败:文件“%1”已不存在!</source>
        <translation>Rename failed: file &quot;%1&quot; no longer exists.</translation>
    </message>
    <message>
        <source>重命名文件“%1”失败:%2!</source>
        <translation>Renaming file &quot;%1&quot; failed: %2.</translation>
    </message>
</context>
<context>
    <name>PicturePath</name>
    <message>
        <source>名称不能为空</source>
        <translation>the name is empty</translation>
    </message>
    <message>
        <source>名称中不能包含“/”或“\”</source>
        <translation>the name may not contain &quot;/&quot; or &quot;\&quot;</translation>
    </message>
    <message>
        <source>名称中不能包含“..”</source>
        <translation>the name may not contain &quot;..&quot;</translation>
    </message>
    <message>
        <source>名称中不能包含控制字符</source>
        <translation>the name may not contain control characters</translation>
    </message>
    <message>
        <source>名称不能超过%1字节</source>
        <translation>the name may not exceed %1 bytes</translation>
    </message>
    <message>
        <source>尚未设定商品图片根目录!</source>
        <translation>The picture root folder is not set.</translation>
    </message>
    <message>
        <source>商品图片根目录“%1”不存在!</source>
        <translation>The picture root folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>“%1”不能用作文件或目录名称:%2!</source>
        <translation>&quot;%1&quot; cannot be used as a file or folder name: %2.</translation>
    </message>
    <message>
        <source>“%1”指向商品图片根目录之外,不能在此读写!</source>
        <translation>&quot;%1&quot; points outside the picture root folder and cannot be used.</translation>
    </message>
</context>
<context>
    <name>ProductTree</name>
    <message>
        <source>商品目录在您打开之后已被另一处修改并保存，为免覆盖这些修改，本次未保存。请关闭后重新打开商品目录再修改。</source>
        <translation>The catalogue was changed and saved elsewhere after you opened it. To keep those changes, nothing was saved. Close and reopen the catalogue, then edit again.</translation>
    </message>
</context>
<context>
    <name>QueryPresets</name>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>最近一月</source>
        <translation>Last Month</translation>
    </message>
    <message>
        <source>最近10天</source>
        <translation>Last 10 Days</translation>
    </message>
    <message>
        <source>最近1周</source>
        <translation>Last Week</translation>
    </message>
    <message>
        <source>最近3天</source>
        <translation>Last 3 Days</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>每笔</source>
        <translation>Each</translation>
    </message>
    <message>
        <source>每天</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>每月</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>每年</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>近3天</source>
        <translation>Last 3 Days</translation>
    </message>
    <message>
        <source>近一周</source>
        <translation>Last Week</translation>
    </message>
    <message>
        <source>近10天</source>
        <translation>Last 10 Days</translation>
    </message>
    <message>
        <source>近一个月</source>
        <translation>Last Month</translation>
    </message>
    <message>
        <source>今年所有月份</source>
        <translation>This Year</translation>
    </message>
    <message>
        <source>去年所有月份</source>
        <translation>Last Year</translation>
    </message>
    <message>
        <source>所有年份</source>
        <translation>All Years</translation>
    </message>
</context>
<context>
    <name>QueryScope</name>
    <message>
        <source> 商品选择范围[所有分类]</source>
        <translation> Products[All]</translation>
    </message>
    <message>
        <source> 商品选择范围[%1 类]</source>
        <translation> Products[category %1]</translation>
    </message>
    <message>
        <source> 商品选择范围[%1]</source>
        <translation> Products[%1]</translation>
    </message>
    <message>
        <source> 时间段[%1至%2]</source>
        <translation> Dates[%1 to %2]</translation>
    </message>
    <message>
        <source> 商品规格[不限]</source>
        <translation> Variants[Any]</translation>
    </message>
    <message>
        <source> 商品规格[%1]</source>
        <translation> Variants[%1]</translation>
    </message>
</context>
<context>
    <name>RegisterImport</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>,请重新输入!</source>
        <translation>, please re-enter.</translation>
    </message>
    <message>
        <source>文件中重复（与第%1行同名）</source>
        <translation>Duplicate in the file (same name as line %1)</translation>
    </message>
    <message>
        <source>%1“%2”不在列表中（可选：%3）</source>
        <translation>%1 &quot;%2&quot; is not in the list (choices: %3)</translation>
    </message>
    <message>
        <source>底薪“%1”不是有效的数字</source>
        <translation>Base salary &quot;%1&quot; is not a valid number</translation>
    </message>
</context>
<context>
    <name>ShopCopy</name>
    <message>
        <source>数据表 %1 复制后行数不同：原有 %2 行，复制后 %3 行</source>
        <translation>Table %1 differs after the copy: %2 rows before, %3 rows copied.</translation>
    </message>
    <message>
        <source>复制后的帐目核对结果与原数据库不同：%1</source>
        <translation>After the copy the ledger check differs from the original database: %1</translation>
    </message>
    <message>
        <source>数据库结构版本为 %1，本程序使用版本 %2，无法复制</source>
        <translation>The database has schema version %1; this program uses version %2, so it cannot be copied.</translation>
    </message>
    <message>
        <source>文件已经存在，没有改动：%1</source>
        <translation>The file exists and was left unchanged: %1</translation>
    </message>
    <message>
        <source>注意：帐目核对无法进行，只比较了每个数据表的行数：%1</source>
        <translation>Note: the ledger check could not run; only every table&apos;s row count was compared: %1</translation>
    </message>
</context>
<context>
    <name>StockImport</name>
    <message>
        <source>商品编码“%1”不存在</source>
        <translation>Product code &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>商品编码“%1”是“%2”，不是“%3”</source>
        <translation>Product code &quot;%1&quot; is &quot;%2&quot;, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>商品编码和商品名称不能都为空</source>
        <translation>Product code or product name is required</translation>
    </message>
    <message>
        <source>商品“%1”不存在</source>
        <translation>Product &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>类别“%1”下没有商品“%2”</source>
        <translation>Category &quot;%1&quot; has no product &quot;%2&quot;</translation>
    </message>
    <message>
        <source>有%1个商品名为“%2”，请填写类别或商品编码</source>
        <translation>%1 products are named &quot;%2&quot;; give the category or the product code</translation>
    </message>
    <message>
        <source>商品“%1”没有规格，规格应为空</source>
        <translation>Product &quot;%1&quot; has no variants; leave the variant empty</translation>
    </message>
    <message>
        <source>商品“%1”没有规格组“%2”</source>
        <translation>Product &quot;%1&quot; has no variant group &quot;%2&quot;</translation>
    </message>
    <message>
        <source>规格应为每个规格组各一个值（%1）</source>
        <translation>Give one value for each variant group (%1)</translation>
    </message>
    <message>
        <source>未知的规格值“%1”（规格组“%2”）</source>
        <translation>Unknown variant value &quot;%1&quot; (variant group &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>数量不能为空</source>
        <translation>Count is required</translation>
    </message>
    <message>
        <source>单位成本不能为空</source>
        <translation>Unit cost is required</translation>
    </message>
    <message>
        <source>数量“%1”不是有效的数字</source>
        <translation>Count &quot;%1&quot; is not a valid number</translation>
    </message>
    <message>
        <source>单位成本“%1”不是有效的数字</source>
        <translation>Unit cost &quot;%1&quot; is not a valid number</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>单位成本</source>
        <translation>Unit cost</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>日期“%1”无效</source>
        <translation>Date &quot;%1&quot; is not valid</translation>
    </message>
    <message>
        <source>文件中重复（与第%1行是同一商品规格）</source>
        <translation>Duplicate in the file (same product and variant as line %1)</translation>
    </message>
    <message>
        <source>已有库存%1</source>
        <translation>Stock exists: %1</translation>
    </message>
    <message>
        <source>库存由%1改为%2</source>
        <translation>Stock from %1 to %2</translation>
    </message>
</context>
<context>
    <name>StyleEditor</name>
    <message>
        <source>规格组名称不能为空!</source>
        <translation>Variant group name is required.</translation>
    </message>
    <message>
        <source>此规格组名称已经存在!</source>
        <translation>This variant group name exists.</translation>
    </message>
    <message>
        <source>规格名称不能为空!</source>
        <translation>Variant value name is required.</translation>
    </message>
    <message>
        <source>此规格名称已经存在!</source>
        <translation>This variant value name exists.</translation>
    </message>
    <message>
        <source>此规格组已经绑定到商品,请先在商品树编辑中移除绑定后再删除!</source>
        <translation>This variant group is bound to products. Remove the bindings in the product tree first.</translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>无法打开文件“%1”：%2</source>
        <translation>Cannot open file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>无法读取Excel文件“%1”：文件已损坏或不是.xlsx格式</source>
        <translation>Cannot read Excel file &quot;%1&quot;: it is damaged or not .xlsx.</translation>
    </message>
    <message>
        <source>Excel文件中没有第%1个工作表</source>
        <translation>The Excel file has no sheet %1.</translation>
    </message>
</context>
</TS>
