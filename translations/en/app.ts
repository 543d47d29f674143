<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Navigation</name>
    <message>
        <source>商品树管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品规格管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户信息维护</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>供应商信息维护</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客服信息维护</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>现库存查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品采购</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品日常销售</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购记录查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购明细查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售记录查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售明细查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客商品退货</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购退货</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多行销售单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多行顾客退货单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多行采购单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多行采购退货单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非营业支出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帐务支出查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存损耗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帐务收入查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应付明细查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应收明细查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收支总表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品销量分布统计图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品销量分布图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品销售额统计图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>利润表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>资产负债表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮件发送设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客服考勤登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户邮件发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>供应商邮件发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品图片管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户帐务往来</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>供应商帐务往来</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非营业收入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品利润统计图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存量分布统计图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销售业绩查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客服考勤查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客服权限设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理员设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>权限组设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存转出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存损耗查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存导入查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存转出查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作时间设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客服提成设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顾客退货查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采购退货查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考勤状态修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品销量来源分布统计图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>销量来源分布图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>财务设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零售价与库存预警设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库存预警</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDatabaseSettingFrm</name>
    <message>
        <source>只有管理员才能从备份恢复数据库!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainFrm</name>
    <message>
        <source>注销 / 切换用户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认注销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您确认要注销当前用户，换一个用户登录吗？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
