<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>SettlementParty</name>
    <message>
        <source>客户名称</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>供应商名称</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>支付对象 无</source>
        <translation>No party</translation>
    </message>
</context>
<context>
    <name>TExpensesEditFrm</name>
    <message>
        <source>其他非营业支出数据录入</source>
        <translation>Other Expenses Entry</translation>
    </message>
    <message>
        <source>工资支付</source>
        <translation>Wages</translation>
    </message>
    <message>
        <source>其他非营业支出</source>
        <translation>Other Expenses</translation>
    </message>
    <message>
        <source>工资总支出 = 底薪 + 提成 + 奖金 - 缺勤扣除 - 迟到早退扣除 - 税金。
缺勤扣除 = 底薪 x 本月上班天数 /  本月工作天数 。</source>
        <translation>Total wage = base + commission + bonus - absence - late/early - tax.
Absence deduction = base x days worked / working days of the month.</translation>
    </message>
    <message>
        <source>支出时间：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>薪酬月度：</source>
        <translation>Wage Month:</translation>
    </message>
    <message>
        <source>客服名称：</source>
        <translation>Staff:</translation>
    </message>
    <message>
        <source>底薪:</source>
        <translation>Base Pay:</translation>
    </message>
    <message>
        <source>本月销售件数:</source>
        <translation>Items Sold:</translation>
    </message>
    <message>
        <source>本月销售金额:</source>
        <translation>Sales Amount:</translation>
    </message>
    <message>
        <source>本月工作天数：</source>
        <translation>Working Days:</translation>
    </message>
    <message>
        <source>员工上班天数：</source>
        <translation>Days Worked:</translation>
    </message>
    <message>
        <source>本月迟到次数：</source>
        <translation>Times Late:</translation>
    </message>
    <message>
        <source>本月早退次数:</source>
        <translation>Left Early:</translation>
    </message>
    <message>
        <source>工资提成方式：</source>
        <translation>Commission:</translation>
    </message>
    <message>
        <source>提成方式：</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>按件提成金额(元)：</source>
        <translation>Per Item:</translation>
    </message>
    <message>
        <source>按销售额提成比率(%)：</source>
        <translation>Rate (%):</translation>
    </message>
    <message>
        <source>工资</source>
        <translation>Wage</translation>
    </message>
    <message>
        <source>提成金额:</source>
        <translation>Commission:</translation>
    </message>
    <message>
        <source>缺勤扣除：</source>
        <translation>Absence:</translation>
    </message>
    <message>
        <source>本月奖金:</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>迟到早退扣除:</source>
        <translation>Late/Early:</translation>
    </message>
    <message>
        <source>税金保险:</source>
        <translation>Tax/Insurance:</translation>
    </message>
    <message>
        <source>工资总支出:</source>
        <translation>Total Wage:</translation>
    </message>
    <message>
        <source>经手人：</source>
        <translation>Handler:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>工作天数未设置，点此设置</source>
        <translation>Working days not set; click to set</translation>
    </message>
    <message>
        <source>支出类型：</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>支出对象：</source>
        <translation>Paid To:</translation>
    </message>
    <message>
        <source>支出费用：</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>您所在的用户组没有权限使用此功能模块!</source>
        <translation>Your user group may not use this module.</translation>
    </message>
    <message>
        <source>工资支付金额为空！</source>
        <translation>The wage amount is empty.</translation>
    </message>
    <message>
        <source>请选择薪酬支付对象！</source>
        <translation>Please choose the staff member to pay.</translation>
    </message>
    <message>
        <source>工资总支出</source>
        <translation>Total wage</translation>
    </message>
    <message>
        <source>工资总支出必须大于0，不能保存！</source>
        <translation>The total wage must be above 0; not saved.</translation>
    </message>
    <message>
        <source>请选择支出类型</source>
        <translation>Please choose the kind of expense.</translation>
    </message>
    <message>
        <source>您还未输入支出金额</source>
        <translation>Please enter the amount paid.</translation>
    </message>
    <message>
        <source>支出费用</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>请选择客户</source>
        <translation>Please choose a client.</translation>
    </message>
    <message>
        <source>请选择供应商</source>
        <translation>Please choose a supplier.</translation>
    </message>
