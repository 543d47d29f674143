<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TEmployeeEditFrm</name>
    <message>
        <source>增加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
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
        <source>客服名称:</source>
        <translation>Staff Name:</translation>
    </message>
    <message>
        <source>客服类型:</source>
        <translation>Staff Type:</translation>
    </message>
    <message>
        <source>电子邮箱:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>MSN号:</source>
        <translation>MSN:</translation>
    </message>
    <message>
        <source>QQ号:</source>
        <translation>QQ:</translation>
    </message>
    <message>
        <source>旺旺号:</source>
        <translation>WangWang:</translation>
    </message>
    <message>
        <source>手机号:</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>底薪:</source>
        <translation>Base Pay:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>员工信息维护</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>请先选择要修改的客服!</source>
        <translation>Please select the staff member to change first.</translation>
    </message>
    <message>
        <source>请先选择要删除的客服!</source>
        <translation>Please select the staff member to delete first.</translation>
    </message>
    <message>
        <source>确认删除此供客服信息吗？</source>
        <translation>Delete this staff member?</translation>
    </message>
    <message>
        <source>该员工有考勤或销售记录,确定删除吗?</source>
        <translation>This staff member has attendance or sales records. Delete anyway?</translation>
    </message>
    <message>
        <source>此客服已分配系统使用权限,确认删除此客服并删除此客服权限和登录信息吗？</source>
        <translation>This staff member has a program login. Delete the staff member with the login and its rights?</translation>
    </message>
</context>
<context>
    <name>TEmployeeInfoEditFrm</name>
    <message>
        <source>客服名称:</source>
        <translation>Staff Name:</translation>
    </message>
    <message>
        <source>客服类型:</source>
        <translation>Staff Type:</translation>
    </message>
    <message>
        <source>电子邮箱:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>MSN号:</source>
        <translation>MSN:</translation>
    </message>
    <message>
        <source>QQ号:</source>
        <translation>QQ:</translation>
    </message>
    <message>
        <source>旺旺号:</source>
        <translation>WangWang:</translation>
    </message>
    <message>
        <source>手机号:</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>底薪:</source>
        <translation>Base Pay:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>增加客服信息</source>
        <translation>New Staff</translation>
    </message>
    <message>
        <source>修改客服信息</source>
        <translation>Change Staff</translation>
    </message>
</context>
<context>
    <name>TEmployeeSellQryFrm</name>
    <message>
        <source>明细</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>请先选择要查看明细的月份!</source>
        <translation>Please select a month first.</translation>
    </message>
</context>
<context>
    <name>TSalarySettingFrm</name>
    <message>
        <source>%1应为不小于0的数字,请重新输入!</source>
        <translation>%1 must be a number not below 0. Please enter it again.</translation>
    </message>
    <message>
        <source>客服提成设置</source>
        <translation>Staff Commission</translation>
    </message>
    <message>
        <source>员工工资提成方式：</source>
        <translation>Commission Method:</translation>
    </message>
    <message>
        <source>员工工资按销售额提成比率：</source>
        <translation>Rate of Sales Amount:</translation>
    </message>
    <message>
        <source>员工工资按件提成金额：</source>
        <translation>Amount per Piece:</translation>
    </message>
    <message>
        <source>元</source>
        <translation>CNY</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请先选择提成方式!</source>
        <translation>Please choose a commission method first.</translation>
    </message>
    <message>
        <source>提成比率</source>
        <translation>Commission rate</translation>
    </message>
    <message>
        <source>按件提成金额</source>
        <translation>Amount per piece</translation>
    </message>
</context>
<context>
    <name>TWorkStateEditFrm</name>
    <message>
        <source>考勤状态修改</source>
        <translation>Change Attendance</translation>
    </message>
    <message>
        <source>客服名称：</source>
        <translation>Staff:</translation>
    </message>
    <message>
        <source>考勤日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>考勤状态：</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请先选择客服!</source>
        <translation>Please choose a staff member first.</translation>
    </message>
    <message>
        <source>请先选择考勤状态!</source>
        <translation>Please choose an attendance state first.</translation>
    </message>
</context>
<context>
    <name>TWorkTimeLoginFrm</name>
    <message>
        <source>考勤登录</source>
        <translation>Clock In/Out</translation>
    </message>
    <message>
        <source>员工名称：</source>
        <translation>Staff:</translation>
    </message>
    <message>
        <source>服务器日期：</source>
        <translation>Server Date:</translation>
    </message>
    <message>
        <source>服务器时间：</source>
        <translation>Server Time:</translation>
    </message>
    <message>
        <source>获取时间</source>
        <translation>Get Time</translation>
    </message>
    <message>
        <source>上班登入</source>
        <translation>Clock In</translation>
    </message>
    <message>
        <source>下班登出</source>
        <translation>Clock Out</translation>
    </message>
    <message>
        <source>获取服务器时间失败!请检查和服务器的网络连接以及服务器上数据库所在文件夹的共享设置!</source>
        <translation>Cannot read the server time. Check the network connection to the server and the sharing of the database folder on it.</translation>
    </message>
    <message>
        <source>您所处于的用户组为非员工组,不需考勤!</source>
        <translation>Your user group is not a staff group; no attendance needed.</translation>
    </message>
    <message>
        <source>未能获取服务器时间,登入失败!</source>
        <translation>Cannot read the server time; clock-in failed.</translation>
    </message>
    <message>
        <source>未能获取服务器时间,登出失败!</source>
        <translation>Cannot read the server time; clock-out failed.</translation>
    </message>
    <message>
        <source>未找到您的员工信息,不能考勤!</source>
        <translation>Your staff record was not found; cannot record attendance.</translation>
    </message>
    <message>
        <source>登入成功! 登入日期：%1 登入时间:%2</source>
        <translation>Clocked in. Date: %1 Time: %2</translation>
    </message>
    <message>
        <source>登出成功! 登出日期：%1 登出时间:%2</source>
        <translation>Clocked out. Date: %1 Time: %2</translation>
    </message>
</context>
<context>
    <name>TWorktimeSettingFrm</name>
    <message>
        <source>年份</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>工作时间设置</source>
        <translation>Working Hours</translation>
    </message>
    <message>
        <source>工作时间开始：</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>工作时间结束：</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>考勤天数设置</source>
        <translation>Working Days</translation>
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
        <source>考勤天数:</source>
        <translation>Days:</translation>
    </message>
    <message>
        <source>天</source>
        <translation>days</translation>
    </message>
    <message>
        <source>时间格式有误,请按 09:00 的格式输入!</source>
        <translation>Wrong time format; please enter it like 09:00.</translation>
    </message>
    <message>
        <source>工作时间开始必须早于工作时间结束!</source>
        <translation>The start must be before the end.</translation>
    </message>
    <message>
        <source>考勤天数设置不正确!</source>
        <translation>The number of working days is not valid.</translation>
    </message>
</context>
</TS>
