<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>DocumentPrintout</name>
    <message>
        <source>销售单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客退货单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购退货单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电话: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已作废 (冲销单号 %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冲销 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>供应商</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通客户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数量×单价</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>规格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单价</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>额外费用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实收</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未结金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户欠款余额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>经手人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>经手人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>往来单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收入支出总查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年份：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总支出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总收入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总应付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总应收</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>供应商信息查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户信息查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择查询供应商:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择查询客户:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>规格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发生类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>货款金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结算金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际支付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际收入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>额外费用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加应付金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加应收金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应付余额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应收余额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收入查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收入类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收入来源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收入对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收入金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支出查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支出类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支出对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支出金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应收查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应收款类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应收来源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应收对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应收金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应付查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应付款类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应付来源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应付对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应付金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前未结应收（按往来单位）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未结应收</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前未结应付（按往来单位）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未结应付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售人员：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择查询员工</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询年份:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询月份:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>员工业绩查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售总件数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售总金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>员工业绩明细查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按每天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按每笔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品编码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品规格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售件数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>员工考勤查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>员工名称：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上班时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下班时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考勤状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本月出勤：%1 天    迟到：%2 次    早退：%3 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>财务利润表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售额(+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售成本(-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客退货金额(-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退货回收成本(+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购退货金额(+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存成本(-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他收入(+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他支付(-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存损耗(-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成本调整(±)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘点差异(±)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总利润</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>财务资产负债表查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年份:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月份：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总净收入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总库存成本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>资产总额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总应付(负债)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有者权益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>负债及所有者权益合计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1成本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1总成本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>现库存查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均成本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总成本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存损耗查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>损耗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存导入查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存转出查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售明细查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售价格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售总价</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>额外成本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>利润</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际收款</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应收款</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户来源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户退货查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退货数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退货价格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退货总价</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盈亏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应付款</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购明细查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>购进数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>购进价格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>供应商</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>供应商退货查询</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>保存成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您所在的用户组没有权限访问该模块!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您没有对数据库进行写的权限,所以不能保存修改信息!如果希望获得该权限,请联系管理员!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入文件：%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出Excel文件成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是有效的数字!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>供应商不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客来源不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请为商品的每个规格选择一项!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”是类别，不是商品</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能对商品类别进行操作!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退货数量不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退货价格不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退货数量大于该客户的购买数量,是否继续?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实付不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实收不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取此图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库文件不存在：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择数据库文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIP客户不能为空,请先添加! 若无账务往来,客户类型可以选择为普通用户!</source>
        <translation>Choose a Vip client (add one first if needed). Without an account, choose Ordinary.</translation>
    </message>
</context>
<context>
    <name>UiLanguage</name>
    <message>
        <source>无法写入设置文件 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