</context>
<context>
    <name>TFinanceSettingFrm</name>
    <message>
        <source>库存</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>允许负库存</source>
        <translation>Allow negative stock</translation>
    </message>
    <message>
        <source>保存库存设置</source>
        <translation>Save Stock Setting</translation>
    </message>
    <message>
        <source>不允许负库存时，销售、退货给供应商、库存损耗和调出都不能使库存数量小于 0。</source>
        <translation>Without negative stock, sales, returns to suppliers, losses and transfers out cannot take the stock below 0.</translation>
    </message>
    <message>
        <source>已允许负库存!</source>
        <translation>Negative stock is now allowed.</translation>
    </message>
    <message>
        <source>已设置为不允许负库存!</source>
        <translation>Negative stock is now not allowed.</translation>
    </message>
    <message>
        <source>财务设置</source>
        <translation>Finance Settings</translation>
    </message>
    <message>
        <source>期初现金</source>
        <translation>Opening Cash</translation>
    </message>
    <message>
        <source>账簿开始</source>
        <translation>Books start</translation>
    </message>
    <message>
        <source>保存期初现金</source>
        <translation>Save Opening Cash</translation>
    </message>
    <message>
        <source>期初现金：</source>
        <translation>Opening Cash:</translation>
    </message>
    <message>
        <source>期初日期：</source>
        <translation>Opening Date:</translation>
    </message>
    <message>
        <source>元</source>
        <translation>CNY</translation>
    </message>
    <message>
        <source>资产负债表的“总净收入”是月末的现金余额：期初现金加上到该月末为止的全部收款减付款。期初日期为期初现金所在的那一天；选“账簿开始”表示第一笔记录之前。</source>
        <translation>The balance sheet&apos;s &quot;total net income&quot; is the cash at the month end: the opening cash plus all money received less paid up to that month end. The opening date is the day of the opening cash; &quot;Books start&quot; means before the first record.</translation>
    </message>
    <message>
        <source>结账</source>
        <translation>Close Books</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>反结账</source>
        <translation>Reopen</translation>
    </message>
    <message>
        <source>月份：</source>
        <translation>Month:</translation>
    </message>
    <message>
        <source>已结账至：</source>
        <translation>Closed Through:</translation>
    </message>
    <message>
        <source>结账：所选月份及以前各月的销售、采购、退货、库存损耗、调入调出、库存修改和收支都不能再录入或更改。反结账：重新开放所选月份及以后各月。结账和反结账都记入操作日志。</source>
        <translation>Close Books: sales, purchases, returns, losses, transfers, stock changes and income/expenses of the chosen month and before can no longer be entered or changed. Reopen: opens the chosen month and the months after it again. Both are written to the operation log.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>未结账</source>
        <translation>Not closed</translation>
    </message>
    <message>
        <source>期初现金不是有效的数字!</source>
        <translation>The opening cash is not a valid number.</translation>
    </message>
    <message>
        <source>期初现金已保存!</source>
        <translation>Opening cash saved.</translation>
    </message>
    <message>
        <source>确认结账</source>
        <translation>Confirm Close</translation>
    </message>
    <message>
        <source>结账至 %1 后，该日及以前的数据都不能再录入或更改。确定结账吗？</source>
        <translation>After closing through %1, nothing on or before that day can be entered or changed. Close the books?</translation>
    </message>
    <message>
        <source>已结账至 %1!</source>
        <translation>Closed through %1.</translation>
    </message>
    <message>
        <source>确认反结账</source>
        <translation>Confirm Reopen</translation>
    </message>
    <message>
        <source>重新开放 %1年%2月及以后各月的账目吗？</source>
        <translation>Reopen the books from %1-%2 on?</translation>
    </message>
    <message>
        <source>已反结账，账目结账至：%1</source>
        <translation>Reopened; the books are closed through: %1</translation>
    </message>
</context>
<context>
    <name>TOtherIncomeEditFrm</name>
    <message>
        <source>其他非营业收入数据录入</source>
        <translation>Other Income Entry</translation>
    </message>
    <message>
        <source>收入信息</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>收入日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>收入类型：</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>收入对象：</source>
        <translation>Received From:</translation>
    </message>
    <message>
        <source>经手人：</source>
        <translation>Handler:</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>请选择收入类型</source>
        <translation>Please choose the kind of income.</translation>
    </message>
    <message>
        <source>您还未输入收入金额</source>
        <translation>Please enter the amount received.</translation>
    </message>
    <message>
        <source>收入金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>请选择客户</source>
        <translation>Please choose a client.</translation>
    </message>
    <message>
        <source>请选择供应商</source>
        <translation>Please choose a supplier.</translation>
    </message>
</context>
</TS>
